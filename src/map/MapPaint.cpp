#include "map/MapPaint.h"

void PaintAtariMap(const AtariMap&, const Document&, const MapPaintOptions&, PixelBuffer&) {}
void PaintAtariMapCells(const AtariMap&, const Document&, const MapPaintOptions&, const CellRect&,
                        PixelBuffer&) {}
void PaintAtariMapLiterally(const AtariMap&, const Document&, const MapPaintOptions&, PixelBuffer&) {}
