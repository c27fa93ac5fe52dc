// Undo and redo in the running windows: the buttons follow the history, and
// Ctrl+Z / Ctrl+Y act from the main window and from the view editor alike.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "QtTestKit.h"

namespace {

// Both tests follow character 50 of font 1, which InvertR changes in a single undoable step.
class UndoWindowTest : public ShownMainWindow {
 protected:
  // Character 50 picked from the strip and inverted with its button.
  void InvertR() {
    // The strip has 32 cells to a row, 17 pixels apart after a 3 pixel margin. Character 50 is
    // column 18, row 1, so the click lands at 3 + 306 + 5 = 314 across and 3 + 17 + 5 = 25 down.
    QTest::mouseClick(Gadget_(Gadget::FontStrip), Qt::LeftButton, {},
                      QPoint(3 + 17 * (50 % 32) + 5, 3 + 17 * (50 / 32) + 5));
    QTest::mouseClick(Gadget_(Gadget::InverseButton), Qt::LeftButton);
  }
};

TEST_F(UndoWindowTest, ButtonsAreEnabledExactlyWhenThereIsSomethingToUndoOrRedo) {
  EXPECT_FALSE(Gadget_(Gadget::UndoButton)->isEnabled());
  EXPECT_FALSE(Gadget_(Gadget::RedoButton)->isEnabled());
  // A copy, not a reference, so it keeps the old shape while the document changes.
  const Glyph before = Doc().FontBank[1][50];
  InvertR();
  // If the button had changed nothing, the comparisons after undo would hold without proving
  // anything.
  ASSERT_NE(Doc().FontBank[1][50], before);
  EXPECT_TRUE(Gadget_(Gadget::UndoButton)->isEnabled());
  EXPECT_FALSE(Gadget_(Gadget::RedoButton)->isEnabled());

  QTest::mouseClick(Gadget_(Gadget::UndoButton), Qt::LeftButton);
  EXPECT_EQ(Doc().FontBank[1][50], before);
  // The history held one step, so undoing it leaves nothing more to undo and one step to redo.
  EXPECT_FALSE(Gadget_(Gadget::UndoButton)->isEnabled());
  EXPECT_TRUE(Gadget_(Gadget::RedoButton)->isEnabled());

  QTest::mouseClick(Gadget_(Gadget::RedoButton), Qt::LeftButton);
  EXPECT_NE(Doc().FontBank[1][50], before);
  EXPECT_TRUE(Gadget_(Gadget::UndoButton)->isEnabled());
}

TEST_F(UndoWindowTest, CtrlZAndCtrlYWorkInBothWindowsOnOneHistory) {
  const Glyph before = Doc().FontBank[1][50];
  InvertR();
  const Glyph inverted = Doc().FontBank[1][50];
  window_->activateWindow();
  QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Doc().FontBank[1][50], before);
  QTest::keyClick(window_.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Doc().FontBank[1][50], inverted);

  QTest::mouseClick(Gadget_(Gadget::ViewEditorButton), Qt::LeftButton);
  // The canvas serves only to reach the window round it, which receives the keys.
  QWidget* view = window_->ViewEditorGadget(Gadget::ViewMapCanvas);
  ASSERT_NE(view, nullptr);
  QWidget* viewWindow = view->window();
  QTest::keyClick(viewWindow, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Doc().FontBank[1][50], before);
  QTest::keyClick(viewWindow, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Doc().FontBank[1][50], inverted);
  // The desktop's redo key, in both windows.
  QTest::keyClick(viewWindow, Qt::Key_Z, Qt::ControlModifier);
  // The plain Ctrl+Z before it went back to the old glyph, so finding the inverted one again means
  // that Ctrl+Shift+Z redid the step.
  QTest::keyClick(viewWindow, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Doc().FontBank[1][50], inverted);
  window_->activateWindow();
  QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Doc().FontBank[1][50], inverted);
  // The glyph is inverted at this point, so a shortcut that inverted it again would change it.
  QTest::keyClick(viewWindow, Qt::Key_I);
  EXPECT_EQ(Doc().FontBank[1][50], inverted) << "the view editor has no other shortcuts";
}

}  // namespace
