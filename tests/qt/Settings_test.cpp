// What the running editor remembers between runs in its settings file under
// $XDG_CONFIG_HOME/glyphbench, here a folder of the test's own; and a damaged
// or foreign file is passed over, never fatal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "MainWindow.h"
#include "QtUi.h"
#include "app/main/MainEvent.h"
#include "app/view/ViewLayout.h"
#include "app/main/Zoom.h"
#include "support/TempDir.h"

namespace {

// Before Qt reads any settings: the configuration folder is the test's.
const TempDir& ConfigHome() {
  // Built on the first call, which the initialiser of kConfigHomeSet makes, and kept until the
  // process ends, so all tests of this file share one folder.
  static const TempDir home;
  return home;
}
// Set while the file's globals are initialised, ahead of any test body. The last argument, 1,
// replaces a value already in the environment; setenv returns 0 on success, so true means the
// folder is in force.
const bool kConfigHomeSet = setenv("XDG_CONFIG_HOME", ConfigHome().Path().c_str(), 1) == 0;

std::filesystem::path SettingsFile() { return ConfigHome().Path() / "glyphbench" / "glyphbench.conf"; }

class SettingsWindowTest : public ::testing::Test {
 protected:
  // Without the test's own folder a run would use the settings of whoever runs the test, so
  // nothing goes on unless it was set.
  void SetUp() override { ASSERT_TRUE(kConfigHomeSet); }
  // The hooks are static and outlive the test, while a lambda put there may refer to the test's
  // locals, so they are cleared after each one.
  void TearDown() override {
    QtUi::fileDialogHook = nullptr;
    QtUi::messageHook = nullptr;
  }
  // A new run of the editor, as main starts it.
  static std::unique_ptr<MainWindow> Run() {
    // StartSettings comes before show and StartUp, so both find the settings already in place.
    auto window = std::make_unique<MainWindow>();
    window->StartSettings();
    window->show();
    StartUp(window->Editor());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }
  // Emits aboutToShow by hand, as opening the menu would, so that whatever is connected to it has
  // run before the submenu is looked up.
  static QMenu* RecentMenu(MainWindow& window) {
    QMenu* project = window.menuBar()->actions()[0]->menu();
    emit project->aboutToShow();
    return project->findChild<QMenu*>("recentProjects");
  }
  // The window is reached through its map canvas, and the result is null if the click opened
  // nothing.
  static QWidget* OpenViewEditor(MainWindow& window) {
    QTest::mouseClick(window.GadgetWidget(Gadget::ViewEditorButton), Qt::LeftButton);
    QWidget* map = window.ViewEditorGadget(Gadget::ViewMapCanvas);
    return map ? map->window() : nullptr;
  }
  static QWidget* OpenMapEditor(MainWindow& window) {
    window.MenuAction(38)->trigger();  // Atari > Map editor...
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == "Map editor") return w;
    return nullptr;
  }
  TempDir work;
};

TEST_F(SettingsWindowTest, TheNextRunFindsWhatThisOneLeft) {
  // The folder is shared by the tests of this file, so what an earlier one stored is dropped to
  // start from the defaults.
  std::filesystem::remove_all(SettingsFile().parent_path());
  const std::string project = (work.Path() / "mine.proj").string();
  // Both sizes differ from the defaults, so a window that merely opened at its usual size would
  // fail the comparison in the second run.
  QSize viewSize(kViewWidth + 40, kViewHeight + 30);
  const QRect mapPlace(30, 40, 500, 400);
  {
    // The inner block ends the first run: its window is destroyed at the closing brace, before the
    // file is looked for and the next run starts.
    auto first = Run();
    // The grid is on by default, so one click turns it off, a state the next run can only have
    // from the file.
    QTest::mouseClick(first->GadgetWidget(Gadget::GridCheck), Qt::LeftButton);
    ASSERT_FALSE(first->Editor().session.EditorGrid);
    // Stands in for the file dialog and answers with the project path, so Save As has a name to
    // store in the recent list.
    QtUi::fileDialogHook = [&](bool, const std::string&, const std::string&) {
      return FileChoice{project, 0};
    };
    first->MenuAction(2)->trigger();  // Save As...
    QWidget* view = OpenViewEditor(*first);
    ASSERT_NE(view, nullptr);
    view->resize(viewSize);
    QWidget* map = OpenMapEditor(*first);
    ASSERT_NE(map, nullptr);
    map->resize(mapPlace.size());
    map->move(mapPlace.topLeft());
    // One step from 1x stores 2, which is read back at the end of the test.
    first->MenuAction(kWindowZoomInMenuId)->trigger();
    QApplication::processEvents();
  }
  EXPECT_TRUE(std::filesystem::exists(SettingsFile()));

  auto next = Run();
  EXPECT_FALSE(next->Editor().session.EditorGrid);
  EXPECT_FALSE(next->Editor().ui.IsChecked(Gadget::GridCheck));
  QMenu* recent = RecentMenu(*next);
  ASSERT_NE(recent, nullptr);
  // One project was saved, so the list holds exactly that one.
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_EQ(recent->actions()[0]->text().toStdString(), project);
  recent->actions()[0]->trigger();
  EXPECT_EQ(next->Editor().session.ProjectPath, project);
  QWidget* view = OpenViewEditor(*next);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->size(), viewSize);
  QWidget* map = OpenMapEditor(*next);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->size(), mapPlace.size());
  EXPECT_EQ(map->pos(), mapPlace.topLeft());
  // Chosen, though this screen has room for 1x only.
  EXPECT_EQ(ReadInt(*next->Editor().settings, kZoomKey, 1, 4), 2);
  EXPECT_EQ(next->Zoom(), 1);
}

TEST_F(SettingsWindowTest, ADamagedOrForeignFileIsPassedOver) {
  // The first text is given an explicit length because it starts with a NUL byte, where a plain C
  // string would end. The second is a readable settings file with unusable values, such as a word
  // for a flag, a letter in a place and a zoom of 77 where 1 to 4 is the range.
  const std::string contents[] = {
      std::string("\0\xff\xfe[[[=\n\x01garbage\n=\n[editor\ngrid=", 30),
      "[editor]\ngrid=perhaps\ndrawOnSet=2\n[view]\nplace=1,2,x\nzoom=77\n[map]\nplace=0,0,9,9\n"
      "[recent]\n1=@Variant(\\0\\0\\0\\x7f)\n2=\n",
  };
  for (const std::string& text : contents) {
    std::filesystem::create_directories(SettingsFile().parent_path());
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // Run reads it.
    std::ofstream(SettingsFile(), std::ios::binary) << text;
    auto window = Run();
    EXPECT_TRUE(window->Editor().session.EditorGrid);
    EXPECT_TRUE(window->Editor().session.DrawOnSet);
    QMenu* recent = RecentMenu(*window);
    ASSERT_NE(recent, nullptr);
    // With no usable entry the submenu is still there, only disabled.
    EXPECT_FALSE(recent->isEnabled());
    QWidget* view = OpenViewEditor(*window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), QSize(kViewWidth, kViewHeight));
    view->close();
    QWidget* map = OpenMapEditor(*window);
    ASSERT_NE(map, nullptr);
    // The default size, not the 9 by 9 that the second text asks for.
    EXPECT_EQ(map->size(), QSize(900, 560));
    EXPECT_EQ(window->Zoom(), 1);
    map->close();
  }
}

}  // namespace
