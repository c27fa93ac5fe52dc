/*
 * Checks that the six colour swatches and the two button indicators show the document's display
 * colours. Tests change colours or button choices directly in the editor's data, call the repaint
 * function by hand, and then read the canvas buffers and the backgrounds recorded by the scripted
 * UI. Nothing repaints on a plain assignment, so the call has to come after the change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/core/Repaint.h"
#include "color/Colors.h"
#include "support/ScriptedUi.h"

namespace {

// A marker that differs from the six default colours, so an indicator left alone can be told from
// a painted one.
constexpr Pixel kUntouched = MakePixel(1, 2, 3);

// Relies on the swatch canvases being consecutive in index order, so 1 is LumSwatch and 6 is
// Pf3Swatch.
Canvas SwatchOf(int index) { return Canvas(int(Canvas::LumSwatch) + index - 1); }

class SwatchesTest : public ::testing::Test {
 protected:
  FreshEditor editor;

  // Compares the whole canvas, so a border or an unpainted edge fails too.
  bool Filled(Canvas c, Pixel color) {
    const PixelBuffer& b = editor.ed.CanvasBuffer(c);
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        if (b.At(x, y) != color) return false;
    return true;
  }
  Pixel Display(int index) const { return editor.doc.colors.DisplayPixel(index); }
};

TEST_F(SwatchesTest, StartUpShowsTheSixDefaultColours) {
  const Pixel defaults[] = {MakePixel(255, 255, 255), MakePixel(0, 0, 0),      MakePixel(194, 119, 31),
                            MakePixel(71, 183, 27),   MakePixel(44, 119, 207), MakePixel(149, 20, 123)};
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Filled(SwatchOf(k), defaults[k - 1])) << k;
  EXPECT_EQ(editor.ui.backgrounds[Gadget::LeftIndicator], defaults[0]);
  EXPECT_EQ(editor.ui.backgrounds[Gadget::RightIndicator], defaults[1]);
}

TEST_F(SwatchesTest, ChangedColoursShowInTheirSwatchesInOrder) {
  for (int k = 1; k <= 6; ++k) editor.doc.colors.DisplayColors[k] = ColorRef(10 * k, 0, 255 - k);
  editor.ui.painted.clear();
  PaintAllSwatches(editor.ed);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Filled(SwatchOf(k), Display(k))) << k;
  const std::vector<Canvas> order = {Canvas::LumSwatch, Canvas::BakSwatch, Canvas::Pf0Swatch,
                                     Canvas::Pf1Swatch, Canvas::Pf2Swatch, Canvas::Pf3Swatch};
  // Comparing the whole list fixes the order and also that each swatch is painted exactly once.
  EXPECT_EQ(editor.ui.painted, order);
}

TEST_F(SwatchesTest, EachSwatchShowsOnlyItsOwnColour) {
  editor.doc.colors.DisplayColors[kPf1] = ColorRefOfPixel(kUntouched);
  PaintAllSwatches(editor.ed);
  EXPECT_TRUE(Filled(SwatchOf(kPf1), kUntouched));
  for (int k : {kLum, kBak, kPf0, kPf2, kPf3}) EXPECT_TRUE(Filled(SwatchOf(k), Display(k))) << k;
}

TEST_F(SwatchesTest, IndicatorsShowOnlyDrawingColours) {
  editor.doc.colors.DisplayColors[kPf3] = ColorRef(1, 1, 1);
  // Indices 1 to 5 can be drawn with and are shown. PF3 at 6, and 0, 7 and -1, must leave the old
  // background, and one button's bad index must not stop the other's update.
  struct Case { int left, right; bool leftShown, rightShown; } cases[] = {
      {1, 2, true, true}, {3, 5, true, true}, {4, 4, true, true},
      {6, 2, false, true}, {0, 7, false, false}, {2, -1, true, false},
  };
  for (const Case& c : cases) {
    editor.ui.backgrounds[Gadget::LeftIndicator] = kUntouched;
    editor.ui.backgrounds[Gadget::RightIndicator] = kUntouched;
    editor.session.LeftColor = c.left;
    editor.session.RightColor = c.right;
    UpdateButtonIndicators(editor.ed);
    // Display runs only for a shown index, so 0, 7 and -1 are not used to look up a colour.
    EXPECT_EQ(editor.ui.backgrounds[Gadget::LeftIndicator],
              c.leftShown ? Display(c.left) : kUntouched) << c.left;
    EXPECT_EQ(editor.ui.backgrounds[Gadget::RightIndicator],
              c.rightShown ? Display(c.right) : kUntouched) << c.right;
  }
}

TEST_F(SwatchesTest, FirstSwitchToGfxShowsPf0AndBak) {
  // The buttons go from LUM and BAK to the saved pair, PF0 and BAK, so the left indicator changes
  // and the right one stays black.
  SwitchButtonColors(editor.session, true);
  editor.session.GfxMode = true;
  UpdateButtonIndicators(editor.ed);
  EXPECT_EQ(editor.ui.backgrounds[Gadget::LeftIndicator], MakePixel(194, 119, 31));
  EXPECT_EQ(editor.ui.backgrounds[Gadget::RightIndicator], MakePixel(0, 0, 0));
}

}  // namespace
