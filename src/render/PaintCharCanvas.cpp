#include "render/Canvases.h"
#include "render/GlyphRows.h"
#include "render/MaskGlyph.h"

namespace {

constexpr int kCharScale = kCharCanvasGeometry.scale;
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kDot = MakePixel(64, 64, 64);

// Each character row is built once into its first screen row (stores that
// run past it land in the second, written after) and copied to the other 29;
// in Mask drawing the crosses go over them, and the end points that reach
// past a cell into the character's next cells blend with them. Those past the
// character lie off the canvas.
void PaintCharacter(const Document& doc, const Session& session, PixelBuffer& buf, uint8_t rows) {
  const bool mask = session.MaskDrawing();
  const int font = session.CurrentFont, code = session.CurrentChar;
  const MaskPalette palette(doc.colors, font);
  const GlyphColors glyph = CurrentGlyphColors(doc.colors, session.GfxMode);
  const CellColors colors(glyph.gfx, glyph.pal, palette, mask);
  const Kernels& kernels = ActiveKernels();
  CellRow row = colors.Row(kCharScale, 1);
  static const CrossShape shape(kCharScale, kCharCanvasSize);
  const uint64_t bits = doc.FontBank[font][code].Bits();
  const uint64_t next = mask && palette.hasMask ? doc.FontBank[font + 1][code].Bits() : 0;
  MaskCellRow above;
  // In Mask drawing a row's crosses reach into the row below.
  if (mask) rows |= uint8_t(rows << 1);
  for (int y = 0; y < 8; ++y) {
    MaskCellRow cells;
    if (mask) cells.AddRow(0, RowByte(bits, y), RowByte(next, y));
    if ((rows >> y & 1) == 0) {
      above = cells;
      continue;
    }
    const int top = kCharScale * y;
    row.cur[0] = RowByte(bits, y);
    row.next[0] = RowByte(next, y);
    kernels.buildCells(buf.Row(top), row);
    PutRows(buf, top + 1, kCharScale - 1, buf.Row(top));
    if (!mask) continue;
    DrawCrosses(buf, top, shape, cells.crossed & cells.bak, palette.crossOnBak);
    DrawCrossEnds(buf, top, shape, palette, above, cells, 4, kBlack);
    above = cells;
  }
}

}  // namespace

void PaintCharCanvasRows(const Document& doc, const Session& session, PixelBuffer& buf,
                         uint8_t rows) {
  if (GlyphExists(session.CurrentFont, session.CurrentChar))
    PaintCharacter(doc, session, buf, rows);
  else
    buf.Fill(0, 0, kCharCanvasSize, kCharCanvasSize, kBlack);
  for (int y = 1; y < 8; ++y)
    for (int x = 0; x < 8; ++x) buf.Row(kCharScale * y)[kCharScale * x] = kDot;
}

void PaintCharCanvas(const Document& doc, const Session& session, PixelBuffer& buf) {
  PaintCharCanvasRows(doc, session, buf, 0xFF);
}
