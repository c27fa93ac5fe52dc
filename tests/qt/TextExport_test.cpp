/*
 * Drives the text export dialog of a running main window with simulated clicks and keys, and
 * compares its preview and the files it saves with what BuildExportText and EncodeTextLines give
 * for the current font. Each test hands a script to OpenAndRun, which presses the export button
 * and runs the script while the dialog is up. File names come from a queue that a test fills
 * before saving; the file dialog hook takes one name per save and answers as a cancelled dialog
 * once the queue is empty. Saved files land in a temporary folder and are read after the script
 * has ended.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "MainWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "app/main/MainEvent.h"
#include "export/TextExport.h"
#include "support/TempDir.h"

namespace {

constexpr char kTitle[] = "Export font as...";

// Null once the dialog has gone from the screen, which is how the tests tell an open dialog from a
// closed one.
QDialog* OpenExport() { return VisibleDialog(kTitle); }

// Puts line breaks between the lines and none after the last, the form in which toPlainText
// returns the preview.
QString Joined(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  return text.join('\n');
}

class TextExportWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    StartUp(window_->Editor());
    // Every save goes through here, so each one is also checked for its direction and title. A
    // default FileChoice stands for a dialog the user cancelled.
    QtUi::fileDialogHook = [this](bool save, const std::string& title, const std::string&) {
      EXPECT_TRUE(save);
      EXPECT_EQ(title, "Save export font (.txt)");
      if (answers_.empty()) return FileChoice{};
      // The name is passed on as if typed. "first" has no extension, and the test that uses it
      // looks for "first.txt".
      FileChoice c{dir_.File(answers_.front()), 0};
      answers_.pop_front();
      return c;
    };
  }
  void TearDown() override {
    // The hook holds this fixture's address, so it must not stay installed once the fixture is
    // gone.
    QtUi::fileDialogHook = nullptr;
    window_.reset();
  }

  // Presses "Export As..." and runs script in the dialog it opens.
  void OpenAndRun(const std::function<void(QDialog*)>& script) {
    // The main window is disabled while the dialog is up, so finding it enabled afterwards shows
    // that the block was lifted.
    EXPECT_TRUE(PressAndScriptDialog(*window_, Gadget::ExportTextButton, kTitle, script))
        << "the dialog did not open";
    EXPECT_TRUE(window_->isEnabled());
  }

  // The lines of format as the current font gives them.
  std::vector<std::string> ExportText(int format) const {
    // Reads the document at the time of the call, so the expected text follows the font that is
    // current then.
    const ::Editor& ed = window_->Editor();
    return BuildExportText(ed.doc.FontBank[ed.session.CurrentFont], format);
  }

  std::unique_ptr<MainWindow> window_;
  TempDir dir_;
  std::deque<std::string> answers_;
};

TEST_F(TextExportWindowTest, OpensWithItsGadgetsAndTheAssemblerText) {
  OpenAndRun([&](QDialog* dialog) {
    // These checks have to sit inside the script, since the dialog exists only while it runs.
    EXPECT_FALSE(window_->isEnabled());
    EXPECT_EQ(dialog->size(), QSize(420, 580));
    // Equal limits mean that the user can't resize the dialog, so the fixed places below hold for
    // as long as it is open.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->pos(), window_->pos() + QPoint(200, 10));
    struct Place {
      const char* name;
      QRect rect;
    };
    for (const Place& p : {Place{"exportPreview", {10, 40, 400, 500}},
                           Place{"exportSave", {230, 550, 80, 20}},
                           Place{"exportCancel", {340, 550, 70, 20}},
                           Place{"exportFormat", {70, 10, 340, 20}},
                           Place{"exportAsLabel", {10, 10, 60, 20}}})
      EXPECT_EQ(Child<QWidget>(dialog, p.name)->geometry(), p.rect) << p.name;
    EXPECT_EQ(Child<QPushButton>(dialog, "exportSave")->text(), "Save");
    EXPECT_EQ(Child<QPushButton>(dialog, "exportCancel")->text(), "Cancel");
    EXPECT_EQ(Child<QLabel>(dialog, "exportAsLabel")->text(), "Export as..");
    auto* formats = Child<QComboBox>(dialog, "exportFormat");
    // Count and captions are taken from the format table, so a format added there needs no change
    // here.
    const int count = int(TextFormats().size());
    ASSERT_EQ(formats->count(), count);
    EXPECT_FALSE(formats->isEditable());
    EXPECT_EQ(formats->currentIndex(), 0);
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(formats->itemText(i).toStdString(), TextFormats()[std::size_t(i)].caption);
    auto* preview = Child<QPlainTextEdit>(dialog, "exportPreview");
    EXPECT_FALSE(preview->isReadOnly());
    EXPECT_EQ(preview->toPlainText(), Joined(ExportText(0)));
  });
}

TEST_F(TextExportWindowTest, ChoosingAFormatReplacesTheTextAndItsEdits) {
  OpenAndRun([&](QDialog* dialog) {
    auto* preview = Child<QPlainTextEdit>(dialog, "exportPreview");
    auto* formats = Child<QComboBox>(dialog, "exportFormat");
    QTest::keyClicks(preview, "my edit");
    // Makes sure that the typing reached the preview; otherwise the loop could not show that an
    // edit is dropped.
    ASSERT_NE(preview->toPlainText(), Joined(ExportText(0)));
    // The box opens at format 0 and each Down key moves it by one, so the first pass lands on
    // format 1 and already has to replace the edited text.
    for (int format = 1; format < int(TextFormats().size()); ++format) {
      QTest::keyClick(formats, Qt::Key_Down);
      EXPECT_EQ(formats->currentIndex(), format);
      EXPECT_EQ(preview->toPlainText(), Joined(ExportText(format))) << format;
    }
  });
}

TEST_F(TextExportWindowTest, SavingTwiceGivesTwoIdenticalFilesAndStaysOpen) {
  answers_ = {"first", "second"};
  OpenAndRun([&](QDialog* dialog) {
    // Moves to format 1, so the saved file shows that the chosen format is written and not the one
    // the dialog opened with.
    QTest::keyClick(Child<QComboBox>(dialog, "exportFormat"), Qt::Key_Down);
    auto* save = Child<QPushButton>(dialog, "exportSave");
    QTest::mouseClick(save, Qt::LeftButton);
    QTest::mouseClick(save, Qt::LeftButton);
    // The same dialog object is still up after two saves.
    EXPECT_EQ(OpenExport(), dialog);
  });
  const auto first = ReadBytes(dir_.File("first.txt"));
  EXPECT_EQ(first, EncodeTextLines(ExportText(1)));
  EXPECT_EQ(first, ReadBytes(dir_.File("second.txt")));
}

TEST_F(TextExportWindowTest, BasicShowsTheLineEndsAndSavesWithTheChosenOnes) {
  answers_ = {"basic.txt"};
  OpenAndRun([&](QDialog* dialog) {
    auto* formats = Child<QComboBox>(dialog, "exportFormat");
    auto* lineEnds = Child<QComboBox>(dialog, "exportLineEnd");
    auto* label = Child<QLabel>(dialog, "exportLineEndLabel");
    EXPECT_EQ(label->text(), "Line ends");
    EXPECT_EQ(lineEnds->geometry(), QRect(75, 550, 140, 20));
    ASSERT_EQ(lineEnds->count(), 2);
    EXPECT_EQ(lineEnds->itemText(0), "ATASCII ($9B)");
    EXPECT_EQ(lineEnds->itemText(1), "CR LF");
    EXPECT_EQ(lineEnds->currentText(), "CR LF");
    for (int format = 0; format < int(TextFormats().size()); ++format) {
      formats->setCurrentIndex(format);
      // Qt emits activated only when a user picks an item, not on setCurrentIndex, so the signal
      // is sent by hand.
      emit formats->activated(format);
      const bool basic = TextFormats()[std::size_t(format)].atariLineEnds;
      EXPECT_EQ(lineEnds->isVisible(), basic) << format;
      EXPECT_EQ(label->isVisible(), basic) << format;
    }
    // Format 4 is one with selectable line ends. Item 0 is chosen because CR LF is preselected,
    // and a save that ignored the choice would then give other bytes.
    formats->setCurrentIndex(4);
    emit formats->activated(4);
    lineEnds->setCurrentIndex(0);
    emit lineEnds->activated(0);
    QTest::mouseClick(Child<QPushButton>(dialog, "exportSave"), Qt::LeftButton);
  });
  EXPECT_EQ(ReadBytes(dir_.File("basic.txt")), EncodeTextLines(ExportText(4), LineEnd::Atascii));
}

TEST_F(TextExportWindowTest, SavesTheTextAsEditedLineByLine) {
  answers_ = {"edited.txt"};
  OpenAndRun([&](QDialog* dialog) {
    auto* preview = Child<QPlainTextEdit>(dialog, "exportPreview");
    // The two bytes C3 A9 are one character in UTF-8, and the same two are expected in the file.
    preview->setPlainText(QString::fromUtf8("caf\xC3\xA9"));
    preview->moveCursor(QTextCursor::End);
    // Shift+Return puts a line separator inside the paragraph instead of starting a new one; in
    // the file it must come out as an ordinary line end.
    QTest::keyClick(preview, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(preview, "b");
    QTest::keyClick(preview, Qt::Key_Return);
    QTest::mouseClick(Child<QPushButton>(dialog, "exportSave"), Qt::LeftButton);
  });
  // Three lines, each with its own CR LF: the accented word, "b", and the empty line that the last
  // Return opened.
  const std::vector<unsigned char> expected = {'c', 'a', 'f', 0xC3, 0xA9, '\r', '\n', 'b',
                                               '\r', '\n', '\r', '\n'};
  EXPECT_EQ(ReadBytes(dir_.File("edited.txt")), expected);
}

TEST_F(TextExportWindowTest, CancelledSaveDialogKeepsItOpen) {
  OpenAndRun([&](QDialog* dialog) {
    // No answers were queued, so the hook reports a cancelled file dialog.
    QTest::mouseClick(Child<QPushButton>(dialog, "exportSave"), Qt::LeftButton);
    EXPECT_EQ(OpenExport(), dialog);
  });
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

TEST_F(TextExportWindowTest, CancelAndTheCloseBoxCloseIt) {
  OpenAndRun([&](QDialog* dialog) {
    QTest::mouseClick(Child<QPushButton>(dialog, "exportCancel"), Qt::LeftButton);
    EXPECT_EQ(OpenExport(), nullptr);
  });
  OpenAndRun([&](QDialog* dialog) {
    // Closing the widget takes the same path as the close box in its title bar.
    dialog->close();
    EXPECT_EQ(OpenExport(), nullptr);
  });
}

TEST_F(TextExportWindowTest, EveryOpeningStartsAtTheFirstFormat) {
  // Leaves the first dialog at format 1, so that a remembered choice would show in the second.
  OpenAndRun([&](QDialog* dialog) {
    QTest::keyClick(Child<QComboBox>(dialog, "exportFormat"), Qt::Key_Down);
  });
  OpenAndRun([&](QDialog* dialog) {
    EXPECT_EQ(Child<QComboBox>(dialog, "exportFormat")->currentIndex(), 0);
    EXPECT_EQ(Child<QPlainTextEdit>(dialog, "exportPreview")->toPlainText(),
              Joined(ExportText(0)));
  });
}

}  // namespace
