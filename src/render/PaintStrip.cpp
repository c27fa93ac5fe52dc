#include <cstring>

#include "app/State.h"
#include "app/Ui.h"
#include "render/Canvases.h"
#include "render/GlyphRows.h"

namespace {

constexpr int kPitch = 17;  // a 16 x 16 character and a one-pixel gap
constexpr int kColumns = 32;
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kGridLine = MakePixel(48, 48, 48);

void DrawColumnLines(Pixel* row) {
  for (int c = 1; c < kColumns; ++c) row[kPitch * c] = kGridLine;
}

// Row y of the 32 characters of strip row r, the gap column after each, and
// the vertical grid lines over them, into the first screen row of the pixel
// row and copied to the second.
void PaintCharacterRow(PixelBuffer& buf, int top, int r, int y, const uint64_t bits[],
                       const DoubleWidthRows& rows) {
  Pixel* first = buf.Row(top);
  for (int c = 0; c < kColumns; ++c) {
    rows.Put(RowByte(bits[kColumns * (r % 4) + c], y), first + kPitch * c);
    if (kPitch * c + 16 < kStripWidth) first[kPitch * c + 16] = kBlack;
  }
  DrawColumnLines(first);
  std::memcpy(buf.Row(top + 1), first, sizeof(Pixel) * kStripWidth);
}

}  // namespace

void PaintFontStrip() {
  PixelBuffer& buf = CanvasBuffer(Canvas::FontStrip);
  if (!GlyphExists(CurrentFont, 0)) {
    buf.Fill(0, 0, kStripWidth, kStripHeight, kBlack);
    TheUi().CanvasPainted(Canvas::FontStrip);
    return;
  }
  uint64_t bits[kCharCount];
  for (int c = 0; c < kCharCount; ++c) bits[c] = GlyphBits(CurrentFont, c);
  const DoubleWidthRows normal(CurrentGlyphColors(false)), inverse(CurrentGlyphColors(true));
  Pixel gridRow[kStripWidth], gapRow[kStripWidth];
  FillPixels(gridRow, kStripWidth, kGridLine);
  FillPixels(gapRow, kStripWidth, kBlack);
  DrawColumnLines(gapRow);
  // Rows 0..3 the characters, rows 4..7 the same characters inverse; a
  // character pixel is two screen rows high, and the horizontal grid line
  // covers the first screen row of strip rows 1..7.
  for (int r = 0; r < 8; ++r) {
    for (int y = 0; y < 8; ++y) {
      const int top = kPitch * r + 2 * y;
      PaintCharacterRow(buf, top, r, y, bits, r < 4 ? normal : inverse);
    }
    if (r > 0) PutRows(buf, kPitch * r, 1, gridRow);
    PutRows(buf, kPitch * r + 16, 1, gapRow);
  }
  TheUi().CanvasPainted(Canvas::FontStrip);
}
