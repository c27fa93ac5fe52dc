#include <gtest/gtest.h>

#include "app/State.h"

namespace {

struct HitCase {
  int first, last, x, y, expected;
};

class HitRegions : public ::testing::TestWithParam<HitCase> {
 protected:
  void SetUp() override {
    ResetState();
    InitTables();
  }
};

TEST_P(HitRegions, FindsTheLowestIndexHoldingThePoint) {
  const HitCase c = GetParam();
  EXPECT_EQ(FindHitRegion(c.first, c.last, c.x, c.y), c.expected)
      << "(" << c.x << "," << c.y << ") over " << c.first << ".." << c.last;
}

INSTANTIATE_TEST_SUITE_P(
    Layout, HitRegions,
    ::testing::Values(HitCase{500, 563, 30, 30, 500},     // shared corner of four editor cells
                      HitCase{500, 563, 31, 31, 509},
                      HitCase{500, 563, 240, 240, 563},
                      HitCase{0, 255, 20, 70, 129},       // lower block, row 0, column 1
                      HitCase{0, 255, 20, 60, 97},        // upper block, row 3, column 1
                      HitCase{0, 255, 16, 5, 0},          // gap column belongs to the left cell
                      HitCase{0, 255, 0, 0, 0},
                      HitCase{0, 255, 542, 134, 255},
                      HitCase{0, 255, 20, 137, -1},       // below the strip's last row
                      HitCase{0, 255, 560, 10, -1},       // right of the last column
                      HitCase{1000, 2599, 85, 15, 1048},
                      HitCase{600, 624, 85, 15, 601},
                      HitCase{3000, 3024, 79, 79, 3024},
                      HitCase{3000, 3024, 81, 0, -1},
                      HitCase{5000, 7399, 16, 16, 5000},  // border of four map cells
                      HitCase{5000, 7399, 959, 639, 7399},
                      HitCase{5000, 7399, 961, 10, -1},
                      HitCase{5000, 7399, 10, 641, -1}));

TEST(HitRegionFields, PixelRegionsKnowTheirPlaceInTheCharacter) {
  ResetState();
  InitTables();
  const HitRegion& r = HitRegionTable[1048];
  EXPECT_EQ(r.Col, 0);
  EXPECT_EQ(r.Row, 1);
  EXPECT_EQ(r.Left, 80);
  EXPECT_EQ(r.Top, 10);
  const HitRegion& m = HitRegionTable[5000 + 60 * 39 + 59];
  EXPECT_EQ(m.Col, 59);
  EXPECT_EQ(m.Row, 39);
  EXPECT_EQ(m.Left, 16 * 59);
  EXPECT_EQ(m.Width, 16);
  EXPECT_EQ(HitRegionTable[300].Width, 0) << "entries outside the ranges stay zero";
}

TEST(StartUpState, TablesAndVariablesHoldTheirStartValues) {
  StartUpModel();
  EXPECT_EQ(CurrentFont, 1);
  EXPECT_EQ(CurrentSet, 1);
  EXPECT_EQ(CurrentChar, -1);
  EXPECT_EQ(PickedChar, 1);
  EXPECT_EQ(LeftColor, 1);
  EXPECT_EQ(RightColor, 2);
  EXPECT_EQ(SavedLeftColor, 3);
  EXPECT_EQ(SavedRightColor, 2);
  EXPECT_EQ(ViewGrid, 2);
  EXPECT_TRUE(ProjectPath.empty());
  for (int s = 1; s <= kSetCount; ++s)
    for (int n = 0; n < kSetCells; ++n) ASSERT_EQ(SetTable[s][n], -1);
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) ASSERT_EQ(ViewMap[c][r], -1);
  for (int n = 0; n < kSetCells; ++n) EXPECT_EQ(SetClipboard[n][0][0], -1);
  const int32_t registers[7] = {0, 14, 0, 184, 184, 134, 68};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(ColorRegisters[k], registers[k]);
  for (int f = 2; f <= kFontCount; ++f)
    for (int c = 0; c < kCharCount; ++c)
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) ASSERT_EQ(FontBank[f][c][x][y], 0);
}

}  // namespace
