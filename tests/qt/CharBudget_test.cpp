// The character budget's windows headless: the Usage window opens from the
// Characters menu, lists the current font and steps to a use; the reduce
// dialog shows both pictures, follows its budget and reduces only on its
// button, one step that undo takes back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "CanvasWidget.h"
#include "MainWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "UsageWindow.h"
#include "app/history/Undo.h"
#include "app/main/ReduceDialog.h"

namespace {

UsageWindow* ShownUsageWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* usage = dynamic_cast<UsageWindow*>(w); usage && usage->isVisible()) return usage;
  return nullptr;
}

class CharBudgetWindowsTest : public ShownMainWindow {
 protected:
  void SetUp() override {
    ShownMainWindow::SetUp();
    Editor& ed = window_->Editor();
    // The view map uses 33 at two cells and 34 at one; nothing else is used.
    for (auto& column : ed.doc.ViewMap) column.fill(-1);
    for (auto& set : ed.doc.SetTable) set.fill(-1);
    ed.doc.ViewMap[1][1] = ed.doc.ViewMap[5][3] = 33;
    ed.doc.ViewMap[2][2] = 34;
    for (MapRow& row : ed.mapEditor.map.rows) row.font = 2;  // the map shows another font
    StartHistory(ed);
  }
  void Menu(int id) { window_->MenuAction(id)->trigger(); }
};

TEST_F(CharBudgetWindowsTest, TheUsageWindowListsAndStepsToAUse) {
  Menu(kUsageMenuId);
  UsageWindow* usage = ShownUsageWindow();
  ASSERT_NE(usage, nullptr);
  QTableWidget* table = usage->Table();
  ASSERT_EQ(table->rowCount(), kCharCount);
  EXPECT_EQ(table->item(33, 1)->text(), "2");
  EXPECT_EQ(table->item(34, 1)->text(), "1");
  EXPECT_EQ(table->item(33, 4)->text(), "view map");
  table->setCurrentCell(33, 0);
  QTest::mouseClick(static_cast<QPushButton*>(usage->GadgetWidget(Gadget::UsageNext)), Qt::LeftButton);
  const auto labels = usage->findChildren<QLabel*>();
  const bool told = std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
    return l->text() == "Use 1 of 2: view map, column 1, row 1";
  });
  EXPECT_TRUE(told);
  usage->close();
  QApplication::processEvents();
  EXPECT_FALSE(window_->Editor().usage.open);
}

TEST_F(CharBudgetWindowsTest, ReduceShowsBothPicturesAndReducesOnlyOnItsButton) {
  const Document before = window_->Editor().doc;
  bool ran = false;
  QTimer::singleShot(0, [&] {
    QDialog* dialog = VisibleDialog(ReduceDialog::kTitle);
    ASSERT_NE(dialog, nullptr);
    ran = true;
    auto* budget = Child<QSpinBox>(dialog, "reduceBudget");
    EXPECT_EQ(budget->value(), 1);
    auto* summary = Child<QLabel>(dialog, "reduceSummary");
    EXPECT_TRUE(summary->text().startsWith("Font 1 uses 2 characters; 1 after, ")) << summary->text().toStdString();
    budget->setValue(2);
    EXPECT_EQ(summary->text(), "Font 1 uses 2 characters: at most 2 is met already.");
    budget->setValue(1);
    EXPECT_NE(Child<CanvasWidget>(dialog, "reduceBefore"), nullptr);
    EXPECT_NE(Child<CanvasWidget>(dialog, "reduceAfter"), nullptr);
    QTest::mouseClick(Child<QPushButton>(dialog, "reduceOk"), Qt::LeftButton);
  });
  QtUi::messageHook = [](const std::string&, const std::string&, MessageButtons) { return MessageResult::Ok; };
  Menu(kReduceMenuId);
  QtUi::messageHook = nullptr;
  EXPECT_TRUE(ran);
  Editor& ed = window_->Editor();
  EXPECT_EQ(ed.doc.ViewMap[2][2], 33);
  Menu(kUndoMenuId);
  EXPECT_TRUE(ed.doc == before);
}

}  // namespace
