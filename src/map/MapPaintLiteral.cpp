// The map's picture said the plain way, one screen pixel at a time: the
// definition the fast painter is held to.
#include <algorithm>

#include "color/AtariPalette.h"
#include "map/MapPaint.h"
#include "map/MapRegisters.h"

namespace {

// Whether (x, y) is on the one-pixel outline just inside the pixels of cells.
bool OnOutline(int x, int y, const CellRect& cells, const MapPaintOptions& o) {
  if (cells.Empty()) return false;
  const int size = 8 * o.zoom;
  // Measured from the view's first cell: at zoom 2, first column 3 and cells starting at column 5,
  // x0 is 32. Either corner may lie outside the buffer, and then that edge is simply not met.
  const int x0 = (cells.column - o.firstColumn) * size, y0 = (cells.row - o.firstRow) * size;
  const int x1 = x0 + cells.columns * size - 1, y1 = y0 + cells.rows * size - 1;
  const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
  return inside && (x == x0 || x == x1 || y == y0 || y == y1);
}

}  // namespace

int MapPixelColorNumber(const MapRow& r, const Document& doc, uint8_t code, int x, int y) {
  const RowRegisters regs = EffectiveRegisters(r, doc.colors);
  // A font number above kFontCount falls back to entry 0, so the lookup stays within the bank. Bit
  // 7 is masked off because it changes colours, not shapes.
  const Glyph& glyph = doc.FontBank[r.font <= kFontCount ? r.font : 0][code & 0x7F];
  const bool bit7 = code & 0x80;
  if (r.mode == RowMode::HiRes) {
    // The comparison works as an exclusive or: with bit 7 on, a clear glyph pixel counts as set
    // and a set one as clear.
    const bool set = glyph.At(x, y) != bit7;
    return set ? HiResSetColorNumber(regs[kColpf1], regs[kColpf2]) : regs[kColpf2];
  }
  switch (glyph.Pair(x, y)) {
    case 0: return regs[kColbk];
    case 1: return regs[kColpf0];
    case 2: return regs[kColpf1];
    default: return bit7 ? regs[kColpf3] : regs[kColpf2];
  }
}

void PaintAtariMapLiterally(const AtariMap& map, const Document& doc,
                            const MapPaintOptions& options, PixelBuffer& buf) {
  MapPaintOptions o = options;
  o.zoom = std::clamp(o.zoom, kMapZoomMin, kMapZoomMax);
  const int size = 8 * o.zoom;
  // Clipped to the map, so the outline goes round only the part that lands on it. The block is
  // still indexed from its unclipped corner below, which keeps its cells in place when it hangs
  // over the left or top edge.
  const CellRect floating =
      o.floating ? Intersect({o.floatingColumn, o.floatingRow, o.floating->width, o.floating->height},
                             WholeMap(map))
                 : CellRect{};
  for (int y = 0; y < buf.Height(); ++y)
    for (int x = 0; x < buf.Width(); ++x) {
      const int c = o.firstColumn + x / size, r = o.firstRow + y / size;
      const int inX = x % size, inY = y % size;
      Pixel p = kMapOutside;
      if (map.Holds(c, r)) {
        const uint8_t code = floating.Holds(c, r)
                                 ? o.floating->At(c - o.floatingColumn, r - o.floatingRow)
                                 : map.At(c, r);
        // Dividing by the zoom returns to the glyph's 0..7: at zoom 3, inX 23 gives 7.
        p = o.palette->Of(MapPixelColorNumber(map.rows[r], doc, code, inX / o.zoom, inY / o.zoom));
        if (o.grid && (inX == 0 || inY == 0)) p = kMapGridColor;
        if (c == o.cursorColumn && r == o.cursorRow && inY >= size - o.zoom) p = kMapCursorColor;
      }
      // Later marks overwrite earlier ones, so the selection wins over the floating outline, and
      // that over the frame. They are outside the map test and can run over the grey.
      if (o.frame && OnOutline(x, y, {o.frameColumn, o.frameRow, kAtariWindowColumns, kAtariWindowRows}, o))
        p = kMapFrameColor;
      if (OnOutline(x, y, floating, o)) p = kMapFloatingColor;
      if (OnOutline(x, y, o.selection, o)) p = kMapSelectionColor;
      buf.SetPixel(x, y, p);
    }
}
