// Run on Atari in the real window: F9 starts the emulator as a process apart
// that the editor never waits for, and without one a message says how to get it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "MainWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "app/main/AtariCommands.h"
#include "app/core/Emulator.h"
#include "app/map/MapCommands.h"
#include "app/main/MainEvent.h"
#include "support/TempDir.h"

namespace {

// A file that can't be opened reads as an empty string, so a caller has to wait for the file
// before it reads the text.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Waits, handling events, until the file exists; false after five seconds.
bool WaitForFile(const std::string& path) {
  QElapsedTimer timer;
  timer.start();
  while (!std::filesystem::exists(path) && timer.elapsed() < 5000) {
    QApplication::processEvents();
    QTest::qWait(20);
  }
  return std::filesystem::exists(path);
}

class EmulatorRunTest : public ::testing::Test {
 protected:
  // TMPDIR is set before the window exists, so temporary files of the editor land in tmp. The hook
  // records each message and answers Ok at once, which keeps a message from holding up the test.
  void SetUp() override {
    setenv("TMPDIR", tmp.Path().c_str(), 1);
    QtUi::messageHook = [this](const std::string& title, const std::string& text, MessageButtons) {
      messages.push_back(title + ": " + text);
      return MessageResult::Ok;
    };
    window = std::make_unique<MainWindow>();
    window->show();
    StartUp(window->Editor());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QApplication::processEvents();
  }
  // The window goes first, while the hook it may still call is in place. The variables are
  // process-wide, so they are unset here or the next test would inherit them.
  void TearDown() override {
    window.reset();
    QtUi::messageHook = nullptr;
    unsetenv("GLYPHBENCH_ATARI800");
    unsetenv("TMPDIR");
  }
  void PressF9() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window.get(), Qt::Key_F9);
  }

  // tmp takes what the editor writes and scripts what the tests write. Kept apart, an empty tmp
  // proves that the editor wrote nothing.
  TempDir tmp, scripts;
  std::vector<std::string> messages;
  std::unique_ptr<MainWindow> window;
};

TEST_F(EmulatorRunTest, F9StartsTheEmulatorAndNeverWaitsForIt) {
  // A stand-in emulator: notes its arguments and process id, then stays
  // running for a minute.
  const std::string fake = scripts.File("atari800");
  // The arguments go to args.tmp and are renamed, so args appears with its text complete;
  // WaitForFile looks at existence alone. exec puts sleep in the shell's place under the same
  // process id, so the id noted is the one to kill.
  std::ofstream(fake) << "#!/bin/sh\necho \"$@\" > " << scripts.File("args.tmp") << "\nmv "
                      << scripts.File("args.tmp") << " " << scripts.File("args") << "\necho $$ > "
                      << scripts.File("pid") << "\nexec sleep 60\n";
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  setenv("GLYPHBENCH_ATARI800", fake.c_str(), 1);

  QElapsedTimer timer;
  timer.start();
  PressF9();
  // The script runs for 60 seconds, so an F9 that waited for its end would go far past 3000 ms.
  EXPECT_LT(timer.elapsed(), 3000) << "the editor waited for the emulator";
  ASSERT_TRUE(WaitForFile(scripts.File("args")));
  const std::string folder = *EmulatorFolder();
  // The shell's echo joins the arguments with single spaces and adds the final newline.
  EXPECT_EQ(ReadText(scripts.File("args")),
            "-config " + folder + "/atari800.cfg -xl -xl-rev altirra -nobasic -pal -palettep " +
                folder + "/palette.act -run " + folder +
                "/view.xex\n");
  std::ifstream xex(folder + "/view.xex", std::ios::binary);
  const std::vector<uint8_t> written{std::istreambuf_iterator<char>(xex), {}};
  EXPECT_EQ(written, CurrentAtariExecutable(window->Editor()));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(window->isVisible());

  // The emulator ending (killed, here) leaves the editor as it was.
  WaitForFile(scripts.File("pid"));
  const int pid = std::atoi(ReadText(scripts.File("pid")).c_str());
  // atoi gives 0 for text without a number, and kill with 0 would signal the test's own process
  // group.
  ASSERT_GT(pid, 0);
  kill(pid, SIGKILL);
  QTest::qWait(200);
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(messages.empty());
}

// F9 is not the main window's alone: the view editor and a dialog open over
// the main window start the emulator too, once a press.
TEST_F(EmulatorRunTest, F9WorksInTheViewEditorAndInDialogs) {
  const std::string fake = scripts.File("atari800");
  std::ofstream(fake) << "#!/bin/sh\necho run >> " << scripts.File("runs") << "\n";
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  setenv("GLYPHBENCH_ATARI800", fake.c_str(), 1);
  // The script adds a line per start, so newlines count the starts over the whole test. The wait
  // comes first to let a second, unwanted start show up.
  const auto runs = [&] {
    QTest::qWait(300);
    const std::string text = ReadText(scripts.File("runs"));
    return std::count(text.begin(), text.end(), '\n');
  };

  QTest::mouseClick(window->GadgetWidget(Gadget::ViewEditorButton), Qt::LeftButton);
  QWidget* map = window->ViewEditorGadget(Gadget::ViewMapCanvas);
  ASSERT_NE(map, nullptr);
  QTest::keyClick(map->window(), Qt::Key_F9);
  ASSERT_TRUE(WaitForFile(scripts.File("runs")));
  EXPECT_EQ(runs(), 1);

  ASSERT_TRUE(PressAndScriptDialog(*window, Gadget::LumPick, "ATARI palette... ", [](QDialog* d) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == d ? focus : d, Qt::Key_F9);
  }));
  EXPECT_EQ(runs(), 2);
  // gtest evaluates the streamed part on failure only, so messages[0] is read just when there is
  // one.
  EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST_F(EmulatorRunTest, WithoutTheEmulatorAMessageSaysHowToInstallIt) {
  setenv("GLYPHBENCH_ATARI800", "no-such-atari-emulator-here", 1);
  PressF9();
  QApplication::processEvents();
  // ASSERT, because the lines below index messages[0].
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("atari800"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("contrib"), std::string::npos) << messages[0];
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path())) << "nothing is written";
}

}  // namespace
