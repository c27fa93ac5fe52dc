/*
 * Checks what RepaintAll paints, and in which order, from the list of canvases and the indicator
 * backgrounds that the scripted UI records. The last test looks at the pixels themselves through
 * CheckCanvasColors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/core/Repaint.h"
#include "support/Invariants.h"
#include "support/ScriptedUi.h"

namespace {

class RepaintAllTest : public ::testing::Test {
 protected:
  FreshEditor editor;
};

TEST_F(RepaintAllTest, PaintsEveryCanvasInOrderTheSwatchesAndTheIndicators) {
  // FreshEditor has already run StartUp, so whatever that recorded must go before the order is
  // compared.
  editor.ui.painted.clear();
  editor.ui.backgrounds.clear();
  RepaintAll(editor.ed);
  const std::vector<Canvas> order = {Canvas::FontStrip, Canvas::SetThumb, Canvas::AnimCanvas, Canvas::SetCanvas,
                                     Canvas::CharCanvas, Canvas::CharPreview, Canvas::LumSwatch,
                                     Canvas::BakSwatch,  Canvas::Pf0Swatch, Canvas::Pf1Swatch,
                                     Canvas::Pf2Swatch,  Canvas::Pf3Swatch};
  EXPECT_EQ(editor.ui.painted, order);
  EXPECT_EQ(editor.ui.backgrounds[Gadget::LeftIndicator], MakePixel(255, 255, 255));
  EXPECT_EQ(editor.ui.backgrounds[Gadget::RightIndicator], MakePixel(0, 0, 0));
}

TEST_F(RepaintAllTest, PaintsTheViewMapLastWhileTheViewEditorIsOpen) {
  editor.session.ViewEditorOpen = true;
  editor.ui.painted.clear();
  RepaintAll(editor.ed);
  // The twelve canvases of the usual repaint and the map. A wrong size must stop the test here, as
  // back() on an empty list is undefined.
  ASSERT_EQ(editor.ui.painted.size(), 13u);
  EXPECT_EQ(editor.ui.painted.back(), Canvas::ViewMap);
}

TEST_F(RepaintAllTest, StartUpPicturesHoldOnlyDisplayColoursAndGreys) {
  EXPECT_EQ(CheckCanvasColors(editor.ed), "");
  editor.session.GfxMode = true;
  editor.doc.SetTable[1][3] = 1;
  editor.session.CurrentChar = 1;
  RepaintAll(editor.ed);
  EXPECT_EQ(CheckCanvasColors(editor.ed), "");
}

}  // namespace
