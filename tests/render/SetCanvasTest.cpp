/*
 * Paints the set canvas straight from a document and a session, with no editor or UI around them,
 * and compares single pixels. A glyph pixel is 10 canvas pixels wide and a cell 80, so cell n
 * starts at 80 * (n % 5), 80 * (n / 5). Changes to the document or session show only after the
 * next Paint.
 */
#include <gtest/gtest.h>

#include "CanvasCompare.h"
#include "render/Canvases.h"

namespace {

constexpr Pixel kEmpty = MakePixel(48, 48, 48);
constexpr Pixel kDot = MakePixel(112, 112, 112);
constexpr Pixel kTileLine = MakePixel(64, 64, 64);

class SetCanvasTest : public ::testing::Test {
 protected:
  void Paint() { PaintSetCanvas(doc, session, canvas); }
  Pixel SetPixelAt(int x, int y) const { return canvas.At(x, y); }
  Pixel Lum() const { return ::Lum(doc.colors); }
  Pixel Bak() const { return ::Bak(doc.colors); }
  Pixel Pf(int n) const { return ::Pf(doc.colors, n); }

  Document doc = Document::StartUp();
  Session session;
  PixelBuffer canvas{kSetCanvasSize, kSetCanvasSize};
};

TEST_F(SetCanvasTest, EmptySetShowsGreyTilesWithDotsAndTileLines) {
  Paint();
  for (int y = 0; y < kSetCanvasSize; ++y)
    for (int x = 0; x < kSetCanvasSize; ++x) {
      Pixel expected = kEmpty;
      // Row 0 has no dots but column 0 has them. The tile lines are tested second because they win
      // where both fall, as at 80,80.
      if (x % 10 == 0 && y % 10 == 0 && y > 0) expected = kDot;
      if ((x % 80 == 0 && x > 0) || (y % 80 == 0 && y > 0)) expected = kTileLine;
      ASSERT_EQ(SetPixelAt(x, y), expected) << x << "," << y;
    }
}

TEST_F(SetCanvasTest, WithoutGridOnlyTheGreyTilesRemain) {
  session.EditorGrid = false;
  Paint();
  for (int y = 0; y < kSetCanvasSize; ++y)
    for (int x = 0; x < kSetCanvasSize; ++x) ASSERT_EQ(SetPixelAt(x, y), kEmpty) << x << "," << y;
}

TEST_F(SetCanvasTest, ACodeInTwoCellsIsDrawnInBoth) {
  session.EditorGrid = false;
  doc.SetTable[1][6] = 33;  // "A": row 2 is 0x3C
  // Cells 6 and 24 start at 80,80 and 320,320.
  doc.SetTable[1][24] = 33;
  Paint();
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x)
      ASSERT_EQ(SetPixelAt(80 + x, 80 + y), SetPixelAt(320 + x, 320 + y)) << x << "," << y;
  // 0x3C is 00111100: offset 25,25 is column 2 of row 2, which is set, and offset 15,25 is column
  // 1, which is clear.
  EXPECT_EQ(SetPixelAt(80 + 25, 80 + 25), Lum());
  EXPECT_EQ(SetPixelAt(80 + 15, 80 + 25), Bak());
  EXPECT_EQ(SetPixelAt(80 + 79, 80 + 79), Bak());
  EXPECT_EQ(SetPixelAt(79, 80), kEmpty);
}

TEST_F(SetCanvasTest, GfxElevenIsPf2AndTheGridGoesOver) {
  session.GfxMode = true;
  doc.colors.DisplayColors[kPf3] = ColorRef(1, 2, 3);
  // Row 0 is four pairs of 11, each 20 canvas pixels wide; the rows below are pairs of 00 and show
  // BAK.
  doc.FontBank[1][40] = Glyph{{0xFF, 0, 0, 0, 0, 0, 0, 0}};
  doc.SetTable[1][0] = 40;
  Paint();
  EXPECT_EQ(SetPixelAt(5, 5), Pf(2));
  EXPECT_EQ(SetPixelAt(75, 5), Pf(2));
  EXPECT_EQ(SetPixelAt(5, 15), Bak());
  EXPECT_EQ(SetPixelAt(10, 10), kDot);
  EXPECT_EQ(SetPixelAt(80, 5), kTileLine);
}

TEST_F(SetCanvasTest, ThePickedCellIsNotMarked) {
  doc.SetTable[1][12] = 33;
  Paint();
  // A copy, because the second Paint writes into the same canvas.
  const PixelBuffer before = canvas;
  session.CurrentCell = 12;
  Paint();
  EXPECT_EQ(FirstDifference(canvas, before), "");
}

}  // namespace
