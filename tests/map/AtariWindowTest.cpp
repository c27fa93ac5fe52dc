// The Atari's 40 x 24 window onto a map, placed as the map's executable
// places it (the emulator test holds the picture of it to the Atari's).
#include <gtest/gtest.h>

#include "map/AtariWindow.h"

namespace {

// A map whose cell (c, r) holds 1 + (c + 3r) mod 200, and row r font 1 + r mod 10.
AtariMap Numbered(int width, int height) {
  AtariMap map = AtariMap::Blank(width, height);
  for (int r = 0; r < height; ++r) {
    map.rows[r].font = uint8_t(1 + r % 10);
    for (int c = 0; c < width; ++c) map.At(c, r) = uint8_t(1 + (c + 3 * r) % 200);
  }
  return map;
}

TEST(AtariWindow, StaysOnTheMapWhereItFits) {
  struct Case {
    const char* name;
    int width, height, column, row, left, top;
  };
  const Case cases[] = {
      {"inside", 100, 50, 10, 7, 10, 7},
      {"past the right and bottom", 64, 40, 50, 30, 24, 16},
      {"before the left and top", 64, 40, -5, -3, 0, 0},
      {"smaller than the window", 30, 10, 5, 5, 0, 0},
  };
  for (const Case& c : cases) {
    const AtariMap map = Numbered(c.width, c.height);
    EXPECT_EQ(AtariWindowLeft(map, c.column), c.left) << c.name;
    EXPECT_EQ(AtariWindowTop(map, c.row), c.top) << c.name;
    const AtariMap window = AtariWindowOf(map, c.column, c.row);
    ASSERT_EQ(window.width, kAtariWindowColumns);
    ASSERT_EQ(window.height, kAtariWindowRows);
    EXPECT_EQ(window.At(0, 0), map.At(c.left, c.top)) << c.name;
    EXPECT_EQ(window.rows[0], map.rows[c.top]) << c.name;
  }
}

// Beyond a small map's right edge code 0; below it, rows like its first.
TEST(AtariWindow, ShowsCode0BeyondASmallMap) {
  const AtariMap map = Numbered(30, 10);
  const AtariMap window = AtariWindowOf(map, 0, 0);
  EXPECT_EQ(window.At(29, 9), map.At(29, 9));
  EXPECT_EQ(window.At(30, 0), 0);
  EXPECT_EQ(window.At(0, 10), 0);
  EXPECT_EQ(window.rows[9], map.rows[9]);
  EXPECT_EQ(window.rows[10], map.rows[0]);
  EXPECT_EQ(window.rows[23], map.rows[0]);
}

}  // namespace
