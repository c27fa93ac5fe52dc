#include <algorithm>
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

// Screen rows 2y and 2y + 1 of strip row r: row y of 32 characters, the gap
// column after each, and the vertical grid lines over them.
void PaintCharacterRow(PixelBuffer& buf, int r, int y, const uint64_t bits[],
                       const DoubleWidthRows& rows) {
  Pixel* row = buf.Row(kPitch * r + 2 * y);
  for (int c = 0; c < kColumns; ++c) {
    rows.Put(RowByte(bits[kColumns * (r % 4) + c], y), row + kPitch * c);
    if (kPitch * c + 16 < kStripWidth) row[kPitch * c + 16] = kBlack;
  }
  DrawColumnLines(row);
  CopyRow(buf, kPitch * r + 2 * y, kPitch * r + 2 * y + 1, 1);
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
  // Rows 0..3 the characters, rows 4..7 the same characters inverse.
  for (int r = 0; r < 8; ++r) {
    for (int y = 0; y < 8; ++y) PaintCharacterRow(buf, r, y, bits, r < 4 ? normal : inverse);
    if (r > 0) FillPixels(buf.Row(kPitch * r), kStripWidth, kGridLine);
    const int gap = kPitch * r + 16;
    if (gap < kStripHeight) {
      FillPixels(buf.Row(gap), kStripWidth, kBlack);
      DrawColumnLines(buf.Row(gap));
    }
  }
  TheUi().CanvasPainted(Canvas::FontStrip);
}
