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
// the vertical grid lines over them.
void BuildCharacterRow(Pixel* row, int r, int y, const uint64_t bits[], const DoubleWidthRows& rows) {
  for (int c = 0; c < kColumns; ++c) {
    rows.Put(RowByte(bits[kColumns * (r % 4) + c], y), row + kPitch * c);
    if (kPitch * c + 16 < kStripWidth) row[kPitch * c + 16] = kBlack;
  }
  DrawColumnLines(row);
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
  Pixel gridRow[kStripWidth], gapRow[kStripWidth], row[kStripWidth];
  FillPixels(gridRow, kStripWidth, kGridLine);
  FillPixels(gapRow, kStripWidth, kBlack);
  DrawColumnLines(gapRow);
  // Rows 0..3 the characters, rows 4..7 the same characters inverse; a
  // character pixel is two screen rows high, and the horizontal grid line
  // covers the first screen row of strip rows 1..7.
  for (int r = 0; r < 8; ++r) {
    for (int y = 0; y < 8; ++y) {
      BuildCharacterRow(row, r, y, bits, r < 4 ? normal : inverse);
      const int top = kPitch * r + 2 * y;
      if (y == 0 && r > 0) {
        PutRows(buf, top, 1, gridRow);
        PutRows(buf, top + 1, 1, row);
      } else {
        PutRows(buf, top, 2, row);
      }
    }
    PutRows(buf, kPitch * r + 16, 1, gapRow);
  }
  TheUi().CanvasPainted(Canvas::FontStrip);
}
