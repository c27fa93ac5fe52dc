#include <gtest/gtest.h>

#include "app/State.h"
#include "color/Colors.h"
#include "color/Swatches.h"
#include "render/Canvases.h"
#include "support/ScriptedUi.h"

namespace {

constexpr Pixel kUntouched = MakePixel(1, 2, 3);

Canvas SwatchOf(int index) { return Canvas(int(Canvas::LumSwatch) + index - 1); }

bool Filled(Canvas c, Pixel color) {
  const PixelBuffer& b = CanvasBuffer(c);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.At(x, y) != color) return false;
  return true;
}

class SwatchesTest : public ::testing::Test {
 protected:
  FreshEditor editor;
};

TEST_F(SwatchesTest, StartUpShowsTheSixDefaultColours) {
  const Pixel defaults[] = {MakePixel(255, 255, 255), MakePixel(0, 0, 0),      MakePixel(194, 119, 31),
                            MakePixel(71, 183, 27),   MakePixel(44, 119, 207), MakePixel(149, 20, 123)};
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Filled(SwatchOf(k), defaults[k - 1])) << k;
  EXPECT_EQ(editor.ui.backgrounds[Gadget::LeftIndicator], defaults[0]);
  EXPECT_EQ(editor.ui.backgrounds[Gadget::RightIndicator], defaults[1]);
}

TEST_F(SwatchesTest, ChangedColoursShowInTheirSwatchesInOrder) {
  for (int k = 1; k <= 6; ++k) DisplayColors[k] = ColorRef(10 * k, 0, 255 - k);
  editor.ui.painted.clear();
  PaintAllSwatches();
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Filled(SwatchOf(k), DisplayPixel(k))) << k;
  const std::vector<Canvas> order = {Canvas::LumSwatch, Canvas::BakSwatch, Canvas::Pf0Swatch,
                                     Canvas::Pf1Swatch, Canvas::Pf2Swatch, Canvas::Pf3Swatch};
  EXPECT_EQ(editor.ui.painted, order);
}

TEST_F(SwatchesTest, PaintSwatchOutOfRangeTouchesNothing) {
  for (int index : {0, 7, -1}) PaintSwatch(index, kUntouched);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Filled(SwatchOf(k), DisplayPixel(k))) << k;
  PaintSwatch(4, kUntouched);
  EXPECT_TRUE(Filled(SwatchOf(4), kUntouched));
}

TEST_F(SwatchesTest, IndicatorsShowOnlyDrawingColours) {
  DisplayColors[kPf3] = ColorRef(1, 1, 1);
  struct Case { int left, right; bool leftShown, rightShown; } cases[] = {
      {1, 2, true, true}, {3, 5, true, true}, {4, 4, true, true},
      {6, 2, false, true}, {0, 7, false, false}, {2, -1, true, false},
  };
  for (const Case& c : cases) {
    editor.ui.backgrounds[Gadget::LeftIndicator] = kUntouched;
    editor.ui.backgrounds[Gadget::RightIndicator] = kUntouched;
    LeftColor = c.left;
    RightColor = c.right;
    UpdateButtonIndicators();
    EXPECT_EQ(editor.ui.backgrounds[Gadget::LeftIndicator],
              c.leftShown ? DisplayPixel(c.left) : kUntouched) << c.left;
    EXPECT_EQ(editor.ui.backgrounds[Gadget::RightIndicator],
              c.rightShown ? DisplayPixel(c.right) : kUntouched) << c.right;
  }
}

TEST_F(SwatchesTest, FirstSwitchToGfxShowsPf0AndBak) {
  SwitchButtonColors(1);
  GfxMode = 1;
  UpdateButtonIndicators();
  EXPECT_EQ(editor.ui.backgrounds[Gadget::LeftIndicator], MakePixel(194, 119, 31));
  EXPECT_EQ(editor.ui.backgrounds[Gadget::RightIndicator], MakePixel(0, 0, 0));
}

}  // namespace
