/*
 * Paints a set as a small picture of 5 by 5 characters, and a single character as a larger
 * preview. For a set, the codes and glyph bits of the cells are gathered once, then each of the 40
 * character rows is put together in a local row buffer and sent to the canvas as two screen rows.
 * Both pictures take their glyphs from the current font.
 */
#include <algorithm>

#include "render/Canvases.h"
#include "render/GlyphRows.h"

namespace {

constexpr int kThumbCell = kSetThumbGeometry.pitch;
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kEmptyCell = MakePixel(64, 64, 64);
constexpr Pixel kThumbLine = MakePixel(80, 80, 80);

int ThumbCode(const Document& doc, const Session& session, int set, int n) {
  // The set number is tested before it indexes the table; a bad set and a missing character both
  // give -1, which is drawn as an empty cell.
  if (!IsSetNumber(set)) return -1;
  const int code = doc.SetTable[set][n];
  return GlyphExists(session.CurrentFont, code) ? code : -1;
}

// Row y of the five cells of row r, with the vertical lines.
void BuildThumbRow(Pixel* row, const DoubleWidthRows& rows, const int codes[],
                                 const uint64_t bits[], int r, int y) {
  for (int c = 0; c < 5; ++c) {
    const int n = 5 * r + c;
    if (codes[n] < 0)
      std::fill_n(row + kThumbCell * c, kThumbCell, kEmptyCell);
    else
      rows.Put(RowByte(bits[n], y), row + kThumbCell * c);
  }
  // Drawn after the cells, since each line replaces the first pixel column of cells 1 to 4.
  for (int k = 1; k < 5; ++k) row[kThumbCell * k] = kThumbLine;
}

}  // namespace

// Each row of the cells goes into both screen rows of a pixel; the
// horizontal lines cover the first screen row of cell rows 1..4.
void PaintSetThumb(const Document& doc, const Session& session, PixelBuffer& buf) {
  PaintSetPicture(doc, session, session.CurrentSet, buf);
}

void PaintSetPicture(const Document& doc, const Session& session, int set, PixelBuffer& buf) {
  const DoubleWidthRows rows(CurrentGlyphColors(doc.colors, session.GfxMode));
  int codes[kSetCells];
  uint64_t bits[kSetCells] = {};
  for (int n = 0; n < kSetCells; ++n) {
    codes[n] = ThumbCode(doc, session, set, n);
    // Empty cells keep zero bits that BuildThumbRow does not read, because it tests the code
    // first.
    if (codes[n] >= 0) bits[n] = doc.FontBank[session.CurrentFont][codes[n]].Bits();
  }
  alignas(64) Pixel row[kThumbSize], line[kThumbSize];
  std::fill_n(line, kThumbSize, kThumbLine);
  for (int r = 0; r < 5; ++r)
    for (int y = 0; y < 8; ++y) {
      BuildThumbRow(row, rows, codes, bits, r, y);
      PutPixelRows(buf, kThumbCell * r + 2 * y, row, r > 0 && y == 0 ? line : nullptr);
    }
}

void PaintCharPreview(const Document& doc, const Session& session, PixelBuffer& buf) {
  if (GlyphExists(session.CurrentFont, session.PickedChar))
    PaintGlyph(buf, doc.FontBank[session.CurrentFont][session.PickedChar], 0, 0,
               kCharPreviewGeometry.scale,
               CurrentGlyphColors(doc.colors, session.GfxMode));
  else
    buf.Fill(0, 0, kPreviewSize, kPreviewSize, kBlack);
}
