// The map window goes the way of every window: its events reach the one
// dispatcher, its edits are one record that both the painting and the
// history read, and the app paints its view; edits in the main window reach
// the open map at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "app/Dispatch.h"
#include "app/core/Keys.h"
#include "app/core/Menus.h"
#include "app/history/Recovery.h"
#include "app/history/Undo.h"
#include "app/map/MapCommands.h"
#include "app/map/MapEditor.h"
#include "app/map/MapList.h"
#include "app/map/MapPalette.h"
#include "app/map/MapRowMargin.h"
#include "MapEditorFixture.h"
#include "atari/MapExecutable.h"
#include "files/Codecs.h"
#include "map/MapPaint.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

using namespace map_editor_test;

class MapPipelineTest : public MapEditorTest {
 public:
  MapPipelineTest() { editor.Map(Event::Resized(320, 200)); }

  // A pixel of the current character drawn in the main window's editor.
  void DrawGlyphPixel(int x, int y) {
    const int cell = 288 / 8;  // the character editor's cell
    editor.Main(Event::Mouse(Gadget::CharCanvas, T::Press, x * cell + 4, y * cell + 4, kLeftButton));
    editor.Main(Event::Mouse(Gadget::CharCanvas, T::Release, x * cell + 4, y * cell + 4, 0));
  }

  // The map's view as a full repaint paints it now.
  PixelBuffer FullView() {
    PixelBuffer full(State().viewWidth, State().viewHeight);
    PaintAtariMap(Map(), editor.doc, MapPaintOptionsOf(State()), full);
    return full;
  }
};

TEST_F(MapPipelineTest, AGlyphDrawnInTheMainWindowShowsOnTheOpenMapAtOnce) {
  Drag({{0, 0}, {5, 0}}, kLeftButton);
  editor.session.CurrentChar = 65;
  const int paints = ui.mapPaints;
  const Glyph before = editor.doc.FontBank[1][65];
  editor.Main(Event::Press(Gadget::CharCanvas));  // nothing drawn yet
  editor.session.CurrentChar = 65;
  editor.doc.FontBank[1][65].Set(3, 3, !before.At(3, 3));
  editor.ed.changes.Glyph(1, 65, 1 << 3);
  FinishEvent(editor.ed, Event{});
  EXPECT_GT(ui.mapPaints, paints) << "the map was told nothing";
  EXPECT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), FullView())) << "the map shows the old glyph";
}

// The open map at once, and a map left for another when it is opened again
// (its picture is kept while nothing it shows changes).
TEST_F(MapPipelineTest, TheMapFollowsEveryChangeOfFontsAndColours) {
  Drag({{0, 0}, {9, 3}}, kLeftButton);
  AtariMap other = Map();
  other.rows[1].mode = RowMode::Multicolor;
  AddMap(editor.ed, "Other", other, "");
  FinishEvent(editor.ed, Event{});
  struct Case {
    const char* what;
    std::function<void(Editor&)> change;
  };
  const Case cases[] = {
      {"a font loaded whole",
       [](Editor& ed) {
         for (Glyph& g : ed.doc.FontBank[1]) g = Glyph::FromBits(0x0102040810204080ull);
         ed.changes.Font(1);
       }},
      {"the colours",
       [](Editor& ed) {
         ed.doc.colors.ColorRegisters[kPf2] = 0x46;
         ed.changes.Everything();
       }},
      {"a project opened",
       [](Editor& ed) {
         ed.doc = Document::StartUp();
         ed.changes.Everything();
       }},
  };
  for (const Case& c : cases) {
    editor.Map(Event::Value(Gadget::MapList, 1));
    editor.Map(Event::Value(Gadget::MapList, 0));  // the other map's picture is kept
    c.change(editor.ed);
    FinishEvent(editor.ed, Event{});
    EXPECT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), FullView())) << c.what;
    editor.Map(Event::Value(Gadget::MapList, 1));
    ASSERT_EQ(State().current, 1);
    EXPECT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), FullView())) << c.what << ", the map left before";
  }
  // Nothing changed: going back shows the kept picture, without painting it.
  editor.Map(Event::Value(Gadget::MapList, 0));
  EXPECT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), FullView()));
}

TEST_F(MapPipelineTest, F9InTheMapWindowRunsTheMapFromTheViewShown) {
  editor.ed.mapEditor.map = AtariMap::Blank(200, 60);
  editor.Map(Event::Resized(320, 200));
  editor.Map(Event::Value(Gadget::MapHScroll, 30));
  editor.Map(Event::Value(Gadget::MapVScroll, 12));
  ui.emulatorInstalled = true;
  EXPECT_TRUE(DispatchKey(editor.ed, AppWindow::Map, kKeyF9, kNoModifier));
  ASSERT_EQ(ui.emulatorRuns.size(), 1u);
  const std::string program = ui.emulatorRuns[0].back();
  EXPECT_EQ(std::filesystem::path(program).filename(), "map.xex");
  std::ifstream in(program, std::ios::binary);
  const std::vector<uint8_t> written{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(written, *BuildMapExecutable(editor.doc, Map(), 30, 12));

  // The main window's F9 is the view map's program.
  EXPECT_TRUE(DispatchKey(editor.ed, AppWindow::Main, kKeyF9, kNoModifier));
  ASSERT_EQ(ui.emulatorRuns.size(), 2u);
  EXPECT_EQ(std::filesystem::path(ui.emulatorRuns[1].back()).filename(), "view.xex");
}

// Each window's shortcuts are its own; Ctrl++ comes as Ctrl+Shift+= on many keyboards.
TEST(Shortcuts, GoToTheWindowThatHasTheKeyboard) {
  struct Case {
    AppWindow window;
    int key;
    unsigned modifiers;
    int menuId;
  };
  const Case cases[] = {
      {AppWindow::Map, kKeyF9, kNoModifier, kRunMapMenuId},
      {AppWindow::Main, kKeyF9, kNoModifier, 33},
      {AppWindow::View, kKeyF9, kNoModifier, 33},
      {AppWindow::Map, kKeyS, kCtrl, kSaveMapMenuId},
      {AppWindow::Main, kKeyS, kCtrl, 1},
      {AppWindow::View, kKeyS, kCtrl, 1},
      {AppWindow::Map, kKeyPlus, kCtrl, kZoomInMenuId},
      {AppWindow::Map, kKeyPlus, kCtrl | kShift, kZoomInMenuId},
      {AppWindow::Map, kKeyZ, kCtrl, kUndoMenuId},
      {AppWindow::Map, kKeyZ, kCtrl | kShift, kRedoMenuId},
      {AppWindow::View, kKeyZ, kCtrl, kUndoMenuId},
      {AppWindow::Map, kKeyF9, kOtherModifier, -1},
      {AppWindow::View, kKeyC, kCtrl, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortcutMenuId(c.window, c.key, c.modifiers), c.menuId)
        << "window " << int(c.window) << " key " << c.key << " modifiers " << c.modifiers;
}

TEST_F(MapPipelineTest, CtrlShiftEqualsZoomsTheMapIn) {
  const int zoom = State().zoom;
  DispatchKey(editor.ed, AppWindow::Map, kKeyPlus, kCtrl | kShift);
  EXPECT_EQ(State().zoom, zoom + 1);
  EXPECT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), FullView()));
}

// Every edit of the map taken back gives the map as it was, and done again
// the map as it was made; the picture follows both.
TEST_F(MapPipelineTest, UndoAndRedoOfEveryEditGiveBackTheMapExactly) {
  struct Case {
    const char* what;
    std::function<void(MapPipelineTest&)> edit;
  };
  const Case cases[] = {
      {"a stroke", [](MapPipelineTest& t) { t.Drag({{1, 1}, {8, 6}}, kLeftButton); }},
      {"a flood", [](MapPipelineTest& t) { t.Click(30, 20, kLeftButton, kCtrl); }},
      {"a set stamped",
       [](MapPipelineTest& t) {
         t.editor.doc.SetTable[1].fill(66);
         t.editor.Map(Event::Value(Gadget::MapStampSetCheck, 1));
         t.Click(3, 20);
         t.editor.Map(Event::Value(Gadget::MapStampSetCheck, 0));
       }},
      {"a paste over the last rows",
       [](MapPipelineTest& t) {
         t.Drag({{0, 0}, {3, 2}}, kLeftButton, kShift);
         t.editor.Map(Event::Menu(kCopyMenuId));
         t.editor.Map(Event::Menu(kPasteMenuId));
         t.editor.Map(t.Mouse(T::Move, 10, 21, 0));
         t.Click(10, 21);
       }},
      {"a move",
       [](MapPipelineTest& t) {
         t.Drag({{0, 0}, {3, 2}}, kLeftButton, kShift);
         t.Drag({{1, 1}, {6, 9}}, kLeftButton);
       }},
      {"a cut", [](MapPipelineTest& t) {
         t.Drag({{0, 0}, {4, 4}}, kLeftButton, kShift);
         t.editor.Map(Event::Menu(kCutMenuId));
       }},
      {"row settings",
       [](MapPipelineTest& t) {
         t.Drag({{0, 3}, {0, 5}}, kLeftButton, kShift);
         t.editor.Map(Event::Value(Gadget::MapRowMode, 1));
       }},
      {"a height-only resize",
       [](MapPipelineTest& t) {
         t.ui.mapSizeAnswers.push_back({40, 23});
         t.editor.Map(Event::Menu(kResizeMapMenuId));
       }},
      {"a resize both ways",
       [](MapPipelineTest& t) {
         t.ui.mapSizeAnswers.push_back({50, 30});
         t.editor.Map(Event::Menu(kResizeMapMenuId));
       }},
  };
  // A map whose every cell and row differs, so that any lost row shows.
  for (int r = 0; r < Map().height; ++r) {
    Map().rows[r].font = uint8_t(1 + r % 10);
    for (int c = 0; c < Map().width; ++c) Map().At(c, r) = uint8_t(c + 3 * r + 1);
  }
  editor.ed.changes.MapWholeShown();
  FinishEvent(editor.ed, Event{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AtariMap before = Map();
    c.edit(*this);
    const AtariMap after = Map();
    ASSERT_FALSE(after == before) << "the edit changed nothing";
    editor.Map(Event::Menu(kUndoMenuId));
    EXPECT_TRUE(Map() == before);
    EXPECT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), FullView()));
    editor.Map(Event::Menu(kRedoMenuId));
    EXPECT_TRUE(Map() == after);
    EXPECT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), FullView()));
  }
}

TEST_F(MapPipelineTest, UndoInTheMapWindowRepaintsNoCanvasOfTheMainWindow) {
  Drag({{1, 1}, {4, 1}}, kLeftButton);
  ui.painted.clear();
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_TRUE(ui.painted.empty()) << "a main canvas was painted for a map step";
  EXPECT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), FullView()));
}

// What the window's gadgets are told: exactly what they show, and only when it changed.
TEST_F(MapPipelineTest, TheWindowIsToldWhatItsGadgetsShowOnlyWhenItChanges) {
  editor.ed.mapEditor.map = AtariMap::Blank(100, 80);
  editor.Map(Event::Resized(320, 200));  // 20 x 12.5 cells at zoom 2
  EXPECT_EQ(ui.mapShown.hMax, 100 - 20);
  EXPECT_EQ(ui.mapShown.vMax, 80 - 12);
  EXPECT_EQ(ui.mapShown.hPage, 20);
  editor.Map(Event::Value(Gadget::MapHScroll, 7));
  EXPECT_EQ(ui.mapShown.hValue, 7);
  const int told = ui.mapWindowShows;
  editor.Map(Mouse(T::Move, 3, 3, 0));  // nothing the gadgets show changed
  EXPECT_EQ(ui.mapWindowShows, told);

  Click(2, 4);  // row 4 becomes the panel's row
  editor.Map(Event::Value(Gadget::MapRowMode, 1));
  EXPECT_TRUE(ui.mapShown.multicolor);
  editor.Map(Event::Value(Gadget::MapRowOwnColors, 1));
  EXPECT_TRUE(ui.mapShown.ownColors);
  EXPECT_TRUE(ui.mapShown.modified);
  EXPECT_EQ(ui.mapShown.registers, Map().rows[4].registers);
}

// The recovery file holds the modified map whether its window is open or not.
TEST_F(MapPipelineTest, RecoveryKeepsTheMapWhileItsWindowIsClosed) {
  editor.ed.recovery.Enable((dir.Path() / "state").string());
  Drag({{1, 1}, {4, 1}}, kLeftButton);
  EXPECT_EQ(editor.Map(Event::Close()), 0);
  WriteRecoveryNow(editor.ed, Clock::now());
  editor.ed.recovery.Finish();
  std::ifstream in(editor.ed.recovery.Path(), std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const std::vector<uint8_t> map = EncodeAtariMap(Map());
  ASSERT_GE(bytes.size(), map.size());
  EXPECT_TRUE(std::equal(map.begin(), map.end(), bytes.end() - std::ptrdiff_t(map.size())))
      << "the map is not at the end of the recovery file";
}

// Random events of the map window, with glyph, colour and font changes of
// the main window between them and switches between two maps: after every
// event the map's picture is what a full repaint of its view gives, and at
// the end the history taken back and done again gives the maps of the start
// and of the end.
TEST_F(MapPipelineTest, RandomEventsKeepThePictureAndTheHistoryTrue) {
  std::mt19937 random(20261218);
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  editor.ed.mapEditor.map = AtariMap::Blank(90, 50);
  editor.ed.changes.MapWholeShown();
  FinishEvent(editor.ed, Event{});
  const std::vector<NamedMap> start = WorkspaceOf(editor.ed).maps;
  ui.mapSizeAnswers.push_back({70, 40});
  editor.Map(Event::Menu(kAddMapMenuId));
  for (int step = 0; step < 1500; ++step) {
    const int column = pick(25), row = pick(16);
    switch (pick(20)) {
      case 0: Drag({{column, row}, {pick(25), pick(16)}}, kLeftButton); break;
      case 1: Drag({{column, row}, {pick(25), pick(16)}}, kRightButton); break;
      case 2: Click(column, row, kLeftButton, kCtrl); break;
      case 3: Drag({{column, row}, {pick(25), pick(16)}}, kLeftButton, kShift); break;
      case 4: editor.Map(Event::Menu(pick(2) ? kCopyMenuId : kCutMenuId)); break;
      case 5:
        editor.Map(Event::Menu(kPasteMenuId));
        editor.Map(Mouse(T::Move, column, row, 0));
        Click(column, row);
        break;
      case 6: editor.Map(Event::Wheel(Gadget::MapCanvas, 10, 10, pick(3) - 1, pick(2) ? int(kShift) : 0)); break;
      case 7: editor.Map(Event::Menu(pick(2) ? kZoomInMenuId : kZoomOutMenuId)); break;
      case 8: editor.Map(Event::Value(pick(2) ? Gadget::MapRowMode : Gadget::MapRowFont, 1 + pick(3))); break;
      case 9:
        ui.mapSizeAnswers.push_back({60 + pick(40), 30 + pick(30)});
        editor.Map(Event::Menu(kResizeMapMenuId));
        break;
      case 10: editor.Map(Event::Menu(pick(3) ? kUndoMenuId : kRedoMenuId)); break;
      case 11: {
        // A glyph drawn in the main window's editor.
        editor.session.CurrentChar = pick(128);
        const int x = 10 + 36 * pick(8), y = 10 + 36 * pick(8);
        editor.Main(Event::Mouse(Gadget::CharCanvas, T::Press, x, y, kLeftButton));
        editor.Main(Event::Mouse(Gadget::CharCanvas, T::Release, x, y, 0));
        break;
      }
      case 12: editor.Main(Event::Press(pick(2) ? Gadget::FontNext : Gadget::FontPrev)); break;
      case 13: editor.Map(Event::Resized(100 + pick(400), 80 + pick(300))); break;
      case 14: {
        // Typing: the mode switched now and then, a click, characters and editing keys.
        if (pick(4) == 0) editor.Map(Event::Menu(kTypeTextMenuId));
        if (pick(2)) Click(column, row);
        const int keys[] = {kKeyBackspace, kKeyReturn, kKeyLeft, kKeyDown};
        editor.Map(pick(3) ? Event::KeyDown(0, 32 + pick(95)) : Event::KeyDown(keys[pick(4)]));
        break;
      }
      case 15: Click(column, row, pick(2) ? kMiddleButton : kLeftButton, pick(2) ? int(kAlt) : 0); break;
      case 16:
        editor.Map(pick(2) ? Event::KeyDown(kKeyEscape) : Event::Value(Gadget::MapRowOwnColors, pick(2)));
        break;
      case 17:
        // The row margin, row settings, the colour ramp and the character palette.
        switch (pick(4)) {
          case 0:
            editor.Map(Event::Mouse(Gadget::MapRowMargin, T::Press, 4, Centre(row), kLeftButton));
            editor.Map(Event::Mouse(Gadget::MapRowMargin, T::Release, 4, Centre(pick(16)), 0));
            break;
          case 1: editor.Map(Event::Menu(pick(2) ? kCopyRowSettingsMenuId : kPasteRowSettingsMenuId)); break;
          case 2:
            ui.rampAnswers.push_back({pick(kMapRegisterCount), uint8_t(pick(256)), uint8_t(pick(256))});
            editor.Map(Event::Menu(kColourRampMenuId));
            break;
          default:
            editor.Map(Event::Mouse(Gadget::MapCharPalette, T::Press, pick(256), pick(256), kLeftButton));
            break;
        }
        break;
      case 18: editor.Map(Event::Value(Gadget::MapList, pick(int(editor.ed.mapEditor.maps.size())))); break;
      case 19:
        // The list's commands, each a step of its own.
        switch (pick(4)) {
          case 0:
            if (editor.ed.mapEditor.maps.size() < 4) editor.Map(Event::Menu(kDuplicateMapMenuId));
            break;
          case 1:
            ui.textAnswers.push_back("Level " + std::to_string(pick(5)));
            editor.Map(Event::Menu(kRenameMapMenuId));
            ui.textAnswers.clear();
            ui.messages.clear();  // a name taken is refused
            break;
          case 2:
            ui.messageAnswers.push_back(MessageResult::Yes);
            editor.Map(Event::Menu(kDeleteMapMenuId));
            break;
          default: editor.Map(Event::Menu(pick(2) ? kMoveMapUpMenuId : kMoveMapDownMenuId)); break;
        }
        break;
    }
    ASSERT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), FullView())) << "after step " << step;
    // The margin and the palette, painted only when what they show changed,
    // are what painting them now gives.
    const PixelBuffer margin = editor.ed.mapMarginPicture, palette = editor.ed.mapPalettePicture;
    PaintRowMargin(editor.ed);
    PaintMapPalette(editor.ed);
    ASSERT_TRUE(SamePicture(margin, editor.ed.mapMarginPicture)) << "the margin after step " << step;
    ASSERT_TRUE(SamePicture(palette, editor.ed.mapPalettePicture)) << "the palette after step " << step;
  }
  CommitChanges(editor.ed);
  const std::vector<NamedMap> end = WorkspaceOf(editor.ed).maps;
  while (editor.ed.history.CanUndo()) editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).maps == start) << "the history taken back";
  EXPECT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), FullView()));
  while (editor.ed.history.CanRedo()) editor.Map(Event::Menu(kRedoMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).maps == end) << "the history done again";
}

}  // namespace
