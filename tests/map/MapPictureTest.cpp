// The ring picture of the map window shows, however it was scrolled and
// partly painted, what painting the whole view gives.
#include <gtest/gtest.h>

#include <random>

#include "map/MapPaint.h"
#include "map/MapPicture.h"

namespace {

AtariMap MixedMap(int width, int height) {
  std::mt19937 random(7);
  AtariMap map = AtariMap::Blank(width, height);
  // Rows 0, 3, 6 and so on are multicolour and the two after each are hi-res, so a row shown at
  // the wrong height tends to stand out by its mode too.
  for (int r = 0; r < height; ++r) map.rows[r].mode = r % 3 ? RowMode::HiRes : RowMode::Multicolor;
  for (uint8_t& cell : map.cells) cell = uint8_t(random());
  return map;
}

bool ShowsTheWholeView(const MapPicture& picture, const AtariMap& map, const Document& doc,
                       const MapPaintOptions& o) {
  // The reference is painted afresh at the picture's own size. Unrolled gives the ring's pixels in
  // view order, so the two buffers can be compared straight through.
  PixelBuffer whole(picture.Width(), picture.Height());
  PaintAtariMap(map, doc, o, whole);
  const PixelBuffer shown = picture.Unrolled();
  return std::equal(whole.Data(), whole.Data() + std::size_t(whole.Width()) * whole.Height(), shown.Data());
}

TEST(MapPicture, ScrolledAndPartlyPaintedItShowsTheWholeView) {
  struct Case {
    int zoom, width, height;  // a view of whole cells or not
  };
  const Document doc = Document::StartUp();
  for (const Case c : {Case{2, 320, 200}, Case{1, 333, 101}, Case{3, 250, 170}, Case{8, 70, 70}}) {
    SCOPED_TRACE(std::to_string(c.zoom) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height));
    AtariMap map = MixedMap(300, 200);
    MapPaintOptions o;
    o.zoom = c.zoom;
    o.grid = true;
    o.frame = true;
    o.firstColumn = 10;
    o.firstRow = 5;
    MapPicture picture;
    picture.PaintWhole(map, doc, o, c.width, c.height);
    std::mt19937 random(c.width);
    for (int step = 0; step < 200; ++step) {
      MapPaintOptions next = o;
      // The cast comes before the subtraction because random() is unsigned; the step is then -3..3
      // columns.
      next.firstColumn = std::clamp(o.firstColumn + int(random() % 7) - 3, 0, 250);
      next.firstRow = std::clamp(o.firstRow + int(random() % 5) - 2, 0, 150);
      // Scroll needs the options the picture was last painted with as well as the new ones, so o
      // may only be replaced after this call.
      picture.Scroll(map, doc, o, next);
      o = next;
      // A cell changed where the view shows it, and one beyond.
      const int column = o.firstColumn + int(random() % 40), row = o.firstRow + int(random() % 30);
      // With the first cell at most at 250, 150, the changed one is at most at 289, 179 and so
      // stays inside the 300 x 200 map, even when it is outside the view.
      StampCell(map, column, row, uint8_t(random()));
      picture.PaintCells(map, doc, o, {column, row, 1, 1});
      ASSERT_TRUE(ShowsTheWholeView(picture, map, doc, o)) << "step " << step;
    }
  }
}

}  // namespace
