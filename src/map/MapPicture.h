#pragma once
// The map window's picture kept as a ring: the view's pixel (x, y) lies at
// ((x + originX) mod ring width, (y + originY) mod ring height), the ring a
// whole number of cells each way. A scroll by a cell moves the origin and
// paints only the cells that come into view, whatever the view's size; the
// window shows the ring in up to four pieces (see Pieces).
#include <vector>

#include "document/AtariMap.h"
#include "document/Document.h"
#include "map/MapEdits.h"
#include "map/MapPaint.h"
#include "pixels/PixelBuffer.h"

class MapPicture {
 public:
  // The view's size in pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  const PixelBuffer& Ring() const { return ring_; }

  // Everything, for a view of width x height painted with options.
  void PaintWhole(const AtariMap& map, const Document& doc, const MapPaintOptions& options, int width,
                  int height);
  // Only the cells of area (map cells; the part the view shows), exactly as
  // PaintWhole paints them; options as the whole was last painted or scrolled.
  void PaintCells(const AtariMap& map, const Document& doc, const MapPaintOptions& options,
                  const CellRect& area);
  // The view shows the map as painted with before; makes it show it with
  // after. Where only the first cell differs, the origin moves and the cells
  // that come into view are painted; anything else paints the whole.
  void Scroll(const AtariMap& map, const Document& doc, const MapPaintOptions& before,
              const MapPaintOptions& after);

  // Where the view's parts lie in the ring: copy each piece's (ringX, ringY,
  // width, height) to (viewX, viewY) to show the view.
  struct Piece {
    int viewX, viewY, ringX, ringY, width, height;
  };
  std::vector<Piece> Pieces() const;
  // The view as one plain buffer (for tests and for pictures of it).
  PixelBuffer Unrolled() const;

 private:
  int CellSize() const { return cellSize_; }

  PixelBuffer ring_;
  int width_ = 0, height_ = 0;
  int cellSize_ = 16;
  int originX_ = 0, originY_ = 0;  // in pixels, whole cells
};
