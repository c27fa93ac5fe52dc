#include "map/MapCharPalette.h"

#include "map/MapPaint.h"

// A 16 x 16 map of every code in the row's settings, painted by the map's
// own painter: the palette shows each code exactly as a map row does.
void PaintCharPalette(const MapRow& row, const Document& doc, int framed, PixelBuffer& buf,
                      const Palette& palette) {
  constexpr int kLines = 256 / kCharPaletteColumns;
  AtariMap codes = AtariMap::Blank(kCharPaletteColumns, kLines);
  for (int code = 0; code < 256; ++code) codes.cells[std::size_t(code)] = uint8_t(code);
  for (MapRow& r : codes.rows) r = row;
  MapPaintOptions o;
  o.zoom = kCharPaletteZoom;
  o.palette = &palette;
  if (framed >= 0 && framed < 256) o.selection = {framed % kCharPaletteColumns, framed / kCharPaletteColumns, 1, 1};
  PaintAtariMap(codes, doc, o, buf);
}

int CharPaletteCodeAt(int x, int y) {
  if (x < 0 || y < 0 || x >= kCharPaletteWidth || y >= kCharPaletteHeight) return -1;
  return y / kCharPaletteCell * kCharPaletteColumns + x / kCharPaletteCell;
}
