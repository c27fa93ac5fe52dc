#include <gtest/gtest.h>

#include "LiteralPainting.h"
#include "app/State.h"
#include "color/Colors.h"
#include "render/Canvases.h"
#include "support/ScriptedUi.h"

namespace {

constexpr Pixel kEmpty = MakePixel(48, 48, 48);
constexpr Pixel kDot = MakePixel(112, 112, 112);
constexpr Pixel kTileLine = MakePixel(64, 64, 64);

Pixel SetPixelAt(int x, int y) { return CanvasBuffer(Canvas::SetCanvas).At(x, y); }

class SetCanvasTest : public ::testing::Test {
 protected:
  FreshEditor editor;
};

TEST_F(SetCanvasTest, EmptySetShowsGreyTilesWithDotsAndTileLines) {
  PaintSetCanvas();
  for (int y = 0; y < kSetCanvasSize; ++y)
    for (int x = 0; x < kSetCanvasSize; ++x) {
      Pixel expected = kEmpty;
      if (x % 10 == 0 && y % 10 == 0 && y > 0) expected = kDot;
      if ((x % 80 == 0 && x > 0) || (y % 80 == 0 && y > 0)) expected = kTileLine;
      ASSERT_EQ(SetPixelAt(x, y), expected) << x << "," << y;
    }
}

TEST_F(SetCanvasTest, WithoutGridOnlyTheGreyTilesRemain) {
  EditorGrid = 2;
  PaintSetCanvas();
  for (int y = 0; y < kSetCanvasSize; ++y)
    for (int x = 0; x < kSetCanvasSize; ++x) ASSERT_EQ(SetPixelAt(x, y), kEmpty) << x << "," << y;
}

TEST_F(SetCanvasTest, ACodeInTwoCellsIsDrawnInBoth) {
  EditorGrid = 2;
  SetTable[1][6] = 33;  // "A": row 2 is 0x3C
  SetTable[1][24] = 33;
  PaintSetCanvas();
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x)
      ASSERT_EQ(SetPixelAt(80 + x, 80 + y), SetPixelAt(320 + x, 320 + y)) << x << "," << y;
  EXPECT_EQ(SetPixelAt(80 + 25, 80 + 25), Lum());
  EXPECT_EQ(SetPixelAt(80 + 15, 80 + 25), Bak());
  EXPECT_EQ(SetPixelAt(80 + 79, 80 + 79), Bak());
  EXPECT_EQ(SetPixelAt(79, 80), kEmpty);
}

TEST_F(SetCanvasTest, GfxElevenIsPf2AndTheGridGoesOver) {
  GfxMode = 1;
  DisplayColors[kPf3] = ColorRef(1, 2, 3);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) FontBank[1][40][x][y] = y == 0;
  SetTable[1][0] = 40;
  PaintSetCanvas();
  EXPECT_EQ(SetPixelAt(5, 5), Pf(2));
  EXPECT_EQ(SetPixelAt(75, 5), Pf(2));
  EXPECT_EQ(SetPixelAt(5, 15), Bak());
  EXPECT_EQ(SetPixelAt(10, 10), kDot);
  EXPECT_EQ(SetPixelAt(80, 5), kTileLine);
}

TEST_F(SetCanvasTest, ThePickedCellIsNotMarked) {
  SetTable[1][12] = 33;
  PaintSetCanvas();
  const PixelBuffer before = CanvasBuffer(Canvas::SetCanvas);
  CurrentCell = 12;
  PaintSetCanvas();
  EXPECT_EQ(FirstDifference(CanvasBuffer(Canvas::SetCanvas), before), "");
}

}  // namespace
