/*
 * Checks the set thumbnail and the character preview pixel by pixel. The tests write straight into
 * the document and session, which changes no canvas, so each must call PaintThumb, PaintPreview or
 * RepaintAll before it reads pixels back through Thumb and Preview. The expected shape comes from
 * ExclamationPixel, a second description of the start-up glyph that does not use the font bank.
 */
#include <gtest/gtest.h>

#include "CanvasCompare.h"
#include "app/core/Repaint.h"
#include "render/Canvases.h"
#include "support/ScriptedUi.h"

namespace {

constexpr Pixel kEmptyCell = MakePixel(64, 64, 64);
constexpr Pixel kThumbLine = MakePixel(80, 80, 80);

// Two columns wide, rows 1 to 4 for the stroke and row 6 for the dot; row 5 is the gap between
// them.
bool ExclamationPixel(int x, int y) { return (x == 3 || x == 4) && y >= 1 && y <= 6 && y != 5; }

class PreviewsTest : public ::testing::Test {
 protected:
  Pixel Thumb(int x, int y) { return editor.ed.CanvasBuffer(Canvas::SetThumb).At(x, y); }
  Pixel Preview(int x, int y) { return editor.ed.CanvasBuffer(Canvas::CharPreview).At(x, y); }
  void PaintThumb() { PaintSetThumb(doc, session, editor.ed.CanvasBuffer(Canvas::SetThumb)); }
  void PaintPreview() { PaintCharPreview(doc, session, editor.ed.CanvasBuffer(Canvas::CharPreview)); }
  // The leading :: is needed: inside the class the plain name finds this member and hides the free
  // function.
  Pixel Lum() const { return ::Lum(doc.colors); }
  Pixel Bak() const { return ::Bak(doc.colors); }
  Pixel Pf(int n) const { return ::Pf(doc.colors, n); }

  FreshEditor editor;
  Document& doc = editor.doc;
  Session& session = editor.session;
};

TEST_F(PreviewsTest, EmptySetThumbnailIsGreySquaresBetweenLines) {
  PaintThumb();
  for (int y = 0; y < kThumbSize; ++y)
    for (int x = 0; x < kThumbSize; ++x) {
      // Lines lie on the first column and row of a cell, but the outer left and top edges have
      // none.
      const bool line = (x % 16 == 0 && x > 0) || (y % 16 == 0 && y > 0);
      ASSERT_EQ(Thumb(x, y), line ? kThumbLine : kEmptyCell) << x << "," << y;
    }
}

TEST_F(PreviewsTest, ThumbnailDrawsCellsAtTwoPixelsPerPixel) {
  doc.SetTable[1][0] = 1;
  doc.SetTable[1][7] = 1;
  PaintThumb();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const Pixel expected = ExclamationPixel(x, y) ? Lum() : Bak();
      // Cell 7 is column 2 of row 1, so it starts at 32,16. The + 1 takes the lower right of each
      // 2 x 2 block, because the cell's first column and row are covered by lines.
      ASSERT_EQ(Thumb(2 * x + 1, 2 * y + 1), expected) << x << "," << y;
      ASSERT_EQ(Thumb(32 + 2 * x + 1, 16 + 2 * y + 1), expected) << x << "," << y;
    }
  EXPECT_EQ(Thumb(0, 0), Bak());
  EXPECT_EQ(Thumb(16, 3), kThumbLine);
  EXPECT_EQ(Thumb(20, 3), kEmptyCell);
}

TEST_F(PreviewsTest, PreviewShowsThePickedCharacterAfterStartUp) {
  // The preview must not follow this: it still shows the exclamation mark that PickedChar holds
  // after start-up.
  session.CurrentChar = 33;
  PaintPreview();
  for (int y = 0; y < kPreviewSize; ++y)
    for (int x = 0; x < kPreviewSize; ++x)
      ASSERT_EQ(Preview(x, y), ExclamationPixel(x / 8, y / 8) ? Lum() : Bak()) << x << "," << y;
}

// Only the strip's inverse half shows PF3, whatever the mode.
TEST_F(PreviewsTest, NoPf3OutsideTheStripsInverseHalf) {
  session.GfxMode = true;
  // A colour that nothing else uses, so a pixel that matches it can only be PF3.
  doc.colors.DisplayColors[kPf3] = ColorRef(1, 2, 3);
  // With all bits set each pair is 11, the one value that can show PF2 or PF3. Font 2 is filled
  // too, since Mask drawing of font 1 also shows the font under it.
  for (int c = 0; c < kCharCount; ++c)
    doc.FontBank[1][c] = doc.FontBank[2][c] = Glyph::FromBits(~uint64_t(0));
  for (int n = 0; n < kSetCells; ++n) doc.SetTable[1][n] = n;
  session.CurrentChar = 7;
  session.PickedChar = 9;
  Editor& ed = editor.ed;
  for (DisplayMode display : {DisplayMode::Normal, DisplayMode::Mask}) {
    session.Display = display;
    RepaintAll(ed);
    for (Canvas c : {Canvas::SetThumb, Canvas::SetCanvas, Canvas::CharCanvas, Canvas::CharPreview}) {
      const PixelBuffer& b = ed.CanvasBuffer(c);
      for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
          ASSERT_NE(b.At(x, y), Pf(3)) << "canvas " << int(c) << " at " << x << "," << y;
    }
    EXPECT_EQ(Preview(5, 5), Pf(2));
    EXPECT_EQ(ed.CanvasBuffer(Canvas::FontStrip).At(5, 5), Pf(2));
    EXPECT_EQ(ed.CanvasBuffer(Canvas::FontStrip).At(5, 73), Pf(3));
  }
}

}  // namespace
