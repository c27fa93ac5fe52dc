// A failed write of the recovery file is said across the whole status bar of
// the main window and of the map window, opened before or after, and goes
// when a write succeeds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "MainWindow.h"
#include "MapEditorWindow.h"
#include "QtTestKit.h"
#include "app/core/Ui.h"

namespace {

// Only direct children of the bar are searched. The result is null while the bar has no such
// label, so the test asserts on it before reading any property.
QLabel* FailureLabel(QMainWindow* window) {
  return window->statusBar()->findChild<QLabel*>("recoveryFailure", Qt::FindDirectChildrenOnly);
}

// Returns the first map window that is on screen and skips ones that exist but are hidden, or null
// when there is none.
MapEditorWindow* ShownMapWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* map = dynamic_cast<MapEditorWindow*>(w); map && map->isVisible()) return map;
  return nullptr;
}

class RecoveryBarTest : public ShownMainWindow {};

TEST_F(RecoveryBarTest, TheFailureIsReadWholeInEveryWindowUntilAWriteSucceeds) {
  const std::string text = "Recovery not saved: No space left on device";
  Ui& ui = window_->Editor().ui;
  ui.ShowRecoveryFailure(text);
  // The failure is raised before this click, so the loop below covers both cases: a window open
  // when the failure came and one opened afterwards.
  QTest::mouseClick(window_->GadgetWidget(Gadget::MapEditorButton), Qt::LeftButton);
  MapEditorWindow* map = ShownMapWindow();
  ASSERT_NE(map, nullptr);
  // Pending layout and show events have to run first, or the widths compared below could be those
  // from before the layout.
  QApplication::processEvents();
  for (QMainWindow* window : {static_cast<QMainWindow*>(window_.get()), static_cast<QMainWindow*>(map)}) {
    QLabel* label = FailureLabel(window);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text().toStdString(), text);
    EXPECT_EQ(label->width(), window->statusBar()->width()) << "across the whole bar";
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << "read whole";
  }
  map->resize(map->width() + 100, map->height());
  QApplication::processEvents();
  EXPECT_EQ(FailureLabel(map)->width(), map->statusBar()->width()) << "it follows the window's width";
  // An empty text is the signal that a write succeeded. The labels are hidden, not removed, since
  // both are still found and asked here.
  ui.ShowRecoveryFailure("");
  EXPECT_FALSE(FailureLabel(window_.get())->isVisible());
  EXPECT_FALSE(FailureLabel(map)->isVisible());
}

}  // namespace
