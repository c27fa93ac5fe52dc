/*
 * Finds which cell of a canvas lies under a point by searching one shared table of rectangles. The
 * table is built once, grid by grid, each grid filling a block of indices that starts at its own
 * first number. Coordinates are relative to a canvas, so grids overlap and callers must pass the
 * index range of the canvas they mean.
 */
#include "app/HitRegion.h"

#include <utility>

#include "document/Document.h"

int FindHitRegion(int first, int last, int x, int y) {
  if (first < 0) first = 0;
  if (last > 8000) last = 8000;
  for (int i = first; i <= last; ++i) {
    const HitRegion& r = HitRegionTable[i];
    // Both edges count as inside. At pitch 17 and size 16, cell 0 takes x 0 to 16 and cell 1
    // starts at 17; where pitch equals size, the lower index wins the shared edge.
    if (x >= r.Left && x <= r.Left + r.Width && y >= r.Top && y <= r.Top + r.Height) return i;
  }
  return -1;
}

namespace {

using Table = std::array<HitRegion, 8001>;

// A grid of cells of one canvas; pixelCol/pixelRow give Col and Row per cell.
template <typename ColRow>
void FillGrid(Table& table, int first, int columns, int rows, int pitch, int size, int top0, ColRow colRow) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      auto [col, row] = colRow(c, r);
      // Cells are numbered row by row: with 32 columns, column 3 of row 2 is first + 67.
      table[first + r * columns + c] = HitRegion{pitch * c, top0 + pitch * r, size, size, col, row};
    }
}

Table BuildTable() {
  Table t{};
  auto none = [](int, int) { return std::pair{0, 0}; };
  auto same = [](int c, int r) { return std::pair{c, r}; };
  // Column 13 of the 40 gives 5, the pixel column inside its own 8-pixel character.
  auto inChar = [](int c, int r) { return std::pair{c % 8, r % 8}; };
  FillGrid(t, kStripFirst, 32, 4, 17, 16, 0, none);
  FillGrid(t, 128, 32, 4, 17, 16, 68, none);
  FillGrid(t, kEditorFirst, 8, 8, 30, 30, 0, same);
  FillGrid(t, kTileFirst, 5, 5, 80, 80, 0, none);
  FillGrid(t, kSetPixelFirst, 40, 40, 10, 10, 0, inChar);
  FillGrid(t, kThumbFirst, 5, 5, 16, 16, 0, none);
  FillGrid(t, kMapFirst, kMapColumns, kMapRows, 16, 16, 0, same);
  return t;
}

}  // namespace

const Table HitRegionTable = BuildTable();
