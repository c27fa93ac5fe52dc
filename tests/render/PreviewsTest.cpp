#include <gtest/gtest.h>

#include "LiteralPainting.h"
#include "app/State.h"
#include "color/Colors.h"
#include "render/Canvases.h"
#include "support/ScriptedUi.h"

namespace {

constexpr Pixel kEmptyCell = MakePixel(64, 64, 64);
constexpr Pixel kThumbLine = MakePixel(80, 80, 80);

Pixel Thumb(int x, int y) { return CanvasBuffer(Canvas::SetThumb).At(x, y); }
Pixel Preview(int x, int y) { return CanvasBuffer(Canvas::CharPreview).At(x, y); }

bool ExclamationPixel(int x, int y) { return (x == 3 || x == 4) && y >= 1 && y <= 6 && y != 5; }

class PreviewsTest : public ::testing::Test {
 protected:
  FreshEditor editor;
};

TEST_F(PreviewsTest, EmptySetThumbnailIsGreySquaresBetweenLines) {
  PaintSetThumb();
  for (int y = 0; y < kThumbSize; ++y)
    for (int x = 0; x < kThumbSize; ++x) {
      const bool line = (x % 16 == 0 && x > 0) || (y % 16 == 0 && y > 0);
      ASSERT_EQ(Thumb(x, y), line ? kThumbLine : kEmptyCell) << x << "," << y;
    }
}

TEST_F(PreviewsTest, ThumbnailDrawsCellsAtTwoPixelsPerPixel) {
  SetTable[1][0] = 1;
  SetTable[1][7] = 1;
  PaintSetThumb();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const Pixel expected = ExclamationPixel(x, y) ? Lum() : Bak();
      ASSERT_EQ(Thumb(2 * x + 1, 2 * y + 1), expected) << x << "," << y;
      ASSERT_EQ(Thumb(32 + 2 * x + 1, 16 + 2 * y + 1), expected) << x << "," << y;
    }
  EXPECT_EQ(Thumb(0, 0), Bak());
  EXPECT_EQ(Thumb(16, 3), kThumbLine);
  EXPECT_EQ(Thumb(20, 3), kEmptyCell);
}

TEST_F(PreviewsTest, PreviewShowsThePickedCharacterAfterStartUp) {
  CurrentChar = 33;
  PaintCharPreview();
  for (int y = 0; y < kPreviewSize; ++y)
    for (int x = 0; x < kPreviewSize; ++x)
      ASSERT_EQ(Preview(x, y), ExclamationPixel(x / 8, y / 8) ? Lum() : Bak()) << x << "," << y;
}

// Only the strip's inverse half shows PF3, whatever the mode.
TEST_F(PreviewsTest, NoPf3OutsideTheStripsInverseHalf) {
  GfxMode = 1;
  DisplayColors[kPf3] = ColorRef(1, 2, 3);
  for (int c = 0; c < kCharCount; ++c)
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) FontBank[1][c][x][y] = FontBank[2][c][x][y] = 1;
  for (int n = 0; n < kSetCells; ++n) SetTable[1][n] = n;
  CurrentChar = 7;
  PickedChar = 9;
  for (int displayMode : {1, 2}) {
    DisplayMode = displayMode;
    RepaintAll();
    for (Canvas c : {Canvas::SetThumb, Canvas::SetCanvas, Canvas::CharCanvas, Canvas::CharPreview}) {
      const PixelBuffer& b = CanvasBuffer(c);
      for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
          ASSERT_NE(b.At(x, y), Pf(3)) << "canvas " << int(c) << " at " << x << "," << y;
    }
    EXPECT_EQ(Preview(5, 5), Pf(2));
    EXPECT_EQ(CanvasBuffer(Canvas::FontStrip).At(5, 5), Pf(2));
    EXPECT_EQ(CanvasBuffer(Canvas::FontStrip).At(5, 73), Pf(3));
  }
}

}  // namespace
