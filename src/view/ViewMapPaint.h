#pragma once
// The view editor's map canvas: 60 x 40 cells of 16 x 16 screen pixels.
#include <bitset>

#include "color/Palette.h"
#include "document/Document.h"
#include "document/Session.h"
#include "pixels/PixelBuffer.h"
#include "render/CanvasGeometry.h"

constexpr int kViewMapWidth = kViewMapGeometry.Width(), kViewMapHeight = kViewMapGeometry.Height();

// Paints the whole map into buf (960 x 640) in the current font and mode;
// with previewX != -1 (GFX mode only) the current set shows see-through with
// its top-left cell at (previewX, previewY). With "Atari colours" the colours
// are the registers' as the Atari shows them and an empty cell shows the
// font's blank code, else the display colours and black. The registers'
// colours are the palette's.
void PaintViewMap(const Document& doc, const Session& session, PixelBuffer& buf, int previewX,
                  int previewY, const Palette& palette = BuiltInPalette());

// The frame round a cell that the Usage window shows as a use of a character,
// over what the cell shows.
void OutlineViewMapCell(PixelBuffer& buf, int column, int row);

// Map cells by MapCellIndex.
using MapCellSet = std::bitset<kMapColumns * kMapRows>;
constexpr int MapCellIndex(int column, int row) { return kMapColumns * row + column; }

// Only the cells in cells, each exactly as PaintViewMap paints it.
void PaintViewMapCells(const Document& doc, const Session& session, PixelBuffer& buf,
                       int previewX, int previewY, const MapCellSet& cells,
                       const Palette& palette = BuiltInPalette());
