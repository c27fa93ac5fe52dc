/*
 * Fills the table of clickable rectangles from the canvas grids and finds the one under a point by
 * a linear scan. BuildTable gives each canvas its own index range, and FillGrid numbers the cells
 * in it row by row.
 */
#include "app/core/HitRegion.h"

#include <utility>

#include "render/CanvasGeometry.h"

int FindHitRegion(int first, int last, int x, int y) {
  if (first < 0) first = 0;
  if (last > 8000) last = 8000;
  for (int i = first; i <= last; ++i) {
    // An unfilled entry is a 0 x 0 region at the origin, which the inclusive edges still match for
    // (0, 0); callers pass ranges of filled entries.
    const HitRegion& r = HitRegionTable[i];
    if (x >= r.Left && x <= r.Left + r.Width && y >= r.Top && y <= r.Top + r.Height) return i;
  }
  return -1;
}

namespace {

using Table = std::array<HitRegion, 8001>;

// The cells of a grid from index first on, row by row; colRow gives each
// cell's Col and Row.
template <typename ColRow>
void FillGrid(Table& table, int first, const CellGrid& grid, ColRow colRow) {
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c) {
      auto [col, row] = colRow(c, r);
      table[first + r * grid.columns + c] =
          HitRegion{grid.left + grid.pitch * c, grid.top + grid.pitch * r, grid.size, grid.size, col, row};
    }
}

Table BuildTable() {
  Table t{};
  auto none = [](int, int) { return std::pair{0, 0}; };
  auto same = [](int c, int r) { return std::pair{c, r}; };
  // Col and Row are the pixel's place in its 8 x 8 character: column 13, row 9 gives 5 and 1.
  auto inChar = [](int c, int r) { return std::pair{c % 8, r % 8}; };
  // 0..127 the upper block, 128..255 the lower one below it.
  FillGrid(t, kStripFirst, kFontStripGeometry.Cells(), none);
  FillGrid(t, kEditorFirst, kCharCanvasGeometry.Pixels(), same);
  FillGrid(t, kTileFirst, kSetCanvasGeometry.Cells(), none);
  FillGrid(t, kSetPixelFirst, kSetCanvasGeometry.Pixels(), inChar);
  FillGrid(t, kThumbFirst, kSetThumbGeometry.Cells(), none);
  FillGrid(t, kMapFirst, kViewMapGeometry.Cells(), same);
  return t;
}

}  // namespace

const Table HitRegionTable = BuildTable();
