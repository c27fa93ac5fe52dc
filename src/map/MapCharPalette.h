#pragma once
// The map window's character palette: the 256 codes of a row (128
// characters, then the same with bit 7) as that row shows them, in its font,
// mode and colours, 16 to a line; the current code outlined.
#include "color/Palette.h"
#include "document/AtariMap.h"
#include "document/Document.h"
#include "pixels/PixelBuffer.h"

constexpr int kCharPaletteColumns = 16, kCharPaletteZoom = 2;
constexpr int kCharPaletteCell = 8 * kCharPaletteZoom;
constexpr int kCharPaletteWidth = kCharPaletteColumns * kCharPaletteCell;
constexpr int kCharPaletteHeight = 256 / kCharPaletteColumns * kCharPaletteCell;

// The whole buffer (kCharPaletteWidth x kCharPaletteHeight); framed -1 for no outline.
// In the palette of the map it stands beside.
void PaintCharPalette(const MapRow& row, const Document& doc, int framed, PixelBuffer& buf,
                      const Palette& palette = BuiltInPalette());
// The code at (x, y) of the palette, or -1 beyond it.
int CharPaletteCodeAt(int x, int y);
