#include <gtest/gtest.h>

#include <random>

#include "ViewTestKit.h"
#include "app/State.h"
#include "color/Colors.h"
#include "font/FontBank.h"
#include "support/ScriptedUi.h"
#include "view/ViewEditor.h"

namespace {

constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kGrey = MakePixel(48, 48, 48);

// Glyph 5: row 0 holds the four pair codes 00 01 10 11, row 7 its corner pixels.
constexpr unsigned char kPairs[8] = {0x1B, 0, 0, 0, 0, 0, 0, 0x81};

class MapPainting : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDistinctColors();
    SetGlyph(5, kPairs);
    ViewMap[3][2] = 5;  // canvas origin (48, 32)
  }
  Pixel At(int x, int y) const { return MapPicture().At(x, y); }
  FreshEditor editor;
};

TEST_F(MapPainting, HiResCellIsTwoByTwoBoxesOfLumAndBak) {
  DrawViewMap(-1, -1);
  const PixelBuffer& map = MapPicture();
  ASSERT_EQ(map.Width(), 960);
  ASSERT_EQ(map.Height(), 640);
  // Row 0 = 0x1B = 00011011: pixels 3, 4, 6 and 7 are set.
  const bool set[8] = {false, false, false, true, true, false, true, true};
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 2; ++y)
      EXPECT_EQ(At(48 + x, 32 + y), DisplayPixel(set[x / 2] ? kLum : kBak)) << x << "," << y;
  EXPECT_EQ(At(48, 46), DisplayPixel(kLum));
  EXPECT_EQ(At(49, 47), DisplayPixel(kLum));
  EXPECT_EQ(At(50, 46), DisplayPixel(kBak));
  EXPECT_EQ(At(63, 47), DisplayPixel(kLum));
  EXPECT_EQ(At(55, 40), DisplayPixel(kBak));
  EXPECT_EQ(editor.ui.painted.back(), Canvas::ViewMap);
}

TEST_F(MapPainting, GfxCellIsFourByTwoBoxesInThePairColours) {
  GfxMode = 1;
  DrawViewMap(-1, -1);
  const int colour[4] = {kBak, kPf0, kPf1, kPf2};
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 2; ++y)
      EXPECT_EQ(At(48 + x, 32 + y), DisplayPixel(colour[x / 4])) << x << "," << y;
  // Row 7 = 10000001: pairs 10 and 01.
  EXPECT_EQ(At(48, 46), DisplayPixel(kPf1));
  EXPECT_EQ(At(51, 47), DisplayPixel(kPf1));
  EXPECT_EQ(At(52, 46), DisplayPixel(kBak));
  EXPECT_EQ(At(60, 47), DisplayPixel(kPf0));
}

TEST_F(MapPainting, EmptyCellsAreBlackNotBak) {
  DrawViewMap(-1, -1);
  for (int x : {0, 15, 47, 64, 959})
    for (int y : {0, 31, 48, 639}) EXPECT_EQ(At(x, y), kBlack) << x << "," << y;
}

TEST_F(MapPainting, FollowsTheCurrentFontAndColours) {
  SetGlyph(5, kPairs);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) FontBank[2][5][x][y] = 1;
  CurrentFont = 2;
  DisplayColors[kLum] = ColorRef(1, 2, 3);
  DrawViewMap(-1, -1);
  EXPECT_EQ(At(48, 32), MakePixel(1, 2, 3));
  EXPECT_EQ(At(63, 47), MakePixel(1, 2, 3));
}

TEST_F(MapPainting, GridLinesEverySixteenPixelsOverEverything) {
  ViewGrid = 1;
  DrawViewMap(-1, -1);
  for (int i = 1; i < 40; ++i) {
    EXPECT_EQ(At(0, 16 * i), kGrey) << i;
    EXPECT_EQ(At(959, 16 * i), kGrey) << i;
  }
  for (int j = 1; j < 60; ++j) {
    EXPECT_EQ(At(16 * j, 0), kGrey) << j;
    EXPECT_EQ(At(16 * j, 639), kGrey) << j;
  }
  EXPECT_EQ(At(0, 0), kBlack);        // no line along the top or left edge
  EXPECT_EQ(At(5, 5), kBlack);
  EXPECT_EQ(At(55, 32), kGrey);       // over the cell at (48, 32)
  EXPECT_EQ(At(48, 40), kGrey);
  EXPECT_EQ(At(49, 46), DisplayPixel(kLum));
}

// A current font out of range (a damaged project) shows no glyphs, and no
// preview, but the grid still.
TEST_F(MapPainting, WithoutAFontOnlyTheGridShows) {
  for (int font : {0, 11, -3}) {
    CurrentFont = font;
    GfxMode = 1;
    ViewGrid = 1;
    DrawViewMap(32, 16);
    for (int y = 0; y < 640; y += 3)
      for (int x = 0; x < 960; x += 5)
        ASSERT_EQ(At(x, y), (x % 16 == 0 && x > 0) || (y % 16 == 0 && y > 0) ? kGrey : kBlack)
            << "font " << font << " at " << x << "," << y;
  }
}

TEST_F(MapPainting, NoGridWhileItIsOff) {
  ViewGrid = 2;
  DrawViewMap(-1, -1);
  EXPECT_EQ(At(16, 16), kBlack);
  EXPECT_EQ(At(480, 320), kBlack);
}

class SetPreview : public MapPainting {
 protected:
  void SetUp() override {
    MapPainting::SetUp();
    for (int n = 0; n < 25; ++n) SetTable[CurrentSet][n] = -1;
    SetTable[CurrentSet][0] = 5;
    SetTable[CurrentSet][6] = 5;  // column 1, row 1 of the set
  }
};

TEST_F(SetPreview, DrawnInGfxModeAtTheGivenCorner) {
  GfxMode = 1;
  DrawViewMap(32, 16);
  EXPECT_EQ(At(32 + 4, 16), DisplayPixel(kPf0));
  EXPECT_EQ(At(48 + 12, 32 + 1), DisplayPixel(kPf2));   // set cell 6 covers map cell (3, 2)
  EXPECT_EQ(At(48 + 4, 16), kBlack);                     // empty set cell 1 leaves the map
}

TEST_F(SetPreview, EmptySetCellsLeaveTheMapVisible) {
  GfxMode = 1;
  SetTable[CurrentSet][6] = -1;
  DrawViewMap(32, 16);                                   // set cell 6 would lie on map cell (3, 2)
  EXPECT_EQ(At(48 + 4, 32), DisplayPixel(kPf0));
  EXPECT_EQ(At(48 + 8, 32), DisplayPixel(kPf1));
}

TEST_F(SetPreview, NotDrawnInHiRes) {
  DrawViewMap(32, 16);
  for (int x = 32; x < 48; ++x)
    for (int y = 16; y < 32; ++y) ASSERT_EQ(At(x, y), kBlack);
}

TEST_F(SetPreview, CutByTheCanvas) {
  GfxMode = 1;
  for (int n = 0; n < 25; ++n) SetTable[CurrentSet][n] = 5;
  DrawViewMap(944, 624);                                  // last cell: only set cell 0 shows
  EXPECT_EQ(At(944 + 4, 624), DisplayPixel(kPf0));
  EXPECT_EQ(At(959, 625), DisplayPixel(kPf2));
  EXPECT_EQ(At(959, 639), DisplayPixel(kPf0));
  EXPECT_EQ(editor.ui.painted.back(), Canvas::ViewMap);
}

TEST_F(SetPreview, CutAtTheTopAndLeftToo) {
  GfxMode = 1;
  DrawViewMap(-8, -6);                   // set cell 0 shows only its right half, rows 3 to 7
  EXPECT_EQ(At(0, 0), DisplayPixel(kBak));   // glyph row 3
  EXPECT_EQ(At(0, 8), DisplayPixel(kBak));   // glyph row 7, pair 00
  EXPECT_EQ(At(7, 9), DisplayPixel(kPf0));   // glyph row 7, pair 01
  EXPECT_EQ(At(0, 10), kBlack);              // below it: empty set cell 5 over an empty map cell
}

// The map as the rules describe it, box by box, to hold the painting to.
PixelBuffer ReferencePicture(int previewX, int previewY) {
  PixelBuffer ref(960, 640);
  auto glyph = [&ref](int code, int left, int top) {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        if (GfxMode == 1) {
          if (x % 2 == 0) ref.Fill(left + 2 * x, top + 2 * y, 4, 2, DisplayPixel(kBak + PairValue(CurrentFont, code, x, y)));
        } else {
          ref.Fill(left + 2 * x, top + 2 * y, 2, 2, DisplayPixel(FontBank[CurrentFont][code][x][y] ? kLum : kBak));
        }
      }
  };
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r)
      if (ViewMap[c][r] != -1) glyph(ViewMap[c][r], 16 * c, 16 * r);
  if (GfxMode == 1 && previewX != -1)
    for (int n = 0; n < 25; ++n)
      if (SetTable[CurrentSet][n] != -1)
        glyph(SetTable[CurrentSet][n], previewX + 16 * (n % 5), previewY + 16 * (n / 5));
  if (ViewGrid == 1) {
    for (int i = 1; i < 40; ++i) ref.HLine(0, 16 * i, 960, kGrey);
    for (int j = 1; j < 60; ++j) ref.VLine(16 * j, 0, 640, kGrey);
  }
  return ref;
}

struct PaintCase {
  int gfx, grid, previewX, previewY;
};

class PaintedLikeTheRules : public ::testing::TestWithParam<PaintCase> {
 protected:
  FreshEditor editor;
};

TEST_P(PaintedLikeTheRules, EveryPixel) {
  const PaintCase p = GetParam();
  UseDistinctColors();
  std::mt19937 random(7);
  CurrentFont = 3;
  for (int code = 0; code < 128; ++code)
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) FontBank[3][code][x][y] = random() % 2;
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) ViewMap[c][r] = int(random() % 160) - 32 < 0 ? -1 : int(random() % 128);
  for (int n = 0; n < 25; ++n) SetTable[CurrentSet][n] = n % 4 == 1 ? -1 : int(random() % 128);
  GfxMode = p.gfx;
  ViewGrid = p.grid;
  DrawViewMap(p.previewX, p.previewY);
  const PixelBuffer ref = ReferencePicture(p.previewX, p.previewY);
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 960; ++x)
      ASSERT_EQ(MapPicture().At(x, y), ref.At(x, y)) << "pixel " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Modes, PaintedLikeTheRules,
                         ::testing::Values(PaintCase{0, 2, -1, -1}, PaintCase{0, 1, 32, 48},
                                           PaintCase{1, 2, -1, -1}, PaintCase{1, 1, 464, 320},
                                           PaintCase{1, 2, 912, 592}, PaintCase{1, 1, -20, -30},
                                           PaintCase{1, 1, 37, 101}, PaintCase{1, 1, 900, 7}));

}  // namespace
