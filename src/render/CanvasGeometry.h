#pragma once
// Where the cells of each canvas lie in its drawing area. The painters, the
// reference painter, the hit regions and the strokes all read these values,
// so a canvas's size is said once, here.
#include "document/Document.h"

// Equal rectangles row by row: the cells of a canvas as the mouse finds
// them. Cell (c, r) covers size x size pixels from (left + pitch c, top + pitch r).
struct CellGrid {
  int left, top;
  int pitch, size;
  int columns, rows;

  // The column or row that a coordinate falls in, counted on past the edges
  // (negative before the first): pitch-wide bands, gaps included.
  static constexpr int Band(int v, int origin, int pitch) {
    const int d = v - origin;
    return d < 0 ? -1 - (-1 - d) / pitch : d / pitch;
  }
  constexpr int ColumnAt(int x) const { return Band(x, left, pitch); }
  constexpr int RowAt(int y) const { return Band(y, top, pitch); }
  constexpr bool Holds(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns && row < rows;
  }
  // The middle of a cell, where a stroke passing it is taken to be.
  constexpr int CentreX(int column) const { return left + pitch * column + pitch / 2; }
  constexpr int CentreY(int row) const { return top + pitch * row + pitch / 2; }
};

// A grid of character cells: columns x rows cells, each a character drawn at
// scale x scale screen pixels per pixel (8 x scale across), pitch pixels from
// one cell's corner to the next; cell (0, 0) has its corner at (left, top).
struct CanvasGeometry {
  int left, top;
  int pitch;
  int columns, rows;
  int scale;

  constexpr int CellSize() const { return 8 * scale; }
  constexpr int CellLeft(int column) const { return left + pitch * column; }
  constexpr int CellTop(int row) const { return top + pitch * row; }
  // The drawing area ends with the last cell: a gap after it is not drawn.
  constexpr int Width() const { return CellLeft(columns - 1) + CellSize(); }
  constexpr int Height() const { return CellTop(rows - 1) + CellSize(); }

  constexpr CellGrid Cells() const { return {left, top, pitch, CellSize(), columns, rows}; }
  // The character pixels, scale x scale each; only where the cells lie edge
  // to edge, without gaps.
  constexpr CellGrid Pixels() const { return {left, top, scale, scale, 8 * columns, 8 * rows}; }
};

// 32 x 8 characters 17 pixels apart: rows 0..3 hold codes 0..127, rows 4..7
// the same codes inverse; a one-pixel gap between them holds the grid lines.
constexpr CanvasGeometry kFontStripGeometry{0, 0, 17, 32, 8, 2};
// The current set's 5 x 5 cells, small.
constexpr CanvasGeometry kSetThumbGeometry{0, 0, 16, 5, 5, 2};
// The current set's 5 x 5 tiles, large enough to draw on.
constexpr CanvasGeometry kSetCanvasGeometry{0, 0, 80, 5, 5, 10};
// The character being edited.
constexpr CanvasGeometry kCharCanvasGeometry{0, 0, 240, 1, 1, 30};
// The character last picked in the strip.
constexpr CanvasGeometry kCharPreviewGeometry{0, 0, 64, 1, 1, 8};
// The view editor's map, cell for cell.
constexpr CanvasGeometry kViewMapGeometry{0, 0, 16, kMapColumns, kMapRows, 2};

static_assert(kFontStripGeometry.Width() == 543 && kFontStripGeometry.Height() == 135);
static_assert(kViewMapGeometry.Width() == 960 && kViewMapGeometry.Height() == 640);
