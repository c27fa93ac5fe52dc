/*
 * Checks the font strip, where 32 characters a row fill four rows and their inverse copies the
 * four below. Cells repeat every 17 pixels, and grid lines run over their edges. The tests paint
 * once, then compare either fixed points or, through CharacterPixel, each pixel of each character
 * in both blocks.
 */
#include <gtest/gtest.h>

#include "CanvasCompare.h"
#include "render/Canvases.h"

namespace {

constexpr Pixel kGridLine = MakePixel(48, 48, 48);

class FontStripTest : public ::testing::Test {
 protected:
  void Paint() { PaintFontStrip(doc, session, strip); }
  Pixel StripPixel(int x, int y) const { return strip.At(x, y); }
  // The lower right screen pixel of character pixel (x, y) of code c, which no
  // grid line covers; inverse for the lower block.
  Pixel CharacterPixel(int c, int x, int y, bool inverse) const {
    // Code 33 is column 1, row 1, so its pixel (2, 3) is read at (22, 24). The + 1 skips the
    // cell's first row and column, where the grey line may lie.
    const int col = c % 32, row = c / 32 + (inverse ? 4 : 0);
    return StripPixel(17 * col + 2 * x + 1, 17 * row + 2 * y + 1);
  }
  Pixel Lum() const { return ::Lum(doc.colors); }
  Pixel Bak() const { return ::Bak(doc.colors); }
  Pixel Pf(int n) const { return ::Pf(doc.colors, n); }

  Document doc = Document::StartUp();
  Session session;
  PixelBuffer strip{kStripWidth, kStripHeight};
};

TEST_F(FontStripTest, SpaceIsASolidLumSquareInTheInverseBlock) {
  Paint();
  // The inverse block starts at 4 * 17 = 68, and that row is grey. The cell's black edges are x =
  // 16 and y = 84, which leaves 69 to 83 for LUM.
  for (int y = 69; y <= 83; ++y)
    for (int x = 0; x <= 15; ++x) ASSERT_EQ(StripPixel(x, y), Lum()) << x << "," << y;
  for (int x = 0; x <= 15; ++x) EXPECT_EQ(StripPixel(x, 68), kGridLine) << x;
  for (int y = 69; y <= 83; ++y) EXPECT_EQ(StripPixel(16, y), kBlack) << y;
  for (int x = 0; x <= 16; ++x) EXPECT_EQ(StripPixel(x, 84), kBlack) << x;
  EXPECT_EQ(StripPixel(5, 5), Bak());
}

TEST_F(FontStripTest, GridLinesCoverTheFirstRowAndColumnOfCells) {
  Paint();
  // Grey lies on multiples of 17 and black one pixel before, as at 16 and 33. The strip's own left
  // and top edges have no line, so (0, 0) is BAK.
  struct { int x, y; Pixel expected; } points[] = {
      {16, 5, kBlack},      {17, 5, kGridLine},  {5, 16, kBlack},      {5, 17, kGridLine},
      {17, 0, kGridLine},   {17, 134, kGridLine}, {527, 134, kGridLine}, {542, 17, kGridLine},
      {16, 16, kBlack},     {33, 33, kBlack},    {0, 0, Bak()},        {542, 0, Bak()},
  };
  for (const auto& p : points) EXPECT_EQ(StripPixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST_F(FontStripTest, HiresInverseBlockIsTheNegative) {
  Paint();
  for (int c = 0; c < kCharCount; ++c)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool set = doc.FontBank[1][c].At(x, y);
        ASSERT_EQ(CharacterPixel(c, x, y, false), set ? Lum() : Bak()) << c;
        ASSERT_EQ(CharacterPixel(c, x, y, true), set ? Bak() : Lum()) << c;
      }
}

// In GFX mode the copies differ only in pairs 11: PF2 above, PF3 below.
TEST_F(FontStripTest, GfxInverseBlockDrawsElevenInPf3Only) {
  session.GfxMode = true;
  // PF3 gets a colour of its own, so that finding it in the upper block can only mean a wrong pair
  // colour.
  doc.colors.DisplayColors[kPf3] = ColorRef(1, 2, 3);
  Paint();
  int elevens = 0;
  for (int c = 0; c < kCharCount; ++c)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const Pixel upper = CharacterPixel(c, x, y, false), lower = CharacterPixel(c, x, y, true);
        ASSERT_NE(upper, Pf(3));
        // PF2 in the upper copy stands for a pair 11; this holds only while no other colour in use
        // equals PF2.
        if (upper == Pf(2)) {
          ++elevens;
          ASSERT_EQ(lower, Pf(3)) << c;
        } else {
          ASSERT_EQ(lower, upper) << c;
        }
      }
  EXPECT_GT(elevens, 0);
  // Covers all of the upper block, with the grid lines and the pixels CharacterPixel does not
  // read.
  for (int y = 0; y < 68; ++y)
    for (int x = 0; x < kStripWidth; ++x) ASSERT_NE(StripPixel(x, y), Pf(3)) << x << "," << y;
}

}  // namespace
