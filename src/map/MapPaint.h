#pragma once
// The map as the Atari shows it, at any zoom, painting only the cells asked
// for: a window onto a 1024 x 1024 map costs what a window onto a small one
// costs.
//
// A cell is 8 x 8 Atari hi-res pixels, each zoom x zoom screen pixels, so a
// cell is 8 zoom square; a multicolour pixel is two hi-res pixels wide.
// Each row is painted in its mode with its font (fonts 1..10 of the document)
// and its effective registers, through the options' palette:
//  - hi-res: a set pixel in HiResSetColorNumber(COLPF1, COLPF2), a clear one
//    in COLPF2; bit 7 of the cell exchanges the two;
//  - multicolour: pairs 00 COLBK, 01 COLPF0, 10 COLPF1, 11 COLPF2, or COLPF3
//    when bit 7 of the cell is set.
#include <vector>

#include "color/Palette.h"
#include "document/AtariMap.h"
#include "document/Document.h"
#include "map/MapEdits.h"
#include "pixels/PixelBuffer.h"

constexpr int kMapZoomMin = 1, kMapZoomMax = 8;

// The grey beyond the map's right and bottom edges, and the marks over it.
constexpr Pixel kMapOutside = MakePixel(64, 64, 64);
constexpr Pixel kMapGridColor = MakePixel(96, 96, 96);
constexpr Pixel kMapFrameColor = MakePixel(255, 255, 0);
constexpr Pixel kMapSelectionColor = MakePixel(255, 255, 255);
constexpr Pixel kMapFloatingColor = MakePixel(0, 255, 255);
constexpr Pixel kMapCursorColor = MakePixel(255, 0, 255);

struct MapPaintOptions {
  int zoom = 2;  // 1..8
  // The cell shown at the top left of the buffer.
  int firstColumn = 0, firstRow = 0;
  // A one-pixel line on the left and top edge of every cell.
  bool grid = false;
  // The outline of the 40 x 24 cells the Atari shows, from this cell on.
  bool frame = false;
  int frameColumn = 0, frameRow = 0;
  // The outline of the selected cells; none when empty.
  CellRect selection;
  // A pasted block that follows the mouse: shown over the map's cells, with
  // their rows' modes and colours, and outlined. None when null.
  const MapBlock* floating = nullptr;
  int floatingColumn = 0, floatingRow = 0;
  // The text cursor: a bar along the bottom of this cell, zoom pixels high,
  // under the outlines. None off the map.
  int cursorColumn = -1, cursorRow = -1;
  // The RGB of the colour numbers: the built-in table, PAL or NTSC as the
  // emulator shows them, or a loaded file's. It must outlive the painting.
  const Palette* palette = &BuiltInPalette();

  bool operator==(const MapPaintOptions&) const = default;
};

// The cell at (x, y) of the buffer (it may lie off the map).
inline int MapColumnAt(int x, const MapPaintOptions& o) { return o.firstColumn + (x >= 0 ? x : x - 8 * o.zoom + 1) / (8 * o.zoom); }
inline int MapRowAt(int y, const MapPaintOptions& o) { return o.firstRow + (y >= 0 ? y : y - 8 * o.zoom + 1) / (8 * o.zoom); }

// Paints the whole buffer: the cells it shows from (firstColumn, firstRow) on,
// grey beyond the map, and the marks the options ask for.
void PaintAtariMap(const AtariMap& map, const Document& doc, const MapPaintOptions& options,
                   PixelBuffer& buf);

// Only the cells of area (map cells; the part the buffer shows), each exactly
// as PaintAtariMap paints it, marks included.
void PaintAtariMapCells(const AtariMap& map, const Document& doc, const MapPaintOptions& options,
                        const CellRect& area, PixelBuffer& buf);

// The Atari colour number of hi-res pixel (x, y), each 0..7, of a cell
// showing code in row: the rules above for one pixel.
int MapPixelColorNumber(const MapRow& row, const Document& doc, uint8_t code, int x, int y);

// The same picture, the slow and obvious way: each screen pixel on its own,
// from the rules above. The fast painter is held to it.
void PaintAtariMapLiterally(const AtariMap& map, const Document& doc,
                            const MapPaintOptions& options, PixelBuffer& buf);

// The buffer shows the map as painted with before; makes it show it with
// after. Where only the first cell differs, the pixels still shown move and
// only the cells that come into view are painted, so a scroll by a cell costs
// about one copy of the buffer; anything else paints the whole buffer. The
// floating block is compared by its address: one changed in place needs its
// cells repainted.
void ScrollAtariMapPicture(const AtariMap& map, const Document& doc, const MapPaintOptions& before,
                           const MapPaintOptions& after, PixelBuffer& buf);
