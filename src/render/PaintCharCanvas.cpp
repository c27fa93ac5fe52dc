#include "app/State.h"
#include "app/Ui.h"
#include "render/Canvases.h"
#include "render/GlyphRows.h"
#include "render/MaskGlyph.h"

namespace {

constexpr int kCharScale = 30;
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kDot = MakePixel(64, 64, 64);

bool MaskDrawing() { return GfxMode == 1 && DisplayMode == 2; }

// Each character row is built once and copied to its 30 screen rows; in Mask
// drawing the crosses go into each copy, and the end points that reach past a
// cell into the character's next cells blend with them. Those past the
// character lie off the canvas.
void PaintCharacter(PixelBuffer& buf) {
  const bool mask = MaskDrawing();
  const GlyphColors colors = CurrentGlyphColors();
  const MaskPalette palette;
  static const CrossShape shape(kCharScale, kCharCanvasSize);
  const uint64_t bits = GlyphBits(CurrentFont, CurrentChar);
  const uint64_t next = palette.hasMask ? GlyphBits(CurrentFont + 1, CurrentChar) : 0;
  Pixel rowColors[8];
  alignas(64) Pixel row[kCharCanvasSize + kRowSlack];
  MaskCellRow above;
  for (int y = 0; y < 8; ++y) {
    const int top = kCharScale * y;
    if (!mask) {
      RowColors(RowByte(bits, y), colors, rowColors);
      ExpandRow(rowColors, kCharScale, row);
      PutRows(buf, top, kCharScale, row);
      continue;
    }
    MaskCellRow cells;
    cells.AddRow(0, bits, next, y, palette, rowColors);
    ExpandRow(rowColors, kCharScale, row);
    PutRowsWithCrosses(buf, top, row, shape, cells.crossed & cells.bak, palette.crossOnBak);
    DrawCrossEnds(buf, top, shape, palette, above, cells, 4, kBlack);
    above = cells;
  }
}

}  // namespace

void PaintCharCanvas() {
  PixelBuffer& buf = CanvasBuffer(Canvas::CharCanvas);
  if (GlyphExists(CurrentFont, CurrentChar))
    PaintCharacter(buf);
  else
    buf.Fill(0, 0, kCharCanvasSize, kCharCanvasSize, kBlack);
  for (int y = 1; y < 8; ++y)
    for (int x = 0; x < 8; ++x) buf.Row(kCharScale * y)[kCharScale * x] = kDot;
  TheUi().CanvasPainted(Canvas::CharCanvas);
}
