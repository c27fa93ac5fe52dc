/*
 * Checks how canvas points turn into region indices, and the state an editor starts with. The
 * parameterised cases give FindHitRegion an index range and a point, and expect the lowest index
 * whose region holds the point, or -1. Each range has its own canvas coordinates, so the same
 * point yields different indices in different ranges. The last test builds an Editor on a QuietUi
 * and reads its session and document before any event is sent.
 */
#include <gtest/gtest.h>

#include "app/core/Editor.h"
#include "app/core/HitRegion.h"
#include "app/core/Ui.h"

namespace {

struct HitCase {
  int first, last, x, y, expected;
};

class HitRegions : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitRegions, FindsTheLowestIndexHoldingThePoint) {
  const HitCase c = GetParam();
  EXPECT_EQ(FindHitRegion(c.first, c.last, c.x, c.y), c.expected)
      << "(" << c.x << "," << c.y << ") over " << c.first << ".." << c.last;
}

// A region includes its right and bottom edges, so neighbours overlap by a line and the lowest
// index decides. With 30-pixel cells, x = 30 still belongs to column 0 and x = 31 to column 1;
// column 1 in row 1 of a grid 8 wide gives 500 + 8 + 1 = 509.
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
  // Offset 48 in this range is row 1, column 8 of a canvas 40 character pixels across (40 + 8).
  // Column 8 is the first of the second tile, so Col is 0 while Left is 80.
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

TEST(StartUpState, DocumentAndSessionHoldTheirStartValues) {
  QuietUi ui;
  const Editor ed(ui);
  const Session& s = ed.session;
  EXPECT_EQ(s.CurrentFont, 1);
  EXPECT_EQ(s.CurrentSet, 1);
  EXPECT_EQ(s.CurrentChar, -1);
  EXPECT_EQ(s.PickedChar, 1);
  EXPECT_EQ(s.LeftColor, 1);
  EXPECT_EQ(s.RightColor, 2);
  EXPECT_EQ(s.SavedLeftColor, 3);
  EXPECT_EQ(s.SavedRightColor, 2);
  EXPECT_FALSE(s.GfxMode);
  EXPECT_EQ(s.Display, DisplayMode::Normal);
  EXPECT_TRUE(s.EditorGrid);
  EXPECT_TRUE(s.DrawOnSet);
  EXPECT_FALSE(s.ViewGrid);
  EXPECT_FALSE(s.ViewSetDraw);
  EXPECT_FALSE(s.ViewOnTop);
  EXPECT_FALSE(s.ViewAtariColors);
  EXPECT_FALSE(s.ViewEditorOpen);
  EXPECT_TRUE(s.ProjectPath.empty());
  // Sets and fonts count from 1. An empty cell holds -1, because 0 is a valid character code.
  const Document& d = ed.doc;
  for (int set = 1; set <= kSetCount; ++set)
    for (int n = 0; n < kSetCells; ++n) ASSERT_EQ(d.SetTable[set][n], -1);
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) ASSERT_EQ(d.ViewMap[c][r], -1);
  for (int n = 0; n < kSetCells; ++n) EXPECT_TRUE(s.SetClipboard[n].empty);
  const int32_t registers[7] = {0, 14, 0, 24, 184, 134, 68};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(d.colors.ColorRegisters[k], registers[k]);
  EXPECT_EQ(d.FontBank[1], FontOfBytes(DefaultFont));
  for (int f = 2; f <= kFontCount; ++f)
    for (int c = 0; c < kCharCount; ++c) ASSERT_EQ(d.FontBank[f][c], Glyph{});
}

}  // namespace
