/*
 * Draws on small black buffers and then counts or compares pixels, to pin down how PixelBuffer
 * clips, draws lines, blends and copies rows. A table of worked numbers fixes BlendPixel, and the
 * mixed-colour BlendFill test then takes BlendPixel as its measure. Widths around multiples of 16
 * look for stores that reach past the pixels asked for.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "render/GlyphRows.h"
#include "pixels/PixelBuffer.h"

namespace {

// Also what a new buffer holds when no colour is given, which the tests count on.
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kRed = MakePixel(255, 0, 0);

int Count(const PixelBuffer& b, Pixel c) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.At(x, y) == c;
  return n;
}

// At -5,-5 a 10 by 10 fill reaches column and row 4, so 5 x 5 = 25 pixels show; from 8,8 only 2 x
// 2 = 4 do. Zero and negative sizes draw nothing.
TEST(PixelBufferTest, DrawingIsClippedToTheBuffer) {
  struct Case { int x, y, w, h, covered; } cases[] = {
      {-5, -5, 10, 10, 25}, {8, 8, 100, 100, 4}, {-100, 0, 50, 10, 0},
      {0, 0, 10, 10, 100},  {3, 3, 0, 5, 0},     {3, 3, -4, 5, 0},
  };
  for (const Case& c : cases) {
    PixelBuffer b(10, 10);
    b.Fill(c.x, c.y, c.w, c.h, kRed);
    EXPECT_EQ(Count(b, kRed), c.covered) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    // Back to black, so the second count sees only the blended fill; alpha 255 gives exactly kRed,
    // which Count needs.
    b.Fill(0, 0, 10, 10, kBlack);
    b.BlendFill(c.x, c.y, c.w, c.h, kRed, 255);
    EXPECT_EQ(Count(b, kRed), c.covered) << "blended";
  }
  PixelBuffer b(4, 4);
  // Rows lie one after another in memory, so without a check on x these two would land on 3,1 and
  // 0,3 and raise the count above the diagonal's four.
  b.SetPixel(-1, 2, kRed);
  b.SetPixel(4, 2, kRed);
  b.Line(-3, -3, 10, 10, kRed);
  EXPECT_EQ(Count(b, kRed), 4);
  EXPECT_EQ(b.At(-1, 0), kBlack);
  EXPECT_EQ(b.At(0, 4), kBlack);
}

// A line has as many pixels as its longer side has steps, plus one: 0,0 to 60,30 gives 61, and a
// point to itself gives 1.
TEST(PixelBufferTest, LinesIncludeBothEndPoints) {
  struct Case { int x0, y0, x1, y1, length; } cases[] = {
      {0, 0, 60, 30, 61}, {0, 30, 60, 0, 61}, {2, 9, 2, 1, 9}, {5, 5, 5, 5, 1}, {9, 0, 0, 9, 10},
  };
  for (const Case& c : cases) {
    PixelBuffer b(70, 40);
    b.Line(c.x0, c.y0, c.x1, c.y1, kRed);
    EXPECT_EQ(b.At(c.x0, c.y0), kRed);
    EXPECT_EQ(b.At(c.x1, c.y1), kRed);
    EXPECT_EQ(Count(b, kRed), c.length) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
  }
}

// Each channel is rounded to the nearest value: 194 * 170 / 255 = 129.3 gives 129, while 31 * 170
// / 255 = 20.7 gives 21.
TEST(PixelBufferTest, BlendingMixesEachChannelByAlpha) {
  struct Case { Pixel under, over; int alpha; Pixel expected; } cases[] = {
      {kBlack, MakePixel(255, 255, 255), 170, MakePixel(170, 170, 170)},
      {kBlack, MakePixel(255, 255, 255), 17, MakePixel(17, 17, 17)},
      {kBlack, MakePixel(194, 119, 31), 170, MakePixel(129, 79, 21)},
      {MakePixel(170, 170, 170), kBlack, 17, MakePixel(159, 159, 159)},
      {MakePixel(10, 20, 30), kRed, 0, MakePixel(10, 20, 30)},
      {MakePixel(10, 20, 30), kRed, 255, kRed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlendPixel(c.under, c.over, c.alpha), c.expected) << c.alpha;
    PixelBuffer b(3, 1, c.under);
    b.BlendFill(0, 0, 3, 1, c.over, c.alpha);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b.At(x, 0), c.expected) << c.alpha;
  }
}

TEST(PixelBufferTest, BlendFillBlendsEveryPixelOverItsOwnColour) {
  PixelBuffer b(6, 2);
  // A fill that carried its mix on from the pixel before would fail here: at x = 2 it would give
  // the mix over black, not over red.
  const Pixel unders[] = {kBlack, kBlack, kRed, kBlack, MakePixel(1, 2, 3), MakePixel(1, 2, 3)};
  for (int x = 0; x < 6; ++x) b.SetPixel(x, 1, unders[x]);
  b.BlendFill(0, 0, 6, 2, MakePixel(0, 0, 255), 100);
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(b.At(x, 0), BlendPixel(kBlack, MakePixel(0, 0, 255), 100));
    EXPECT_EQ(b.At(x, 1), BlendPixel(unders[x], MakePixel(0, 0, 255), 100)) << x;
  }
}

// Runs and rows are written in 16-pixel stores from wherever they begin: every
// length and start must cover exactly its own pixels.
TEST(PixelBufferTest, FillsAndRowCopiesCoverExactlyTheirPixels) {
  for (int width : {1, 15, 16, 17, 31, 33, 40, 543})
    for (int x = 0; x < 20 && x < width; x += 3) {
      PixelBuffer b(width, 4);
      // The fill ends at the right edge, where a store that ran on would reach the start of the
      // next row; row 3 must stay black.
      const int w = width - x;
      b.Fill(x, 1, w, 2, kRed);
      for (int py = 0; py < 4; ++py)
        for (int px = 0; px < width; ++px)
          ASSERT_EQ(b.At(px, py), (py == 1 || py == 2) && px >= x ? kRed : kBlack)
              << "width " << width << " from " << x << " at " << px << "," << py;
    }
  for (int width : {1, 15, 16, 17, 26, 33, 80, 81, 97, 113, 400, 543}) {
    PixelBuffer b(width, 5);
    std::vector<Pixel> row(std::size_t(width) + kRowSlack);
    // Red and green together count the column, so no two pixels of the row are alike and a shifted
    // copy shows.
    for (int px = 0; px < width; ++px) row[std::size_t(px)] = MakePixel(px % 256, px / 256, 7);
    PutRows(b, 1, 3, row.data());
    for (int py = 0; py < 5; ++py)
      for (int px = 0; px < width; ++px)
        ASSERT_EQ(b.At(px, py), py >= 1 && py <= 3 ? row[std::size_t(px)] : kBlack)
            << "width " << width << " at " << px << "," << py;
  }
}

}  // namespace
