/*
 * Drives the dialog that saves a range of characters, from the button on the main window to the
 * bytes on disk. The fixture replaces the file dialog and the message box with hooks that record
 * what was asked and answer at once: answer_ is the file name a save gets, asked_ and messages_
 * hold the questions. A test sets answer_ first, then passes PressSaveRange a script that works on
 * the open dialog, and checks the records and the file. A character is 8 bytes of DefaultFont, so
 * character n starts at byte 8 * n.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

#include "MainWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "app/main/MainEvent.h"
#include "document/Document.h"
#include "support/TempDir.h"
#include "support/Zx0Decoder.h"

namespace {

constexpr char kTitle[] = "Save font range ...";

QDialog* OpenRangeDialog() { return VisibleDialog(kTitle); }

// Null when the dialog has no list of that name.
QComboBox* List(QDialog* dialog, const char* name) { return dialog->findChild<QComboBox*>(name); }

class FontRangeWindowTest : public ::testing::Test {
 protected:
  struct Asked {
    bool save;
    std::string title, filters;
  };

  void SetUp() override {
    window_ = std::make_unique<MainWindow>();
    window_->move(40, 30);
    window_->show();
    StartUp(window_->Editor());
    // A test that leaves answer_ unset answers with no name, which the dialog takes for a
    // cancelled save.
    QtUi::fileDialogHook = [this](bool save, const std::string& title, const std::string& filters) {
      asked_.push_back({save, title, filters});
      return FileChoice{answer_, 0};
    };
    QtUi::messageHook = [this](const std::string& title, const std::string& text, MessageButtons) {
      messages_.push_back(title + " / " + text);
      return MessageResult::Ok;
    };
  }
  // The hooks hold this but belong to QtUi, so they must not outlive the fixture.
  void TearDown() override {
    QtUi::fileDialogHook = nullptr;
    QtUi::messageHook = nullptr;
    window_.reset();
  }

  // Presses "Save range FNT" and runs script in the dialog it opens.
  void PressSaveRange(const std::function<void(QDialog*)>& script) {
    EXPECT_TRUE(PressAndScriptDialog(*window_, Gadget::SaveRangeButton, kTitle, script))
        << "the range dialog did not open";
  }
  void Choose(QDialog* dialog, int from, int to) {
    List(dialog, "rangeFrom")->setCurrentIndex(from);
    List(dialog, "rangeTo")->setCurrentIndex(to);
  }
  void ClickSave(QDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>("rangeSave"), Qt::LeftButton);
  }

  std::unique_ptr<MainWindow> window_;
  TempDir dir_;
  std::string answer_;
  std::vector<Asked> asked_;
  std::vector<std::string> messages_;
};

TEST_F(FontRangeWindowTest, ShowsTwoListsOfAllCharactersBesideTheirOffset) {
  PressSaveRange([&](QDialog* dialog) {
    // Measured from the window's actual position, since a window manager may not honour move(40,
    // 30). Where it does, the dialog sits at (340, 230).
    EXPECT_EQ(dialog->pos(), window_->pos() + QPoint(300, 200));
    EXPECT_EQ(dialog->size(), QSize(380, 50));
    // Equal limits mean the user can't resize the dialog.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);

    // The index in a list is the character's code. The hex part has no leading zero: 0 is $0, and
    // 31 is 1 * 16 + 15 and so $1F.
    const std::pair<const char*, int> lists[] = {{"rangeFrom", 0}, {"rangeTo", 127}};
    for (const auto& [name, selected] : lists) {
      QComboBox* list = List(dialog, name);
      ASSERT_NE(list, nullptr) << name;
      EXPECT_FALSE(list->isEditable());
      EXPECT_EQ(list->count(), 128);
      EXPECT_EQ(list->itemText(0), "$0 (0)");
      EXPECT_EQ(list->itemText(31), "$1F (31)");
      EXPECT_EQ(list->itemText(127), "$7F (127)");
      EXPECT_EQ(list->currentIndex(), selected);
    }
    EXPECT_EQ(List(dialog, "rangeFrom")->geometry(), QRect(10, 10, 70, 20));
    EXPECT_EQ(List(dialog, "rangeTo")->geometry(), QRect(120, 10, 70, 20));
    auto* label = dialog->findChild<QLabel*>("rangeToLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "TO");
    EXPECT_EQ(label->geometry(), QRect(80, 10, 40, 20));
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    auto* save = dialog->findChild<QPushButton*>("rangeSave");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), "Save FNT");
    EXPECT_EQ(save->geometry(), QRect(220, 10, 70, 20));

    dialog->close();
    EXPECT_EQ(OpenRangeDialog(), nullptr);
  });
  EXPECT_TRUE(asked_.empty());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(FontRangeWindowTest, FromAfterToIsRefusedAndTheDialogStaysOpen) {
  // A name is ready, so a save that slipped through would leave a file for the last check to find.
  answer_ = dir_.File("never");
  PressSaveRange([&](QDialog* dialog) {
    Choose(dialog, 10, 5);
    ClickSave(dialog);
    EXPECT_EQ(OpenRangeDialog(), dialog);
    EXPECT_EQ(List(dialog, "rangeFrom")->currentIndex(), 10);
    EXPECT_EQ(List(dialog, "rangeTo")->currentIndex(), 5);
  });
  EXPECT_EQ(messages_, std::vector<std::string>{
                           "Error... / The range FROM must be less than the range TO !"});
  EXPECT_TRUE(asked_.empty());
  EXPECT_FALSE(std::filesystem::exists(answer_));
}

TEST_F(FontRangeWindowTest, OneCharacterIsSavedAndTheDialogCloses) {
  answer_ = dir_.File("part");
  bool closed = false;
  PressSaveRange([&](QDialog* dialog) {
    // FROM equal to TO passes and gives one character: bytes 8 * 65 = 520 up to, not including, 8
    // * 66 = 528.
    Choose(dialog, 65, 65);
    ClickSave(dialog);
    // Looked up inside the script, because the click itself has to close the dialog.
    closed = OpenRangeDialog() == nullptr;
  });
  EXPECT_TRUE(closed);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_TRUE(asked_[0].save);
  EXPECT_EQ(asked_[0].title, "Save font (.fnt)");
  EXPECT_EQ(asked_[0].filters, "Font (*.fnt)|*.fnt|All files (*.*)|*");
  EXPECT_EQ(ReadBytes(answer_), std::vector<unsigned char>(DefaultFont + 8 * 65, DefaultFont + 8 * 66));
  EXPECT_TRUE(messages_.empty());
}

// Ticked, "Compress (ZX0)" packs the range: the file unpacks to its bytes.
TEST_F(FontRangeWindowTest, CompressPacksTheRangeAsZx0) {
  answer_ = dir_.File("packed");
  PressSaveRange([&](QDialog* dialog) {
    auto* compress = dialog->findChild<QCheckBox*>("rangeCompress");
    ASSERT_NE(compress, nullptr);
    EXPECT_EQ(compress->text(), "Compress (ZX0)");
    EXPECT_FALSE(compress->isChecked());
    EXPECT_LE(compress->geometry().bottom(), dialog->height()) << "inside the dialog's own size";
    Choose(dialog, 0, 127);
    compress->click();
    ClickSave(dialog);
  });
  // 128 characters of 8 bytes make 1024. Comparing the unpacked bytes leaves the packer free in
  // how it packs.
  EXPECT_EQ(UnpackZx0(ReadBytes(answer_)), std::vector<uint8_t>(DefaultFont, DefaultFont + 1024));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(FontRangeWindowTest, ACancelledSaveKeepsTheDialogOpen) {
  bool open = false;
  PressSaveRange([&](QDialog* dialog) {
    ClickSave(dialog);
    open = OpenRangeDialog() == dialog;
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(asked_.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

}  // namespace
