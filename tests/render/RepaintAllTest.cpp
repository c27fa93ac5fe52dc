#include <gtest/gtest.h>

#include <vector>

#include "app/State.h"
#include "color/Colors.h"
#include "render/Canvases.h"
#include "support/Invariants.h"
#include "support/ScriptedUi.h"

namespace {

class RepaintAllTest : public ::testing::Test {
 protected:
  FreshEditor editor;
};

TEST_F(RepaintAllTest, PaintsEveryCanvasInOrderAndTheIndicators) {
  editor.ui.painted.clear();
  editor.ui.backgrounds.clear();
  RepaintAll();
  const std::vector<Canvas> order = {Canvas::FontStrip, Canvas::SetThumb, Canvas::SetCanvas,
                                     Canvas::CharCanvas, Canvas::CharPreview};
  EXPECT_EQ(editor.ui.painted, order);
  EXPECT_EQ(editor.ui.backgrounds[Gadget::LeftIndicator], MakePixel(255, 255, 255));
  EXPECT_EQ(editor.ui.backgrounds[Gadget::RightIndicator], MakePixel(0, 0, 0));
}

TEST_F(RepaintAllTest, PaintsTheViewMapLastWhileTheViewEditorIsOpen) {
  ViewEditorOpen = 1;
  editor.ui.painted.clear();
  RepaintAll();
  ASSERT_EQ(editor.ui.painted.size(), 6u);
  EXPECT_EQ(editor.ui.painted.back(), Canvas::ViewMap);
}

TEST_F(RepaintAllTest, StartUpPicturesHoldOnlyDisplayColoursAndGreys) {
  EXPECT_EQ(CheckCanvasColors(), "");
  GfxMode = 1;
  SetTable[1][3] = 1;
  CurrentChar = 1;
  RepaintAll();
  EXPECT_EQ(CheckCanvasColors(), "");
}

}  // namespace
