/*
 * Keeps a painted view in a buffer that wraps round both ways, so that a small scroll repaints
 * only the edges. PaintWhole sets the sizes, cell size and origin that the other methods rely on,
 * so it has to come first. Scroll moves the origin and hands the newly shown strips to PaintCells,
 * which splits them where the ring wraps and paints each part in place. Pieces and Unrolled read
 * the ring back in view order through the same origin.
 */
#include "map/MapPicture.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The % of C++ keeps the sign of a, so the second step lifts negatives: Mod(-16, 64) is 48.
int Mod(int a, int n) { return ((a % n) + n) % n; }

// The runs of cells first..first + count - 1, counted from the view's first
// cell, as they lie in a ring of ringCells cells whose origin is origin
// cells in: each run (its first cell, its ring cell, its length) unbroken.
struct Run {
  int first, ring, count;
};
// With first 2, count 7, origin 5 and 10 ring cells, the runs are {2, 7, 3} and {5, 0, 4}.
// ringCells must not be zero.
std::vector<Run> RingRuns(int first, int count, int origin, int ringCells) {
  std::vector<Run> runs;
  while (count > 0) {
    const int ring = Mod(first + origin, ringCells);
    const int n = std::min(count, ringCells - ring);
    runs.push_back({first, ring, n});
    first += n;
    count -= n;
  }
  return runs;
}

}  // namespace

void MapPicture::PaintWhole(const AtariMap& map, const Document& doc, const MapPaintOptions& options,
                            int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  cellSize_ = 8 * std::clamp(options.zoom, kMapZoomMin, kMapZoomMax);
  originX_ = originY_ = 0;
  // Rounded up to whole cells, so a cell is never split by the wrap: width 100 with 16-pixel cells
  // gives 112.
  const int ringWidth = (width_ + cellSize_ - 1) / cellSize_ * cellSize_;
  const int ringHeight = (height_ + cellSize_ - 1) / cellSize_ * cellSize_;
  if (ring_.Width() != ringWidth || ring_.Height() != ringHeight) ring_.Resize(ringWidth, ringHeight);
  if (ringWidth > 0 && ringHeight > 0) PaintAtariMap(map, doc, options, ring_);
}

void MapPicture::PaintCells(const AtariMap& map, const Document& doc, const MapPaintOptions& options,
                            const CellRect& area) {
  const int size = CellSize();
  if (ring_.Width() == 0 || ring_.Height() == 0) return;
  const int columns = ring_.Width() / size, rows = ring_.Height() / size;
  // Clipped to the ring's cells, not the view's pixels, so a cell cut by the view's edge is kept
  // complete.
  const CellRect cells = Intersect(area, {options.firstColumn, options.firstRow, columns, rows});
  if (cells.Empty()) return;
  for (const Run& across : RingRuns(cells.column - options.firstColumn, cells.columns, originX_ / size, columns))
    for (const Run& down : RingRuns(cells.row - options.firstRow, cells.rows, originY_ / size, rows)) {
      // Painted as if the view began where this run's first cell lands in the ring.
      MapPaintOptions shifted = options;
      // For a run at view cell 2 and ring cell 7, a first column of 100 becomes 95, and map column
      // 102 is painted at cell 7. The marks are given in map cells, so they shift along.
      shifted.firstColumn = options.firstColumn + across.first - across.ring;
      shifted.firstRow = options.firstRow + down.first - down.ring;
      PaintAtariMapCells(map, doc, shifted,
                         {options.firstColumn + across.first, options.firstRow + down.first, across.count,
                          down.count},
                         ring_);
    }
}

void MapPicture::Scroll(const AtariMap& map, const Document& doc, const MapPaintOptions& before,
                        const MapPaintOptions& after) {
  // Equal to after only if nothing but the first cell differs.
  MapPaintOptions moved = before;
  moved.firstColumn = after.firstColumn;
  moved.firstRow = after.firstRow;
  const int size = CellSize();
  const int columns = ring_.Width() / std::max(size, 1), rows = ring_.Height() / std::max(size, 1);
  const long long dc = 0LL + after.firstColumn - before.firstColumn;
  const long long dr = 0LL + after.firstRow - before.firstRow;
  // A jump of a whole ring leaves nothing to reuse. An empty ring also ends here, since 0 >= 0,
  // which keeps zero out of Mod below.
  if (!(moved == after) || std::llabs(dc) >= columns || std::llabs(dr) >= rows) {
    PaintWhole(map, doc, after, width_, height_);
    return;
  }
  if (dc == 0 && dr == 0) return;
  // The origin moves before the painting, because PaintCells uses it to find where the new cells
  // lie.
  originX_ = Mod(originX_ + int(dc) * size, ring_.Width());
  originY_ = Mod(originY_ + int(dr) * size, ring_.Height());
  // The cells that come into view: new columns on one side, new rows on another.
  constexpr int kAll = kAtariMapMaxSide * 4;
  // With 10 columns, a move of 2 to first column 5 paints columns 13 and 14. PaintCells cuts kAll
  // down to the ring.
  if (dc > 0) PaintCells(map, doc, after, {after.firstColumn + columns - int(dc), after.firstRow, int(dc), kAll});
  if (dc < 0) PaintCells(map, doc, after, {after.firstColumn, after.firstRow, int(-dc), kAll});
  if (dr > 0) PaintCells(map, doc, after, {after.firstColumn, after.firstRow + rows - int(dr), kAll, int(dr)});
  if (dr < 0) PaintCells(map, doc, after, {after.firstColumn, after.firstRow, kAll, int(-dr)});
}

std::vector<MapPicture::Piece> MapPicture::Pieces() const {
  std::vector<Piece> pieces;
  if (width_ == 0 || height_ == 0) return pieces;
  const int rw = ring_.Width(), rh = ring_.Height();
  for (int viewY = 0; viewY < height_;) {
    const int ringY = (viewY + originY_) % rh;
    const int h = std::min(height_ - viewY, rh - ringY);
    // With ring width 112, view width 100 and origin 64, the pieces are 48 pixels from ring x 64,
    // then 52 from 0.
    for (int viewX = 0; viewX < width_;) {
      const int ringX = (viewX + originX_) % rw;
      const int w = std::min(width_ - viewX, rw - ringX);
      pieces.push_back({viewX, viewY, ringX, ringY, w, h});
      viewX += w;
    }
    viewY += h;
  }
  return pieces;
}

PixelBuffer MapPicture::Unrolled() const {
  PixelBuffer view(width_, height_);
  for (const Piece& p : Pieces())
    for (int y = 0; y < p.height; ++y)
      std::copy_n(ring_.Row(p.ringY + y) + p.ringX, p.width, view.Row(p.viewY + y) + p.viewX);
  return view;
}
