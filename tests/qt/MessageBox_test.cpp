// The message boxes the questions use, shown for real and answered from the
// keyboard or their close box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <png.h>
#include <vector>
#include <string>

#include "MainWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "app/main/MainEvent.h"
#include "app/core/Ui.h"

namespace {

class MessageBoxTest : public ShownMainWindow {
 protected:
  void SetUp() override {
    ShownMainWindow::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
};

// The real box, answered from the keyboard or its close box: Enter gives the
// default button, Escape and closing the safe answer.
struct KeyAnswerCase {
  const char* name;
  MessageButtons buttons;
  int key;  // 0: the box's close box
  MessageResult expected;
};

void PrintTo(const KeyAnswerCase& c, std::ostream* os) { *os << c.name; }

class MessageKeyTest : public MessageBoxTest, public ::testing::WithParamInterface<KeyAnswerCase> {};

TEST_P(MessageKeyTest, EnterEscapeAndCloseGiveTheSafeAnswers) {
  const KeyAnswerCase& c = GetParam();
  // The box shows inside its own event loop: answer it once it is up.
  bool shown = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QDialog* box = VisibleDialog("Question");
    if (!box || QApplication::activeModalWidget() != box) return;
    poll.stop();
    shown = true;
    auto* message = qobject_cast<QMessageBox*>(box);
    // Enter presses the default button.
    if (c.key == Qt::Key_Return && message && message->defaultButton()) message->defaultButton()->click();
    else if (c.key) QTest::keyClick(box, Qt::Key(c.key));
    else box->close();
    if (box->isVisible()) box->done(0);  // never left hanging
  });
  poll.start();
  EXPECT_EQ(window_->Editor().ui.Message("Question", "Text", c.buttons), c.expected);
  EXPECT_TRUE(shown) << "the box was answered, not passed over";
}

using MB = MessageButtons;
using MR = MessageResult;
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageKeyTest,
    ::testing::Values(KeyAnswerCase{"SaveOnEnter", MB::SaveDiscardCancel, Qt::Key_Return, MR::Save},
                      KeyAnswerCase{"CancelOnEscape", MB::SaveDiscardCancel, Qt::Key_Escape, MR::Cancel},
                      KeyAnswerCase{"CancelOnClose", MB::SaveDiscardCancel, 0, MR::Cancel},
                      KeyAnswerCase{"RecoverOnEnter", MB::RecoverDiscardLater, Qt::Key_Return, MR::Recover},
                      KeyAnswerCase{"LaterOnEscape", MB::RecoverDiscardLater, Qt::Key_Escape, MR::Later},
                      KeyAnswerCase{"LaterOnClose", MB::RecoverDiscardLater, 0, MR::Later},
                      KeyAnswerCase{"KeepOnEnter", MB::KeepDiscard, Qt::Key_Return, MR::Keep},
                      KeyAnswerCase{"KeepOnEscape", MB::KeepDiscard, Qt::Key_Escape, MR::Keep},
                      KeyAnswerCase{"NoOnEscape", MB::YesNo, Qt::Key_Escape, MR::No}),
    [](const auto& info) { return std::string(info.param.name); });

// Every box the program shows is wide enough for its title, however short
// its text: "Default font..." must not read "Defau… ont…".
class MessageTitleTest : public MessageBoxTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MessageTitleTest, TheTitleIsReadWhole) {
  bool shown = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QDialog* box = VisibleDialog(GetParam());
    if (!box || QApplication::activeModalWidget() != box) return;
    poll.stop();
    shown = true;
    EXPECT_TRUE(TitleReadWhole(box));
    box->done(0);
  });
  poll.start();
  window_->Editor().ui.Message(GetParam(), "Ok ?", MessageButtons::YesNo);
  EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Titles, MessageTitleTest,
                         ::testing::Values("Default font...", "Exit...", "Error!", "Run on Atari",
                                           "Unsaved changes", "About Glyphbench"));

// Project > About names the program, its licence and what it runs with: the
// toolkit and libpng found at run time.
TEST_F(MessageBoxTest, AboutNamesTheProgramItsLicenceAndItsLibraries) {
  std::vector<std::string> shown;
  QtUi::messageHook = [&](const std::string& title, const std::string& text, MessageButtons b) {
    shown.push_back(title + "\n" + text);
    EXPECT_EQ(b, MessageButtons::Ok);
    return SafeAnswer(b);
  };
  window_->MenuAction(3)->trigger();
  QtUi::messageHook = nullptr;
  ASSERT_EQ(shown.size(), 1u);
  for (const std::string& part :
       {std::string("About Glyphbench\nGlyphbench "), std::string("MIT License"),
        std::string("Qt ") + qVersion(), std::string("libpng ") + png_get_libpng_ver(nullptr)})
    EXPECT_NE(shown[0].find(part), std::string::npos) << part << " in\n" << shown[0];
}

}  // namespace
