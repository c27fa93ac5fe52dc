// The map editor as the user drives it: strokes, stamps, selections, the row
// panel, files, undo and the questions before unsaved maps are thrown away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Dispatch.h"
#include "app/core/Keys.h"
#include "app/map/MapCommands.h"
#include "app/map/MapEditor.h"
#include "app/map/MapList.h"
#include "app/dialogs/PalettePicker.h"
#include "app/history/Recovery.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
#include "atari/MapExecutable.h"
#include "atari/MapExport.h"
#include "export/TextExport.h"
#include "color/PalettePicture.h"
#include "files/Codecs.h"
#include "MapEditorFixture.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

using namespace map_editor_test;

TEST_F(MapEditorTest, OpensOnceFromTheButtonOrTheAtariMenuAndKeepsItsMapWhenClosed) {
  // The fixture's constructor has already pressed the map editor button, so one window is counted
  // before this body starts.
  EXPECT_EQ(ui.mapWindowsOpened, 1);
  editor.Main(Event::Menu(kOpenMapEditorMenuId));
  EXPECT_EQ(ui.mapWindowsOpened, 1) << "one map window at a time";
  EXPECT_EQ(Map(), AtariMap::Blank(40, 24)) << "a new map: 40 x 24 of code 0";
  // The fixture set the current character to 65, so this click leaves a mark that must still be
  // there after the window is closed and opened again.
  Click(3, 2);
  EXPECT_EQ(editor.Map(Event::Close()), 0);
  EXPECT_FALSE(State().open);
  editor.Main(Event::Menu(kOpenMapEditorMenuId));
  EXPECT_EQ(ui.mapWindowsOpened, 2);
  EXPECT_EQ(Map().At(3, 2), 65);
}

TEST_F(MapEditorTest, AStrokeLeavesNoGapsAndIsOneStepOfTheHistory) {
  Drag({{1, 1}, {9, 5}}, kLeftButton);
  EXPECT_EQ(Map().At(1, 1), 65);
  EXPECT_EQ(Map().At(9, 5), 65);
  // The line spans 8 columns but 4 rows, so it passes each column once: a gap would count 0 and a
  // doubled cell 2.
  for (int c = 1; c <= 9; ++c) {
    int inColumn = 0;
    for (int r = 0; r < 24; ++r) inColumn += Map().At(c, r) == 65;
    EXPECT_EQ(inColumn, 1) << "the line from (1, 1) to (9, 5) has one cell in column " << c;
  }
  const AtariMap drawn = Map();
  // The undo below must reach the left-button stroke, so a stroke that changes no cell may not add
  // a step to the history.
  Drag({{0, 0}, {0, 3}}, kRightButton);  // code 0 on code 0 changes nothing
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_EQ(Map(), AtariMap::Blank(40, 24)) << "the whole stroke goes back at once";
  editor.Map(Event::Menu(kRedoMenuId));
  EXPECT_EQ(Map(), drawn);
  // The right button writes code 0, here over columns 1 to 5 of row 1; the far end of the first
  // stroke is not on its way and stays.
  Drag({{1, 1}, {5, 1}}, kRightButton);
  EXPECT_EQ(Map().At(3, 1), 0);
  EXPECT_EQ(Map().At(9, 5), 65);
}

TEST_F(MapEditorTest, InverseSetsBitSevenAndAStampedSetLeavesItsEmptyCellsAlone) {
  editor.Map(Event::Value(Gadget::MapInverseCheck, 1));
  Click(0, 0);
  // 65 with bit 7 set is 193, the same character in inverse.
  EXPECT_EQ(Map().At(0, 0), 65 | 0x80);
  // Inverse goes off again so that the set's codes below arrive as they are written in the set.
  editor.Map(Event::Value(Gadget::MapInverseCheck, 0));
  SetCells& set = editor.doc.SetTable[editor.session.CurrentSet];
  // -1 marks a set cell as empty, unlike 0, which is a character code of its own.
  set.fill(-1);
  set[0] = 7;
  set[6] = 8;  // column 1, row 1
  // The set has five cells a row, so index 24 is column 4, row 4 (4 * 5 + 4).
  set[24] = 9;
  // Written straight into the map, past the editor, so that the stamp at the corner has a foreign
  // code to spare.
  Map().At(1, 0) = 33;
  editor.Map(Event::Value(Gadget::MapStampSetCheck, 1));
  // From column 37, row 20 the set reaches column 41 and row 24, past the edges of the 40 x 24
  // map: the part inside is stamped and the 9 falls outside.
  Click(37, 20);
  EXPECT_EQ(Map().At(37, 20), 7);
  EXPECT_EQ(Map().At(38, 21), 8);
  EXPECT_EQ(Map().At(39, 20), 0) << "an empty set cell";
  Click(0, 0);
  EXPECT_EQ(Map().At(1, 0), 33) << "an empty set cell leaves the map as it is";
  EXPECT_EQ(Map().At(4, 4), 9);
}

TEST_F(MapEditorTest, CopyPasteFollowsTheMouseUntilAClickPlacesIt) {
  Map().At(2, 2) = 10;
  Map().At(3, 3) = 11;
  // With Shift a drag selects instead of painting. Both corners belong to the selection, so
  // columns 2 to 3 and rows 2 to 3 make it 2 x 2.
  Drag({{2, 2}, {3, 3}}, kLeftButton, kShift);
  EXPECT_EQ(State().selection, (CellRect{2, 2, 2, 2}));
  Menu(kCopyMenuId);
  Menu(kPasteMenuId);
  EXPECT_TRUE(State().floating);
  // A move with no button held carries the floating block along; its top left cell is the one
  // under the mouse.
  editor.Map(Mouse(T::Move, 20, 10, 0));
  EXPECT_EQ(State().floatingColumn, 20);
  EXPECT_EQ(Map().At(20, 10), 0) << "not placed until clicked";
  // The block's corner lands at (20, 10), so the 11 copied from one cell right and down comes to
  // (21, 11).
  Click(20, 10);
  EXPECT_FALSE(State().floating);
  EXPECT_EQ(Map().At(20, 10), 10);
  EXPECT_EQ(Map().At(21, 11), 11);
  Menu(kPasteMenuId);
  editor.Map(Event::KeyDown(kKeyEscape));
  EXPECT_FALSE(State().floating) << "Escape drops the block";
  Click(30, 15);
  EXPECT_EQ(Map().At(30, 15), 65) << "and the next click stamps";
  // The first undo takes back the 65 stamped at (30, 15), the second the placed block. The paste
  // dropped with Escape may not leave a step between them.
  editor.Map(Event::Menu(kUndoMenuId));
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_EQ(Map().At(20, 10), 0) << "placing was a step of its own";
}

TEST_F(MapEditorTest, CutFillMoveAndFloodFillChangeTheCellsTheyShould) {
  Drag({{0, 0}, {1, 1}}, kLeftButton, kShift);
  // Fill writes the current character, 65, into the four selected cells.
  Menu(kFillMenuId);
  EXPECT_EQ(Map().At(1, 1), 65);
  // The press falls inside the selection, so no stroke starts: the block shifts by (5, 5), leaves
  // code 0 behind, and the selection goes with it.
  Drag({{0, 0}, {5, 5}}, kLeftButton);  // dragging the selection moves it
  EXPECT_EQ(Map().At(0, 0), 0);
  EXPECT_EQ(Map().At(5, 5), 65);
  EXPECT_EQ(Map().At(6, 6), 65);
  EXPECT_EQ(State().selection, (CellRect{5, 5, 2, 2}));
  Menu(kCutMenuId);
  EXPECT_EQ(Map().At(6, 6), 0);
  EXPECT_EQ(State().clipboard.cells, std::vector<uint8_t>(4, 65));
  Map().At(10, 0) = 1;
  // The wall covers the full height of column 10; one open row would let the flood through to
  // column 11.
  for (int r = 0; r < 24; ++r) Map().At(10, r) = 1;  // a wall
  // Code 2 differs from both the empty cells and the wall, so the checks can tell flooded cells
  // from untouched ones.
  editor.session.CurrentChar = 2;
  // A click with Ctrl floods from its cell: from (0, 0) it fills columns 0 to 9 down to the last
  // row.
  Click(0, 0, kLeftButton, kCtrl);
  EXPECT_EQ(Map().At(9, 23), 2);
  EXPECT_EQ(Map().At(11, 0), 0) << "beyond the wall";
  EXPECT_EQ(Map().At(10, 5), 1);
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_EQ(Map().At(9, 23), 0) << "one step";
  Menu(kSelectAllMenuId);
  EXPECT_EQ(State().selection, (CellRect{0, 0, 40, 24}));
}

TEST_F(MapEditorTest, TheRowPanelSetsTheSelectedRowsAndColoursThroughThePicker) {
  // A copy to compare with at the end: the row panel may write to the map's rows but not to the
  // document.
  const Document before = editor.doc;
  // Row settings hold for whole rows, so only the rows of this selection count, 2 to 4; its
  // columns do not matter.
  Drag({{0, 2}, {3, 4}}, kLeftButton, kShift);
  editor.Map(Event::Value(Gadget::MapRowFont, 3));
  editor.Map(Event::Value(Gadget::MapRowMode, 1));
  // The script has to be in place before the colour button is pressed, since it plays the user
  // inside the picker that the press opens. Half a pitch aims at the middle of a palette cell.
  ui.onPalettePicker = [](PalettePicker& picker) {
    const int pitch = kPaletteCellPitch;
    picker.CanvasEvent(2 * pitch + pitch / 2, 3 * pitch + pitch / 2, kLeftButton);
    picker.Ok();
  };
  editor.Map(Event::Press(Gadget::MapColpf2));
  for (int r = 0; r < 24; ++r) {
    const MapRow& row = Map().rows[r];
    const bool selected = r >= 2 && r <= 4;
    EXPECT_EQ(row.font, selected ? 3 : 1) << r;
    EXPECT_EQ(row.mode, selected ? RowMode::Multicolor : RowMode::HiRes) << r;
    EXPECT_EQ(row.ownColors, selected) << r;
    if (selected) {
      EXPECT_EQ(row.registers[kColpf2], 34) << r;
    }
  }
  EXPECT_EQ(editor.doc, before) << "the document's colours stay";
  // Each change in the panel is a step of its own: this takes back the colour, while the font set
  // two steps earlier stays.
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_FALSE(Map().rows[3].ownColors);
  EXPECT_EQ(Map().rows[3].font, 3);
}

TEST_F(MapEditorTest, ZoomAndScrollStayWithinTheMap) {
  editor.Map(Event::Resized(320, 192));  // 20 x 12 cells at zoom 2
  // With 20 of 40 columns in view the first column can be at most 40 - 20 = 20, so 500 is cut to
  // that.
  editor.Map(Event::Value(Gadget::MapHScroll, 500));
  EXPECT_EQ(State().firstColumn, 20);
  editor.Map(Event::Wheel(Gadget::MapCanvas, 0, 0, 1, kCtrl));
  EXPECT_EQ(State().zoom, 3);
  // Ten steps from zoom 3 would lead to 13; the zoom stops at 8, and on the way back at 1.
  for (int i = 0; i < 10; ++i) Menu(kZoomInMenuId);
  EXPECT_EQ(State().zoom, 8);
  for (int i = 0; i < 10; ++i) Menu(kZoomOutMenuId);
  EXPECT_EQ(State().zoom, 1);
  // At 1x a cell is 8 pixels and 320 pixels show all 40 columns, so the scroll of 20 has to go
  // back to 0.
  EXPECT_EQ(State().firstColumn, 0) << "the whole width shows at 1x";
  // Centre() counts in the 16-pixel cells of zoom 2, so the position is worked out here for
  // 8-pixel cells: x 41 is column 5, y 17 is row 2.
  editor.Map(Event::Mouse(Gadget::MapCanvas, T::Move, 8 * 5 + 1, 8 * 2 + 1, 0));
  // The 960 uses are all 40 * 24 cells of the blank map.
  EXPECT_EQ(ui.mapStatus, "Column 5, row 2: code 0 ($00), font 1, hi-res; used 960 times in font 1");
}

TEST_F(MapEditorTest, NewMapAsksTheSizeAndRefusesOthers) {
  // A width of 0 is out of range: it brings one message and leaves the map alone.
  ui.mapSizeAnswers.push_back({0, 24});
  Menu(kNewMapMenuId);
  ASSERT_EQ(ui.mapSizesAsked.size(), 1u);
  EXPECT_EQ(ui.mapSizesAsked[0], std::make_pair(40, 24)) << "the default size";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(Map(), AtariMap::Blank(40, 24));
  ui.mapSizeAnswers.push_back({1024, 3});
  Menu(kNewMapMenuId);
  EXPECT_EQ(Map(), AtariMap::Blank(1024, 3));
  // The marked cell lies inside the 4 x 5 corner that the resize below keeps.
  Click(2, 1);
  ui.mapSizeAnswers.push_back({4, 5});
  Menu(kResizeMapMenuId);
  EXPECT_EQ(Map().width, 4);
  EXPECT_EQ(Map().height, 5);
  EXPECT_EQ(Map().At(2, 1), 65) << "a resize keeps the top left";
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_EQ(Map().width, 1024) << "a resize is undone too";
  EXPECT_EQ(Map().At(2, 1), 65);
}

TEST_F(MapEditorTest, SaveAndOpenRoundTripAndAFailedOpenChangesNothing) {
  Click(4, 4);
  // The click made row 4 the panel's row, so the file has to carry a row setting as well as a
  // cell.
  editor.Map(Event::Value(Gadget::MapRowMode, 1));
  SaveAs("level");
  // The name was given without an extension; saving adds .gbmap.
  const std::string saved = Path("level.gbmap");
  ASSERT_TRUE(std::filesystem::exists(saved));
  const Bytes bytes = EncodeAtariMap(Map());
  EXPECT_EQ(ReadBytes(saved), std::vector<unsigned char>(bytes.begin(), bytes.end()));
  EXPECT_FALSE(IsModified(editor.ed));
  EXPECT_EQ(State().path, saved);
  // A copy, because Map() is a reference to the current map, and New and Open put another one
  // there.
  const AtariMap kept = Map();

  ui.mapSizeAnswers.push_back({10, 10});
  Menu(kNewMapMenuId);
  ui.fileAnswers.push_back({saved, 0});
  Menu(kOpenMapMenuId);
  EXPECT_TRUE(ui.messages.empty()) << "nothing is replaced, so nothing is asked";
  // The list holds the first map, the 10 x 10 one and the opened one, which therefore has index 2.
  EXPECT_EQ(State().maps.size(), 3u) << "both joined the list";
  EXPECT_EQ(State().maps[2].name, "level");
  EXPECT_EQ(Map(), kept);
  EXPECT_FALSE(editor.ed.history.MapModified()) << "an opened map is saved work";

  std::vector<unsigned char> damaged(bytes.begin(), bytes.end());
  damaged[4] = 2;  // version 2
  WriteBytes(Path("bad.gbmap"), damaged);
  ui.messages.clear();
  ui.fileAnswers.push_back({Path("bad.gbmap"), 0});
  Menu(kOpenMapMenuId);
  ASSERT_EQ(ui.messages.size(), 1u);
  // The reason is taken from the decoder itself, so the check holds whatever its wording is.
  EXPECT_EQ(ui.messages[0].text, "Cannot open " + Path("bad.gbmap") + ": " +
                                     DecodeAtariMap(Bytes(damaged.begin(), damaged.end())).WhyNot());
  EXPECT_EQ(Map(), kept);
}

TEST_F(MapEditorTest, ImportMakesA60By40MapOfTheViewMap) {
  Document project = Document::StartUp();
  project.ViewMap[5][7] = 42;  // column 5, row 7
  // The project goes through a real file, so the import has to decode it as it would a user's.
  const Bytes bytes = EncodeProject(project);
  WriteBytes(Path("game.proj"), std::vector<unsigned char>(bytes.begin(), bytes.end()));
  ui.fileAnswers.push_back({Path("game.proj"), 0});
  Menu(kImportViewMapMenuId);
  EXPECT_EQ(Map().width, 60);
  EXPECT_EQ(Map().height, 40);
  EXPECT_EQ(Map().At(5, 7), 42);
  EXPECT_EQ(Map().At(6, 7), 0) << "an empty cell";
  EXPECT_TRUE(IsModified(editor.ed)) << "imported, not saved";
}

// No command replaces a modified map: New, Open and Import add one beside
// it; leaving asks first, and Escape (Cancel) keeps it.
TEST_F(MapEditorTest, AModifiedMapIsSavedOrDiscardedOnPurpose) {
  Click(1, 1);
  EXPECT_TRUE(IsModified(editor.ed));
  EXPECT_EQ(ui.status[0], "Modified");
  for (int menu : {kNewMapMenuId, kOpenMapMenuId, kImportViewMapMenuId}) {
    ui.messages.clear();
    Menu(menu);  // each dialog cancelled
    EXPECT_TRUE(ui.messages.empty()) << menu;
    // A cancelled dialog may not leave a new map behind in the list.
    EXPECT_EQ(State().maps.size(), 1u) << menu;
    EXPECT_EQ(Map().At(1, 1), 65) << menu;
  }
  ui.messages.clear();
  // No answer is queued, so the question ends as Cancel. Main gives 1 while the editor goes on and
  // 0 once it may end.
  EXPECT_EQ(editor.Main(Event::Menu(kExitMenuId)), 1) << "Cancel stays";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("map"), std::string::npos);

  // The map has no file yet, so Save at the question leads on to the file dialog; both answers
  // must be queued before the menu.
  ui.messageAnswers.push_back(MessageResult::Save);
  ui.fileAnswers.push_back({Path("exit.gbmap"), 0});
  EXPECT_EQ(editor.Main(Event::Menu(kExitMenuId)), 0) << "saved, then gone";
  EXPECT_TRUE(std::filesystem::exists(Path("exit.gbmap")));

  // The history knows which of its positions was saved, so stepping away from it and back again
  // changes the modified state both ways.
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_TRUE(IsModified(editor.ed)) << "undone past the save";
  editor.Map(Event::Menu(kRedoMenuId));
  EXPECT_FALSE(IsModified(editor.ed)) << "redone back to it";
  EXPECT_EQ(ui.status[0], "");
}

TEST_F(MapEditorTest, RecoveryKeepsAnUnsavedMapAndBringsItBackModified) {
  editor.ed.recovery.Enable(Path("state"));
  // The size differs from the 40 x 24 start and the click below lies outside it, so a blank start
  // map cannot pass for the recovered one.
  ui.mapSizeAnswers.push_back({70, 30});
  Menu(kNewMapMenuId);
  Click(65, 25);
  RecoveryTick(editor.ed, Clock::now());
  editor.ed.recovery.Finish();

  // As an editor that ended without cleaning up would have left it.
  FreshEditor next;
  // Enable comes before the copy: copy_file needs the folder to exist, and nothing else in this
  // test makes it.
  next.ed.recovery.Enable(Path("other"));
  std::filesystem::copy_file(editor.ed.recovery.Path(), Path("other/recovery-1-1-00000000.proj"));
  next.ui.messageAnswers.push_back(MessageResult::Recover);
  OfferRecovery(next.ed);
  EXPECT_TRUE(WorkspaceOf(next.ed).maps == WorkspaceOf(editor.ed).maps);
  EXPECT_TRUE(next.ed.history.AnyMapModified());
  // The map never had a file, so it comes back without a path.
  EXPECT_TRUE(next.ed.mapEditor.path.empty());
}

// The font and the map changed, the recovery file written, then the map
// saved: after a crash only the font's change comes back, not the map. And
// the other way round: the project saved alone comes back as its saved
// file, only the map as unsaved work.
class SavedAfterRecoveryTest : public MapEditorTest {
 protected:
  // A font's glyph and a map cell changed, and the recovery file written.
  void ChangeFontAndMap() {
    editor.ed.recovery.Enable(Path("state"));
    // Flipping all eight pixels of the row changes the glyph whatever it looked like before.
    editor.doc.FontBank[1][5].rows[0] ^= 0xFF;
    Click(6, 6);
    RecoveryTick(editor.ed, Clock::now());
    editor.ed.recovery.Finish();
    // ASSERT leaves the function it stands in, which is why this helper returns void.
    ASSERT_TRUE(editor.ed.recovery.writtenWithMaps);
  }
  // What the next editor brings back of the recovery file after a crash now.
  void RecoverInNext(FreshEditor& next) {
    // No new tick is run here: the file is taken as the tick and the saves since then left it,
    // which is what these tests are about.
    editor.ed.recovery.Finish();
    next.ed.recovery.Enable(Path("other"));
    std::filesystem::copy_file(editor.ed.recovery.Path(), Path("other/recovery-1-1-00000000.proj"));
    next.ui.messageAnswers.push_back(MessageResult::Recover);
    OfferRecovery(next.ed);
  }
};

TEST_F(SavedAfterRecoveryTest, AMapSavedIsNotBroughtBack) {
  ChangeFontAndMap();
  ui.fileAnswers.push_back({Path("level.gbmap"), 0});
  Menu(kSaveMapAsMenuId);
  ASSERT_TRUE(std::filesystem::exists(Path("level.gbmap")));
  EXPECT_TRUE(IsModified(editor.ed)) << "the font is still unsaved";
  FreshEditor next;
  RecoverInNext(next);
  EXPECT_EQ(next.doc.FontBank[1][5], editor.doc.FontBank[1][5]) << "the unsaved font comes back";
  EXPECT_FALSE(next.ed.history.AnyMapModified()) << "the saved map does not come back unsaved";
  // The next editor does not hold the cell drawn at (6, 6), since that lives in the saved map
  // file.
  EXPECT_NE(next.ed.mapEditor.map, Map());
}

TEST_F(SavedAfterRecoveryTest, AProjectSavedComesBackAsItsFile) {
  ChangeFontAndMap();
  ui.fileAnswers.push_back({Path("game.proj"), 0});
  ui.messageAnswers.push_back(MessageResult::Discard);  // the project alone, without the map
  editor.Main(Event::Menu(2));
  ASSERT_TRUE(std::filesystem::exists(Path("game.proj")));
  // Without an unsaved map here the checks on the recovered map below would prove nothing.
  ASSERT_TRUE(IsModified(editor.ed)) << "the map is still unsaved";
  FreshEditor next;
  RecoverInNext(next);
  EXPECT_EQ(next.doc, editor.doc);
  EXPECT_EQ(next.ed.session.ProjectPath, Path("game.proj"));
  // The document equals the copy the editor holds as saved, so the recovered project counts as
  // unmodified.
  EXPECT_TRUE(next.doc == next.ed.saved) << "the saved project does not come back unsaved";
  EXPECT_TRUE(MapsModified(next.ed)) << "the unsaved map does";
  EXPECT_EQ(next.ed.mapEditor.map, editor.ed.mapEditor.map);
}

TEST_F(MapEditorTest, F9RunsTheMapOnTheAtariOrSaysWhyNot) {
  Click(5, 5);
  // The first try, without an emulator, must give one message and start nothing; the second
  // repeats it with one installed.
  Menu(kRunMapMenuId);
  ASSERT_EQ(ui.messages.size(), 1u) << "no emulator";
  EXPECT_TRUE(ui.emulatorRuns.empty());
  ui.emulatorInstalled = true;
  Menu(kRunMapMenuId);
  ASSERT_EQ(ui.emulatorRuns.size(), 1u);
  // The program's path is the last part of the emulator's command.
  const std::string program = ui.emulatorRuns[0].back();
  EXPECT_EQ(std::filesystem::path(program).filename(), "map.xex");
  const Result<std::vector<uint8_t>> expected = BuildMapExecutable(editor.doc, Map());
  ASSERT_TRUE(expected.Ok());
  EXPECT_EQ(ReadBytes(program), std::vector<unsigned char>(expected->begin(), expected->end()));
  // The runs above went through the menu; this ties the F9 key of the map window to the same
  // command.
  EXPECT_EQ(ShortcutMenuId(AppWindow::Map, kKeyF9, kNoModifier), kRunMapMenuId);
}

// The same program saved where the user says, with the extension its filter
// gives; a map the Atari cannot hold is refused before a name is asked.
TEST_F(MapEditorTest, SaveAtariExecutableWritesTheMapsProgram) {
  Click(5, 5);
  ui.fileAnswers.push_back({Path("scroller"), 0});
  Menu(kSaveMapExecutableMenuId);
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].title, "Save Atari executable (.xex)");
  const Result<std::vector<uint8_t>> expected = BuildMapExecutable(editor.doc, Map());
  ASSERT_TRUE(expected.Ok());
  EXPECT_EQ(ReadBytes(Path("scroller.xex")), std::vector<unsigned char>(expected->begin(), expected->end()));
  EXPECT_TRUE(ui.messages.empty());

  Menu(kSaveMapExecutableMenuId);  // cancelled: nothing more is written
  EXPECT_EQ(ui.fileDialogs.size(), 2u);

  // 1024 * 1024 cells of a byte each are 1 MB, far beyond a 64 KB address space. The dialog count
  // staying at 2 shows that no name was asked.
  Map() = AtariMap::Blank(1024, 1024);
  Menu(kSaveMapExecutableMenuId);
  EXPECT_EQ(ui.fileDialogs.size(), 2u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("does not fit the Atari's memory"), std::string::npos);
}

// A step of the map costs what it changed, and a history of whole-map changes
// keeps its bound.
TEST(MapHistory, StepsCostWhatChangedAndKeepTheirBound) {
  History history;
  Document doc;
  AtariMap map = AtariMap::Blank(1024, 1024);
  // Reset makes this state the saved one, the start that the last checks look for.
  history.Reset(doc);
  const std::vector<MapEdit> stamp{StampCell(map, 512, 700, 9)};
  // The edit is noted before Record, which makes the step from what was noted.
  history.NoteMapEdits(map, stamp);
  ASSERT_TRUE(history.Record(doc, map, {}));
  EXPECT_LE(history.StepBytes(), 64u) << "one cell and its run header";
  for (int i = 0; i < 150; ++i) {
    // exchange hands the old map to the edit and puts the new one in its place. The width switches
    // between 1024 and 1023, so every round replaces a whole map of about 1 MB with a different
    // one.
    const std::vector<MapEdit> replaced{std::exchange(map, AtariMap::Blank(1024 - i % 2, 1024))};
    history.NoteMapEdits(map, replaced);
    ASSERT_TRUE(history.Record(doc, map, {}));
  }
  EXPECT_LE(history.StepBytes(), History::kMaxBytes);
  // Undo returns false when no step is left, which ends the loop at the oldest step still kept.
  while (history.Undo(doc, map)) {}
  EXPECT_TRUE(history.MapModified()) << "the saved start fell off the history";
  EXPECT_FALSE(history.CanUndo());
}

// The filter index of a map export format by its command line name.
int ExportFilter(const std::string& cliName) {
  const std::span<const MapFormat> formats = MapFormats();
  // The position in MapFormats() is the filter index the file dialog answers with, so looking it
  // up by name keeps the tests right when formats are added or reordered.
  for (std::size_t i = 0; i < formats.size(); ++i)
    if (formats[i].cliName == cliName) return int(i);
  return -1;
}

// Binary mode keeps zero bytes and line ends as they are in the file; the exports checked below
// contain both.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(MapEditorTest, ExportWritesTheCellsRowByRowRawOrAsSourceText) {
  Map() = AtariMap::Blank(3, 2);
  // Row 0 is the first three codes and row 1 the last three; among them are a 0 and codes with bit
  // 7 set, which have to come out unchanged.
  Map().cells = {0x41, 0x00, 0xC1, 0x7F, 0x80, 0x01};
  ui.fileAnswers.push_back({Path("map"), ExportFilter("raw")});
  Menu(kExportMapMenuId);
  // The length is given because the second byte is 0: without it the expected string would end
  // after the first.
  EXPECT_EQ(ReadWhole(Path("map.map")), std::string("\x41\x00\xC1\x7F\x80\x01", 6));

  ui.fileAnswers.push_back({Path("map.asm"), ExportFilter("asm-hex")});
  Menu(kExportMapMenuId);
  const std::string text = ReadWhole(Path("map.asm"));
  const TextFormat& asmHex = *FindTextFormat("asm-hex");
  const std::vector<uint8_t> top = {0x41, 0x00, 0xC1}, bottom = {0x7F, 0x80, 0x01};
  EXPECT_NE(text.find(ValuesLine(asmHex, top) + "\r\n" + ValuesLine(asmHex, bottom) + "\r\n"),
            std::string::npos)
      << "one map row a line:\n" << text;
}

TEST_F(MapEditorTest, ABasicExportWhoseLineNumbersWouldPass32767IsRefused) {
  Map() = AtariMap::Blank(1024, 1024);
  ui.fileAnswers.push_back({Path("big.lst"), ExportFilter("basic")});
  Menu(kExportMapMenuId);
  // An ASSERT, because back() on an empty list is undefined.
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("32767"), std::string::npos);
  // A refused export may not leave a file behind, not even a partial one.
  EXPECT_FALSE(std::filesystem::exists(Path("big.lst")));
}

}  // namespace
