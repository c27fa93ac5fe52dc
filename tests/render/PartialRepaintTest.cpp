// A repaint of the rows of a character that changed gives what painting the
// whole canvas gives, in every mode: in Mask drawing a row's crosses reach
// into the row below it, also across tile rows.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "render/Canvases.h"
#include "support/ScriptedUi.h"

namespace {

enum Mode { kHires, kGfx, kMask };

bool Same(const PixelBuffer& a, const PixelBuffer& b) {
  return std::memcmp(a.Data(), b.Data(), sizeof(Pixel) * std::size_t(a.Width()) * std::size_t(a.Height())) == 0;
}

class PartialRepaint : public ::testing::TestWithParam<Mode> {};

TEST_P(PartialRepaint, OfChangedRowsMatchesAWholeRepaint) {
  std::mt19937 rng(20261216);
  FreshEditor editor;
  Document& doc = editor.doc;
  Session& s = editor.session;
  s.GfxMode = GetParam() != kHires;
  s.Display = GetParam() == kMask ? DisplayMode::Mask : DisplayMode::Normal;
  for (int n = 0; n < kSetCells; ++n) doc.SetTable[1][n] = n % 6 == 5 ? -1 : n;
  s.CurrentChar = 7;
  for (int round = 0; round < 300; ++round) {
    for (int font = 1; font <= 2; ++font)
      for (int code = 0; code < kSetCells; ++code)
        for (uint8_t& row : doc.FontBank[font][code].rows) row = uint8_t(rng());
    PixelBuffer editorPart(kCharCanvasSize, kCharCanvasSize), setPart(kSetCanvasSize, kSetCanvasSize),
        stripPart(kStripWidth, kStripHeight);
    PaintCharCanvas(doc, s, editorPart);
    PaintSetCanvas(doc, s, setPart);
    PaintFontStrip(doc, s, stripPart);
    // Row y of character 7, in the font shown or the one under it.
    const int y = int(rng() % 8), font = 1 + int(rng() % 2);
    doc.FontBank[font][7].rows[y] = uint8_t(rng());
    const uint8_t rows = uint8_t(1 << y);
    PaintCharCanvasRows(doc, s, editorPart, rows);
    PaintSetCanvasRows(doc, s, setPart, TileRowMask{0, rows, 0, 0, 0});  // cell 7 is in tile row 1
    PaintFontStripRows(doc, s, stripPart, StripRowMask{rows, 0, 0, 0, rows, 0, 0, 0});
    PixelBuffer editorWhole(kCharCanvasSize, kCharCanvasSize), setWhole(kSetCanvasSize, kSetCanvasSize),
        stripWhole(kStripWidth, kStripHeight);
    PaintCharCanvas(doc, s, editorWhole);
    PaintSetCanvas(doc, s, setWhole);
    PaintFontStrip(doc, s, stripWhole);
    ASSERT_TRUE(Same(editorPart, editorWhole)) << "editor, round " << round << " row " << y;
    ASSERT_TRUE(Same(setPart, setWhole)) << "set canvas, round " << round << " row " << y;
    if (font == 1) {  // the strip shows no font under the current one
      ASSERT_TRUE(Same(stripPart, stripWhole)) << "strip, round " << round << " row " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PartialRepaint, ::testing::Values(kHires, kGfx, kMask));

}  // namespace
