// The crosses drawn into copied rows from offsets worked out for one canvas
// width must match the crosses drawn point by point, and clip like them.
#include <gtest/gtest.h>

#include <vector>

#include "render/GlyphRows.h"
#include "render/MaskGlyph.h"

namespace {

// Its second and third parts are 10, while TestRow's are 3 and 4, so no background pixel is
// counted as part of a cross.
constexpr Pixel kCross = MakePixel(200, 10, 10);

std::vector<Pixel> TestRow(int width) {
  std::vector<Pixel> row(std::size_t(width) + kRowSlack);
  for (int x = 0; x < width; ++x) row[std::size_t(x)] = MakePixel(x % 256, 3, 4);
  return row;
}

TEST(CrossRowsTest, OffsetsForTheCanvasWidthMatchPointByPoint) {
  struct Case { int scale, width, height, top; uint32_t crossed; };
  // One bit of crossed per pair, 2 * scale pixels wide: 400 / 20 gives 20 pairs, so 0xFFFFF
  // crosses them all. Tops of -5 and 35 push the crosses over the upper and lower edge.
  const Case cases[] = {
      {10, 400, 40, 0, 0x000F0F0F}, {10, 400, 40, 30, 0x00080001}, {30, 240, 60, 0, 0xF},
      {30, 240, 60, 30, 0x5},       {10, 400, 40, -5, 0x3},       {10, 400, 40, 35, 0xFFFFF},
  };
  for (const Case& c : cases) {
    const std::vector<Pixel> row = TestRow(c.width);
    PixelBuffer fast(c.width, c.height), pointwise(c.width, c.height);
    // Both canvases start from the same copied row, so only the crosses can make them differ.
    for (PixelBuffer* b : {&fast, &pointwise}) PutRows(*b, c.top, c.scale, row.data());
    DrawCrosses(fast, c.top, CrossShape(c.scale, c.width), c.crossed, kCross);
    DrawCrosses(pointwise, c.top, CrossShape(c.scale), c.crossed, kCross);
    int crossPixels = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        ASSERT_EQ(fast.At(x, y), pointwise.At(x, y)) << "scale " << c.scale << " top " << c.top
                                                     << " at " << x << "," << y;
        crossPixels += pointwise.At(x, y) == kCross;
      }
    // Without this, two canvases with no cross at all would pass as equal.
    EXPECT_GT(crossPixels, 0) << "scale " << c.scale << " top " << c.top;
  }
}

}  // namespace
