#include <gtest/gtest.h>

#include <string>

#include "app/State.h"
#include "color/Colors.h"
#include "export/ImageExport.h"
#include "font/FontBank.h"
#include "support/ScriptedUi.h"

namespace {

const Pixel kBlack = MakePixel(0, 0, 0);
const Pixel kWhite = MakePixel(255, 255, 255);

// Whether the pixel of the built-in font is set, from its bytes.
bool FontBit(int c, int x, int y) { return (DefaultFont[8 * c + y] >> (7 - x)) & 1; }

// The colour a picture pixel must have by the drawing rules, at scale s.
Pixel Expected(int px, int py, int s, bool gfx) {
  const int cell = 8 * s;
  const bool inverse = py >= 32 * s;
  const int c = px / cell + 32 * ((py % (32 * s)) / cell);
  const int x = px % cell / s, y = py % cell / s;
  if (!gfx) return DisplayPixel(FontBit(c, x, y) != inverse ? kLum : kBak);
  const int pair = 2 * FontBit(c, x & ~1, y) + FontBit(c, x | 1, y);
  const int registers[4] = {kBak, kPf0, kPf1, inverse ? kPf3 : kPf2};
  return DisplayPixel(registers[pair]);
}

struct DrawCase {
  int scaleIndex;
  int gfx;
};

class DrawPicture : public ::testing::TestWithParam<DrawCase> {
 protected:
  FreshEditor editor;
  PixelBuffer picture;
};

TEST_P(DrawPicture, EveryPixelFollowsTheRules) {
  GfxMode = GetParam().gfx;
  DrawExportImage(picture, GetParam().scaleIndex);
  const int s = GetParam().scaleIndex + 1;
  ASSERT_EQ(picture.Width(), 256 * s);
  ASSERT_EQ(picture.Height(), 64 * s);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      ASSERT_EQ(picture.At(x, y), Expected(x, y, s, GetParam().gfx == 1))
          << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(ScalesAndModes, DrawPicture,
                         ::testing::Values(DrawCase{0, 0}, DrawCase{1, 0}, DrawCase{2, 0},
                                           DrawCase{3, 0}, DrawCase{0, 1}, DrawCase{3, 1}));

void ExpectCell(const PixelBuffer& p, int left, int top, int s, const char* rows[8]) {
  for (int y = 0; y < 8 * s; ++y)
    for (int x = 0; x < 8 * s; ++x)
      ASSERT_EQ(p.At(left + x, top + y), rows[y / s][x / s] == '#' ? kWhite : kBlack)
          << "cell at " << left << "," << top << " pixel " << x << "," << y;
}

const char* kBlank[8] = {"........", "........", "........", "........",
                         "........", "........", "........", "........"};
const char* kSolid[8] = {"########", "########", "########", "########",
                         "########", "########", "########", "########"};
const char* kLetterA[8] = {"........", "...##...", "..####..", ".##..##.",
                           ".##..##.", ".######.", ".##..##.", "........"};
const char* kLetterAInverse[8] = {"########", "###..###", "##....##", "#..##..#",
                                  "#..##..#", "#......#", "#..##..#", "########"};

class HiResPicture : public ::testing::TestWithParam<int> {
 protected:
  FreshEditor editor;
  PixelBuffer picture;
};

TEST_P(HiResPicture, BlankAndLetterAInBothHalves) {
  const int s = GetParam() + 1;
  DrawExportImage(picture, GetParam());
  ExpectCell(picture, 0, 0, s, kBlank);
  ExpectCell(picture, 0, 32 * s, s, kSolid);
  ExpectCell(picture, 8 * s, 8 * s, s, kLetterA);          // code 33: column 1, row 1
  ExpectCell(picture, 8 * s, 40 * s, s, kLetterAInverse);
}

INSTANTIATE_TEST_SUITE_P(X1AndX4, HiResPicture, ::testing::Values(0, 3));

// Row 0 of character 5 holds the pairs 00 01 10 11.
class GfxPicture : public ::testing::TestWithParam<int> {
 protected:
  FreshEditor editor;
  PixelBuffer picture;
  void SetUp() override {
    GfxMode = 1;
    for (int x = 0; x < 8; ++x) FontBank[CurrentFont][5][x][0] = (0x1B >> (7 - x)) & 1;
    DrawExportImage(picture, GetParam());
  }
};

TEST_P(GfxPicture, PairsAreTwoPixelsWideAndElevenTurnsPf3BelowOnly) {
  const int s = GetParam() + 1;
  const int left = 5 * 8 * s;
  const int upper[4] = {kBak, kPf0, kPf1, kPf2};
  const int lower[4] = {kBak, kPf0, kPf1, kPf3};
  for (int pair = 0; pair < 4; ++pair)
    for (int dy = 0; dy < s; ++dy)
      for (int dx = 0; dx < 2 * s; ++dx) {
        const int x = left + 2 * s * pair + dx;
        EXPECT_EQ(picture.At(x, dy), DisplayPixel(upper[pair])) << pair;
        EXPECT_EQ(picture.At(x, 32 * s + dy), DisplayPixel(lower[pair])) << pair;
      }
}

INSTANTIATE_TEST_SUITE_P(X1AndX4, GfxPicture, ::testing::Values(0, 3));

TEST(ExportPicture, UsesTheCurrentFontAndColours) {
  FreshEditor editor;
  CurrentFont = 3;
  FontBank[3][0][0][0] = 1;
  DisplayColors[kLum] = ColorRef(10, 20, 30);
  DisplayColors[kBak] = ColorRef(40, 50, 60);
  PixelBuffer picture;
  DrawExportImage(picture, 0);
  EXPECT_EQ(picture.At(0, 0), MakePixel(10, 20, 30));
  EXPECT_EQ(picture.At(1, 0), MakePixel(40, 50, 60));
  EXPECT_EQ(picture.At(8, 8), MakePixel(40, 50, 60)) << "font 3 has no letter A";
  EXPECT_EQ(picture.At(0, 32), MakePixel(40, 50, 60));
  EXPECT_EQ(picture.At(1, 32), MakePixel(10, 20, 30));
}

TEST(ExportPicture, ScaleOutsideTheListLeavesTheCanvasAlone) {
  FreshEditor editor;
  PixelBuffer picture(5, 5, kWhite);
  DrawExportImage(picture, 4);
  DrawExportImage(picture, -1);
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.At(4, 4), kWhite);
}

TEST(ExportPicture, ShrinksWhenTheScaleGoesDown) {
  FreshEditor editor;
  PixelBuffer picture;
  DrawExportImage(picture, 3);
  DrawExportImage(picture, 1);
  EXPECT_EQ(picture.Width(), 512);
  EXPECT_EQ(picture.Height(), 128);
}

}  // namespace
