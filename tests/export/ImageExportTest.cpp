/*
 * Draws the character picture of a font and checks it against rules worked out here on their own:
 * a pixel's coordinates give the character, the bit and the half it lies in, and from those the
 * colour. The parameterised fixtures share a start-up document and a canvas, and any edit to the
 * document must come before Draw to show in the picture. Hand-drawn cells and a hand-set byte back
 * up the computed rules, so that an error in the rules would not go unnoticed. The last tests
 * cover another font and palette, scale indices outside the list and a canvas that is used again.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/Document.h"
#include "export/ImageExport.h"

namespace {

const Pixel kBlack = MakePixel(0, 0, 0);
const Pixel kWhite = MakePixel(255, 255, 255);
const Colors kStartColors;

Pixel DisplayPixel(int colorIndex) { return kStartColors.DisplayPixel(colorIndex); }

// Whether the pixel of the built-in font is set, from its bytes.
bool FontBit(int c, int x, int y) { return (DefaultFont[8 * c + y] >> (7 - x)) & 1; }

// The colour a picture pixel must have by the drawing rules, at scale s.
Pixel Expected(int px, int py, int s, bool gfx) {
  const int cell = 8 * s;
  // The picture has four rows of 32 characters as they are, then the same four rows inverse; the
  // second half starts at 32 * s.
  const bool inverse = py >= 32 * s;
  // The remainder folds the inverse half onto the upper one. At scale 1 both (8, 8) and (8, 40)
  // give 1 + 32 * 1 = 33.
  const int c = px / cell + 32 * ((py % (32 * s)) / cell);
  // Dividing after the remainder gives all s by s picture pixels of one font pixel the same x and
  // y. At scale 4, px 45 is 13 into its cell, so x is 3.
  const int x = px % cell / s, y = py % cell / s;
  // The inequality works as an exclusive or: the inverse half swaps the two colours.
  if (!gfx) return DisplayPixel(FontBit(c, x, y) != inverse ? kLum : kBak);
  // Clearing and setting the low bit of x finds both halves of its pair, so x 4 and x 5 both read
  // bits 4 and 5 and get one colour.
  const int pair = 2 * FontBit(c, x & ~1, y) + FontBit(c, x | 1, y);
  // Here inverse leaves the bits as they are and changes only the register for pair 11.
  const int registers[4] = {kBak, kPf0, kPf1, inverse ? kPf3 : kPf2};
  return DisplayPixel(registers[pair]);
}

// What the editor starts with: the built-in font in font 1, the start colours.
class StartUpFont {
 protected:
  Document doc = Document::StartUp();
  PixelBuffer picture;
  void Draw(bool gfx, int scaleIndex) {
    DrawExportImage(picture, doc.FontBank[1], doc.colors, gfx, scaleIndex);
  }
};

struct DrawCase {
  int scaleIndex;
  bool gfx;
};

class DrawPicture : public StartUpFont, public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawPicture, EveryPixelFollowsTheRules) {
  Draw(GetParam().gfx, GetParam().scaleIndex);
  const int s = GetParam().scaleIndex + 1;
  // The size is asserted first because the loops take their bounds from the canvas; an empty one
  // would otherwise pass with nothing compared.
  ASSERT_EQ(picture.Width(), 256 * s);
  ASSERT_EQ(picture.Height(), 64 * s);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      ASSERT_EQ(picture.At(x, y), Expected(x, y, s, GetParam().gfx))
          << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(ScalesAndModes, DrawPicture,
                         ::testing::Values(DrawCase{0, false}, DrawCase{1, false},
                                           DrawCase{2, false}, DrawCase{3, false},
                                           DrawCase{0, true}, DrawCase{3, true}));

// An ASSERT in a helper leaves only the helper, so after a bad cell the calling test goes on to
// its next one.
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

class HiResPicture : public StartUpFont, public ::testing::TestWithParam<int> {};

TEST_P(HiResPicture, BlankAndLetterAInBothHalves) {
  const int s = GetParam() + 1;
  Draw(false, GetParam());
  ExpectCell(picture, 0, 0, s, kBlank);
  // Character 0 is blank, so its inverse cell has every pixel lit.
  ExpectCell(picture, 0, 32 * s, s, kSolid);
  ExpectCell(picture, 8 * s, 8 * s, s, kLetterA);          // code 33: column 1, row 1
  ExpectCell(picture, 8 * s, 40 * s, s, kLetterAInverse);
}

INSTANTIATE_TEST_SUITE_P(X1AndX4, HiResPicture, ::testing::Values(0, 3));

// Row 0 of character 5 holds the pairs 00 01 10 11.
class GfxPicture : public StartUpFont, public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // 0x1B is binary 00011011: the four pair values in rising order, so that the pair number also
    // tells its position in the cell.
    doc.FontBank[1][5].rows[0] = 0x1B;
    Draw(true, GetParam());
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
        // A pair covers 2 * s picture pixels. At scale 4 the cell starts at 160 and pair 2 covers
        // 176 to 183.
        const int x = left + 2 * s * pair + dx;
        EXPECT_EQ(picture.At(x, dy), DisplayPixel(upper[pair])) << pair;
        EXPECT_EQ(picture.At(x, 32 * s + dy), DisplayPixel(lower[pair])) << pair;
      }
}

INSTANTIATE_TEST_SUITE_P(X1AndX4, GfxPicture, ::testing::Values(0, 3));

TEST(ExportPicture, UsesTheGivenFontAndColours) {
  Document doc = Document::StartUp();
  // One set pixel in the corner of font 3 is enough to see both colours side by side, and swapped
  // 32 lines further down.
  doc.FontBank[3][0].Set(0, 0, true);
  doc.colors.DisplayColors[kLum] = ColorRef(10, 20, 30);
  doc.colors.DisplayColors[kBak] = ColorRef(40, 50, 60);
  PixelBuffer picture;
  DrawExportImage(picture, doc.FontBank[3], doc.colors, false, 0);
  EXPECT_EQ(picture.At(0, 0), MakePixel(10, 20, 30));
  EXPECT_EQ(picture.At(1, 0), MakePixel(40, 50, 60));
  EXPECT_EQ(picture.At(8, 8), MakePixel(40, 50, 60)) << "font 3 has no letter A";
  EXPECT_EQ(picture.At(0, 32), MakePixel(40, 50, 60));
  EXPECT_EQ(picture.At(1, 32), MakePixel(10, 20, 30));
}

TEST(ExportPicture, ScaleOutsideTheListLeavesTheCanvasAlone) {
  const Document doc = Document::StartUp();
  // No export is 5 by 5, so a resize would show in the width and a repaint in the corner pixel.
  PixelBuffer picture(5, 5, kWhite);
  for (bool gfx : {false, true}) {
    DrawExportImage(picture, doc.FontBank[1], doc.colors, gfx, 4);
    DrawExportImage(picture, doc.FontBank[1], doc.colors, gfx, -1);
  }
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.At(4, 4), kWhite);
}

TEST(ExportPicture, ShrinksWhenTheScaleGoesDown) {
  const Document doc = Document::StartUp();
  PixelBuffer picture;
  // The same canvas goes from 1024 by 256 to 512 by 128; a canvas that only ever grew would fail
  // here.
  DrawExportImage(picture, doc.FontBank[1], doc.colors, false, 3);
  DrawExportImage(picture, doc.FontBank[1], doc.colors, false, 1);
  EXPECT_EQ(picture.Width(), 512);
  EXPECT_EQ(picture.Height(), 128);
}

}  // namespace
