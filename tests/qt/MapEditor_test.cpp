// The map editor window headless: it opens from the main window, forwards a
// real stroke that undo takes back, saves and opens through its dialogs, and
// the exit question covers its map.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "MainWindow.h"
#include "MapEditorWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "app/main/MainEvent.h"
#include "app/map/MapEditor.h"
#include "app/map/MapList.h"
#include "app/history/Undo.h"
#include "map/MapCharPalette.h"
#include "MapPictureView.h"
#include "support/TempDir.h"

namespace {

// The menu test also checks this item's text, so an id that comes to mean another item fails there
// and does not quietly open something else.
constexpr int kOpenMapEditorMenuId = 38;

// Hidden windows are skipped, so a closed map window that still awaits its deletion does not count
// as open.
QList<MapEditorWindow*> MapWindows() {
  QList<MapEditorWindow*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* map = dynamic_cast<MapEditorWindow*>(w); map && map->isVisible()) found << map;
  return found;
}

// The centre of a cell at the start zoom, 2: 16 pixels a cell.
int Centre(int index) { return 16 * index + 8; }

// The hooks are static members of QtUi and outlive each test, so whatever a test sets must be
// taken out again in TearDown.
class MapEditorWindowTest : public ShownMainWindow {
 protected:
  // The hooks go first, before the base destroys the main window: some hold references to locals
  // of the test body, which are gone by now, and a question asked during the teardown would call
  // into them.
  void TearDown() override {
    QtUi::fileDialogHook = nullptr;
    QtUi::messageHook = nullptr;
    QtUi::mapSizeHook = nullptr;
    QtUi::textHook = nullptr;
    ShownMainWindow::TearDown();
  }

  // Null when no map window shows and also when more than one does, so the callers' ASSERT_NE
  // covers both.
  MapEditorWindow* Open() {
    QTest::mouseClick(window_->GadgetWidget(Gadget::MapEditorButton), Qt::LeftButton);
    const QList<MapEditorWindow*> windows = MapWindows();
    return windows.size() == 1 ? windows.first() : nullptr;
  }
  QWidget* Viewport(MapEditorWindow* map) const { return map->View()->viewport(); }
  // Mouse events are sent to the window's handle, so the viewport point has to be mapped to window
  // coordinates. Cell (2, 3) is the viewport point (40, 56), and this holds only while the view is
  // unscrolled and at its start zoom.
  QPoint At(MapEditorWindow* map, int column, int row) const {
    return Viewport(map)->mapTo(map, QPoint(Centre(column), Centre(row)));
  }
  // A reference to the editor's current map: writing through it skips the mouse handler, and a
  // test that wants to compare states must take a copy.
  AtariMap& Map() const { return window_->Editor().mapEditor.map; }

  TempDir dir_;
};

TEST_F(MapEditorWindowTest, OpensOnceFromTheButtonAndTheAtariMenu) {
  EXPECT_TRUE(window_->GadgetWidget(Gadget::MapEditorButton)->isEnabled());
  MapEditorWindow* map = Open();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->windowTitle(), "Map editor");
  QAction* item = window_->MenuAction(kOpenMapEditorMenuId);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Map editor...");
  item->trigger();
  EXPECT_EQ(MapWindows().size(), 1) << "one at a time";
  map->close();
  // No event loop runs between the steps of a test, so a pending deleteLater is carried out here
  // by hand before the window is opened again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(MapWindows().isEmpty());
  item->trigger();
  EXPECT_EQ(MapWindows().size(), 1);
}

TEST_F(MapEditorWindowTest, AStrokeOfTheMouseChangesTheMapAndUndoTakesItBack) {
  window_->Editor().session.CurrentChar = 33;
  MapEditorWindow* map = Open();
  ASSERT_NE(map, nullptr);
  QWindow* handle = map->windowHandle();
  QTest::mousePress(handle, Qt::LeftButton, {}, At(map, 2, 3));
  // One move jumps from column 2 to column 5, yet the loop below expects 33 in columns 2, 3, 4 and
  // 5: the stroke has to fill the cells between two mouse positions.
  QTest::mouseMove(handle, At(map, 5, 3));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, At(map, 5, 3));
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(Map().At(c, 3), 33) << c;
  EXPECT_EQ(Map().At(6, 3), 0);

  // What shows is the map's painter's picture of the view.
  QApplication::processEvents();
  const PixelBuffer& shown = map->View()->Picture();
  // The painter is run a second time into a buffer of the view's own size, so the comparison
  // covers every pixel shown, with the options the editor holds now.
  PixelBuffer expected(shown.Width(), shown.Height());
  PaintAtariMap(Map(), window_->Editor().doc, MapPaintOptionsOf(window_->Editor().mapEditor), expected);
  const std::size_t pixels = std::size_t(shown.Width()) * shown.Height();
  // Without this an empty picture would pass, as std::equal over no pixels is true.
  EXPECT_GT(pixels, 0u);
  EXPECT_TRUE(std::equal(shown.Data(), shown.Data() + pixels, expected.Data()));

  map->MenuAction(kUndoMenuId)->trigger();
  EXPECT_EQ(Map(), AtariMap::Blank(40, 24)) << "the stroke was one step";
  map->MenuAction(kRedoMenuId)->trigger();
  EXPECT_EQ(Map().At(4, 3), 33);
  // The redo above put the stroke back, so the shortcut has something to undo. The key goes to the
  // map window itself, not to the main window.
  QTest::keyClick(map, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Map().At(4, 3), 0) << "Ctrl+Z in this window too";
}

TEST_F(MapEditorWindowTest, SavesAndOpensThroughItsDialogs) {
  MapEditorWindow* map = Open();
  ASSERT_NE(map, nullptr);
  // Stands in for the size question: the sizes go back through the references, and true means the
  // question was accepted.
  QtUi::mapSizeHook = [](const std::string&, int& width, int& height) {
    width = 100;
    height = 50;
    return true;
  };
  map->MenuAction(kNewMapMenuId)->trigger();
  ASSERT_EQ(Map().width, 100);
  // The last cell of a 100 x 50 map, written directly. It tells this map from a blank one of the
  // same size, and it comes back only if the file holds the full width and height.
  Map().At(99, 49) = 7;  // as a stamp beyond the view would
  // A copy, since Map() refers to whatever map is current and New replaces that.
  const AtariMap made = Map();
  const std::string path = (dir_.Path() / "screen.gbmap").string();
  // The same answer serves Save as and Open, so both use one path.
  QtUi::fileDialogHook = [&](bool, const std::string&, const std::string&) {
    return FileChoice{path, 0};
  };
  map->MenuAction(kSaveMapAsMenuId)->trigger();
  ASSERT_TRUE(std::filesystem::exists(path));
  map->MenuAction(kNewMapMenuId)->trigger();
  EXPECT_NE(Map(), made);
  // Answers Discard to any question on the way, so that opening the file can replace the current
  // map.
  QtUi::messageHook = [](const std::string&, const std::string&, MessageButtons) {
    return MessageResult::Discard;
  };
  map->MenuAction(kOpenMapMenuId)->trigger();
  EXPECT_EQ(Map(), made);
}

TEST_F(MapEditorWindowTest, TheExitQuestionCoversAModifiedMap) {
  MapEditorWindow* map = Open();
  ASSERT_NE(map, nullptr);
  // The click edits the map, which gives the exit question its reason.
  QTest::mouseClick(map->windowHandle(), Qt::LeftButton, {}, At(map, 1, 1));
  std::vector<std::string> asked;
  QtUi::messageHook = [&](const std::string&, const std::string& text, MessageButtons buttons) {
    asked.push_back(text);
    return SafeAnswer(buttons);
  };
  window_->close();
  // Exactly one question: the changed map must not bring up a second box of its own.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("map"), std::string::npos) << asked[0];
  EXPECT_TRUE(window_->isVisible()) << "Cancel keeps the editor";
}

// The side list shows the workspace's maps by name; a click opens one.
TEST_F(MapEditorWindowTest, TheListShowsTheMapsAndAClickSwitchesToOne) {
  MapEditorWindow* map = Open();
  ASSERT_NE(map, nullptr);
  // 60 columns against the first map's 40, so the width alone tells which map is current.
  QtUi::mapSizeHook = [](const std::string&, int& width, int& height) {
    width = 60;
    height = 30;
    return true;
  };
  QtUi::textHook = [](const std::string&, std::string& text) {
    text = "Boss level";
    return true;
  };
  // Adding also makes the new map current, so the rename that follows applies to it and "Map 1"
  // keeps its name.
  map->MenuAction(kAddMapMenuId)->trigger();
  map->MenuAction(kRenameMapMenuId)->trigger();
  auto* list = dynamic_cast<QListWidget*>(map->GadgetWidget(Gadget::MapList));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Map 1");
  EXPECT_EQ(list->item(1)->text(), "Boss level");
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(Map().width, 60);
  // visualItemRect is in viewport coordinates, which is why the click goes to the list's viewport
  // and not to the list.
  const QRect first = list->visualItemRect(list->item(0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(window_->Editor().mapEditor.current, 0);
  EXPECT_EQ(Map().width, 40);
  EXPECT_EQ(list->currentRow(), 0);
}

// Escape reaches the handler from any gadget of the window; the middle
// button and Alt + left pick; typed keys go into the map as screen codes.
TEST_F(MapEditorWindowTest, EscapeFromThePanelPickingAndTypingReachTheHandler) {
  MapEditorWindow* map = Open();
  ASSERT_NE(map, nullptr);
  MapEditorState& state = window_->Editor().mapEditor;
  QWindow* handle = map->windowHandle();
  const struct {
    const char* name;
    Gadget gadget;
  } panels[] = {{"font spin box", Gadget::MapRowFont}, {"mode list", Gadget::MapRowMode},
                {"own colours tick", Gadget::MapRowOwnColors}, {"COLBK button", Gadget::MapColbk}};
  for (const auto& p : panels) {
    // Set anew in each round, because the Escape of the round before has cleared it.
    state.selection = {1, 1, 2, 2};
    QWidget* gadget = map->GadgetWidget(p.gadget);
    ASSERT_NE(gadget, nullptr) << p.name;
    QWidget* target = gadget;
    if (auto* spin = qobject_cast<QSpinBox*>(gadget)) target = spin;
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_TRUE(state.selection.Empty()) << p.name;
  }

  Map().rows[2].font = 4;
  // The top bit marks an inverse cell and the low seven bits hold the character: 0x80 | 33 is 161
  // and is picked as character 33 with inverse on. The font comes from the row, here 4.
  Map().At(3, 2) = 0x80 | 33;
  QTest::mouseClick(handle, Qt::MiddleButton, {}, At(map, 3, 2));
  EXPECT_EQ(window_->Editor().session.CurrentChar, 33);
  EXPECT_EQ(window_->Editor().session.CurrentFont, 4);
  EXPECT_TRUE(state.inverse);
  // No top bit here, so this pick must also turn inverse off again.
  Map().At(4, 2) = 7;
  QTest::mouseClick(handle, Qt::LeftButton, Qt::AltModifier, At(map, 4, 2));
  EXPECT_EQ(window_->Editor().session.CurrentChar, 7);
  EXPECT_FALSE(state.inverse);
  EXPECT_EQ(Map().At(4, 2), 7) << "a pick stamps nothing";

  QAction* typing = map->MenuAction(kTypeTextMenuId);
  ASSERT_NE(typing, nullptr);
  typing->trigger();
  EXPECT_TRUE(typing->isChecked());
  // With typing on, a click places the text position and does not stamp.
  QTest::mouseClick(handle, Qt::LeftButton, {}, At(map, 10, 5));
  map->View()->setFocus();
  QTest::keyClicks(map->View(), "Go 1");
  QTest::keyClick(map->View(), Qt::Key_Return);
  QTest::keyClicks(map->View(), "x");
  // Characters from space to underscore lie 32 lower in screen codes, and lower case letters keep
  // their value: 'G' goes from 71 to 39, '1' from 49 to 17, a space to 0, while 'o' stays 111.
  EXPECT_EQ(Map().At(10, 5), 'G' - 32);
  EXPECT_EQ(Map().At(11, 5), 'o');
  EXPECT_EQ(Map().At(12, 5), 0);
  EXPECT_EQ(Map().At(13, 5), '1' - 32);
  // Return goes one row down and back to column 10, where the typing began, not to column 0.
  EXPECT_EQ(Map().At(10, 6), 'x');

  // The row margin and the character palette show the app's pictures and report clicks.
  QTest::mouseClick(map->View()->Margin(), Qt::LeftButton, {}, QPoint(5, Centre(3)));
  // Column, row, width, height: a click beside row 3 selects that row over all 40 columns.
  EXPECT_EQ(state.selection, (CellRect{0, 3, 40, 1}));
  QWidget* palette = map->GadgetWidget(Gadget::MapCharPalette);
  ASSERT_NE(palette, nullptr);
  // Three pixels inside column 2 of row 4. With 16 characters a row that is 4 * 16 + 2 = 66.
  QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(2 * kCharPaletteCell + 3, 4 * kCharPaletteCell + 3));
  EXPECT_EQ(window_->Editor().session.CurrentChar, 66);
}

}  // namespace
