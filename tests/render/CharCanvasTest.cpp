/*
 * Checks the character canvas point by point: plain hi-res and GFX colours, the grey dots, and
 * what Mask mode lets through from the next font. Each test changes the document or session first,
 * then calls Paint and reads pixels back. MaskTest adds glyphs in fonts 8 to 10 to the shared
 * set-up. The last test goes through RepaintAll instead and compares whole canvases between
 * display modes.
 */
#include <gtest/gtest.h>

#include "CanvasCompare.h"
#include "app/core/Repaint.h"
#include "render/Canvases.h"
#include "support/ScriptedUi.h"

namespace {

constexpr Pixel kDot = MakePixel(64, 64, 64);
constexpr Pixel kCross = MakePixel(170, 170, 170);

class CharCanvasTest : public ::testing::Test {
 protected:
  // A BAK that is neither black nor grey, so a point painted in it cannot pass for kBlack or kDot.
  void SetUp() override { doc.colors.DisplayColors[kBak] = ColorRef(10, 20, 200); }

  void Paint() { PaintCharCanvas(doc, session, editor.ed.CanvasBuffer(Canvas::CharCanvas)); }
  Pixel CharPixel(int x, int y) { return editor.ed.CanvasBuffer(Canvas::CharCanvas).At(x, y); }
  // Sets row y of a character from its Atari byte.
  void SetRow(int font, int code, int y, int bits) { doc.FontBank[font][code].rows[y] = uint8_t(bits); }
  // The leading :: reaches the free function, which the member of the same name hides.
  Pixel Lum() const { return ::Lum(doc.colors); }
  Pixel Bak() const { return ::Bak(doc.colors); }
  Pixel Pf(int n) const { return ::Pf(doc.colors, n); }

  // Must stay ahead of doc and session, which are references into it and are bound in order of
  // declaration.
  FreshEditor editor;
  Document& doc = editor.doc;
  Session& session = editor.session;
};

TEST_F(CharCanvasTest, StartsBlackWithDotsBelowTheTopEdge) {
  Paint();
  for (int y = 0; y < kCharCanvasSize; ++y)
    for (int x = 0; x < kCharCanvasSize; ++x) {
      const bool dot = x % 30 == 0 && y % 30 == 0 && y > 0;
      ASSERT_EQ(CharPixel(x, y), dot ? kDot : kBlack) << x << "," << y;
    }
}

TEST_F(CharCanvasTest, HiresCharacterInLumAndBakWithDotsOver) {
  session.CurrentChar = 1;  // "!": pixels 3 and 4 of rows 1..4 and 6
  Paint();
  // A character pixel is a block of 30 by 30: (95, 35) lies in pixel 3 of row 1, which is set, and
  // (150, 185) opens pixel 5 of row 6, which is clear. (90, 30) shows a dot over a set pixel;
  // (210, 0) has none, being on the top edge.
  struct { int x, y; Pixel expected; } points[] = {
      {95, 35, Lum()},  {125, 185, Lum()}, {119, 59, Lum()}, {150, 185, Bak()},
      {5, 5, Bak()},    {0, 0, Bak()},     {239, 239, Bak()}, {90, 30, kDot},
      {120, 180, kDot}, {0, 210, kDot},    {210, 0, Bak()},
  };
  for (const auto& p : points) EXPECT_EQ(CharPixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST_F(CharCanvasTest, GfxPairsTakeTheirColoursAndElevenIsPf2) {
  session.GfxMode = true;
  // The pairs are 00, 01, 10, 11 from the left, each 60 canvas pixels wide, so x = 60 and x = 119
  // are the two ends of the PF0 pair.
  SetRow(1, 50, 0, 0b00011011);
  session.CurrentChar = 50;
  Paint();
  struct { int x; Pixel expected; } points[] = {
      {5, Bak()}, {59, Bak()}, {60, Pf(0)}, {119, Pf(0)}, {120, Pf(1)}, {179, Pf(1)},
      {180, Pf(2)}, {239, Pf(2)},
  };
  for (const auto& p : points) EXPECT_EQ(CharPixel(p.x, 15), p.expected) << p.x;
}

// Font 8 row 0 is all BAK, its row 1 pair 0 is 11; font 9 row 0 is 01 10 11 00.
class MaskTest : public CharCanvasTest {
 protected:
  void SetUp() override {
    CharCanvasTest::SetUp();
    session.GfxMode = true;
    session.Display = DisplayMode::Mask;
    session.CurrentChar = 65;
    for (int f = 8; f <= 10; ++f)
      for (int y = 0; y < 8; ++y) SetRow(f, 65, y, 0);
    SetRow(9, 65, 0, 0b01101100);
    SetRow(8, 65, 1, 0b11000000);
    SetRow(9, 65, 1, 0b01000000);
    SetRow(10, 65, 0, 0b11111111);
  }
  // The order matters: the next font's colour goes over black first, then BAK over that result.
  Pixel SeenThrough(Pixel c) const { return BlendPixel(BlendPixel(kBlack, c, 170), Bak(), 17); }
};

TEST_F(MaskTest, NextFontShowsThroughWhereTheCharacterIsBak) {
  session.CurrentFont = 8;
  Paint();
  // Pairs are 60 by 30, so (90, 5) is pair 1 of row 0, 10 in font 9, hence PF1. (30, 15) is the
  // centre of pair 0, where the X replaces the colour below it before BAK is blended in. Row 1
  // starts at y = 30.
  struct { const char* what; int x, y; Pixel expected; } points[] = {
      {"PF0 seen through", 30, 5, SeenThrough(Pf(0))},
      {"PF1 seen through", 90, 5, SeenThrough(Pf(1))},
      {"PF2 seen through", 150, 5, SeenThrough(Pf(2))},
      {"BAK seen through", 200, 25, SeenThrough(Bak())},
      {"the X over a coloured mask pair", 30, 15, BlendPixel(kCross, Bak(), 17)},
      {"the X starts in the corner", 0, 0, BlendPixel(kCross, Bak(), 17)},
      {"the current pair is opaque", 30, 40, Pf(2)},
      {"even over the X", 30, 45, Pf(2)},
      {"BAK over BAK", 100, 100, SeenThrough(Bak())},
      {"dots come last", 30, 30, kDot},
  };
  for (const auto& p : points) EXPECT_EQ(CharPixel(p.x, p.y), p.expected) << p.what;
}

TEST_F(MaskTest, FontNineHasNoMaskLayer) {
  session.CurrentFont = 9;  // font 10 is coloured in row 0 but must not show
  SetRow(9, 65, 0, 0);
  SetRow(9, 65, 1, 0);
  Paint();
  // Black under BAK with neither a next font's colour nor an X: the whole canvas but for its dots.
  const Pixel clear = BlendPixel(kBlack, Bak(), 17);
  for (int y = 0; y < kCharCanvasSize; ++y)
    for (int x = 0; x < kCharCanvasSize; ++x) {
      const bool dot = x % 30 == 0 && y % 30 == 0 && y > 0;
      ASSERT_EQ(CharPixel(x, y), dot ? kDot : clear) << x << "," << y;
    }
}

TEST_F(CharCanvasTest, DisplayModeHasNoEffectInHires) {
  session.CurrentChar = 33;
  doc.FontBank[2][33].Set(1, 1, true);
  doc.SetTable[1][3] = 33;
  Editor& ed = editor.ed;
  for (int font : {1, 8}) {
    session.CurrentFont = font;
    session.Display = DisplayMode::Normal;
    RepaintAll(ed);
    // Held by value, because the second RepaintAll paints into the same canvas buffers.
    const PixelBuffer editorNormal = ed.CanvasBuffer(Canvas::CharCanvas);
    const PixelBuffer setNormal = ed.CanvasBuffer(Canvas::SetCanvas);
    session.Display = DisplayMode::Mask;
    RepaintAll(ed);
    EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::CharCanvas), editorNormal), "") << font;
    EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::SetCanvas), setNormal), "") << font;
  }
}

}  // namespace
