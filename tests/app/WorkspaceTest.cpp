// The workspace in the editor: a project and its named maps opened and saved
// as one file, the map window's list of maps, undo across maps, unsaved maps
// and their recovery, and map files joining the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/OpenFiles.h"
#include "app/core/Keys.h"
#include "app/history/Recovery.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
#include "app/map/MapEditor.h"
#include "app/map/MapList.h"
#include "app/settings/Remembered.h"
#include "files/BinaryFile.h"
#include "files/Codecs.h"
#include "files/WorkspaceCodec.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

using T = CanvasEventType;
// The ids are what Event::Menu carries to the main window.
constexpr int kOpen = 0, kSave = 1, kSaveAs = 2, kExit = 4;
// The number in a queued file answer counts these filters from 0, and Save As takes the extension
// from it: "game" with 1 becomes game.gbw, "level" with 0 becomes level.proj.
constexpr char kFilters[] = "Project (*.proj)|*.proj|Workspace (*.gbw)|*.gbw|All files (*.*)|*";

// Cells are 16 pixels wide and high at the start zoom, so Centre(4) is 72, the middle of pixels 64
// to 79. It holds only while the map is neither zoomed nor scrolled.
int Centre(int index) { return 16 * index + 8; }

// Each test starts with the map window open on one blank map and character 65 chosen, which is why
// a stamped cell is expected to read 65.
class WorkspaceTest : public ::testing::Test {
 protected:
  WorkspaceTest() { Start(editor); }
  // Static and given its editor, so that a test can bring a second editor to the same starting
  // point before it opens or recovers what the first one wrote.
  static void Start(FreshEditor& e) {
    e.Main(Event::Press(Gadget::MapEditorButton));
    e.session.CurrentChar = 65;
  }

  MapEditorState& State() { return editor.ed.mapEditor; }
  std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }
  void MapMenu(int id) { editor.Map(Event::Menu(id)); }
  // The answer is queued before the menu event because the size is asked for while that event is
  // handled. The new map opens at once, so the next Stamp lands in it.
  void Add(int width, int height) {
    ui.mapSizeAnswers.push_back({width, height});
    MapMenu(kAddMapMenuId);
  }
  void Select(int index) { editor.Map(Event::Value(Gadget::MapList, index)); }
  // A left click at a cell of the open map, at the start zoom and scroll.
  void Stamp(int column, int row) {
    // Press and release together make one stroke, and so one undo step.
    editor.Map(Event::Mouse(Gadget::MapCanvas, T::Press, Centre(column), Centre(row), kLeftButton));
    editor.Map(Event::Mouse(Gadget::MapCanvas, T::Release, Centre(column), Centre(row), 0));
  }
  // Reads through WorkspaceOf, which includes the open map as it stands now, and returns a copy:
  // changing the result does not touch the editor. The index is the place in the list, so it must
  // be below the number of maps.
  AtariMap MapAt(int index) { return WorkspaceOf(editor.ed).maps[std::size_t(index)].map; }
  // Three maps of different sizes, map i marked at cell (i, i); the last renamed.
  void MakeThreeMaps() {
    // The first stamp goes into the map the editor starts with. Each Add then opens its own map,
    // so map 2 is the open one at the end and the rename applies to it.
    Stamp(0, 0);
    Add(50, 30);
    Stamp(1, 1);
    Add(20, 10);
    Stamp(2, 2);
    ui.textAnswers.push_back("Level 3");
    MapMenu(kRenameMapMenuId);
  }

  FreshEditor editor;
  // Bound to a part of editor, so it has to stay declared after it: members are built in the order
  // they are declared.
  ScriptedUi& ui = editor.ui;
  TempDir dir;
};

TEST_F(WorkspaceTest, TheListShowsEveryMapAndEachKeepsItsCells) {
  MakeThreeMaps();
  EXPECT_EQ(ui.mapShown.mapNames, (std::vector<std::string>{"Map 1", "Map 2", "Level 3"}));
  EXPECT_EQ(ui.mapShown.currentMap, 2);
  EXPECT_EQ(ui.textsAsked, std::vector<std::string>{"Map 3"}) << "Rename starts from the name";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(MapAt(i).At(i, i), 65) << "map " << i;
  // Cell (1, 1) was stamped while map 1 was open, so finding it in map 0 would mean that the maps
  // share cells.
  EXPECT_EQ(MapAt(0).At(1, 1), 0);
  EXPECT_EQ(MapAt(1).width, 50);
  EXPECT_EQ(MapAt(2).height, 10);
  EXPECT_TRUE(IsModified(editor.ed));
}

// Open one way or another, the workspace comes back as it was saved.
struct OpenWay {
  // Becomes the last part of the test's name, where gtest accepts only letters, digits and
  // underscores.
  const char* label;
  // A plain function pointer, so the lambdas below can't capture anything and get all they need as
  // arguments. The settings are those of the editor that saved the file.
  void (*open)(FreshEditor& e, const std::string& path, Settings& recent);
};
const OpenWay kOpenWays[] = {
    {"ProjectOpen",
     [](FreshEditor& e, const std::string& path, Settings&) {
       // Index 0 is the project's filter although the path ends in .gbw, so a workspace has to
       // open whichever filter was chosen.
       e.ui.fileAnswers.push_back({path, 0});
       e.Main(Event::Menu(kOpen));
       EXPECT_EQ(e.ui.fileDialogs.back().filters, kFilters);
     }},
    {"RecentProjects",
     [](FreshEditor& e, const std::string& path, Settings& recent) {
       // A failed ASSERT leaves only this lambda. The test goes on and then fails on its own
       // checks.
       ASSERT_FALSE(RecentProjects(recent).empty());
       EXPECT_EQ(std::filesystem::path(RecentProjects(recent)[0]), std::filesystem::absolute(path));
       // The new editor borrows the settings of the one that saved, whose list of recent files
       // names the workspace. They belong to the fixture's editor, which outlives the local one in
       // the test.
       e.ed.settings = &recent;
       e.Main(Event::Menu(kRecentProjectMenuId));
     }},
    {"CommandLineOrDrop",
     [](FreshEditor& e, const std::string& path, Settings&) { OpenFiles(e.ed, {path}); }},
};

class WorkspaceRoundTripTest : public WorkspaceTest, public ::testing::WithParamInterface<OpenWay> {};

TEST_P(WorkspaceRoundTripTest, SaveAsWorkspaceThenOpenGivesBackTheDocumentAndEveryMap) {
  MakeThreeMaps();
  editor.doc.ViewMap[2][3] = 7;
  // The name has no extension, so it is the filter, index 1, that must add .gbw.
  ui.fileAnswers.push_back({Path("game"), 1});
  editor.Main(Event::Menu(kSaveAs));
  EXPECT_EQ(ui.fileDialogs.back().filters, kFilters) << "the project's filter first, then the workspace's";
  ASSERT_TRUE(std::filesystem::exists(Path("game.gbw")));
  EXPECT_FALSE(std::filesystem::exists(Path("game.proj")));
  EXPECT_EQ(ui.status[2], "Project: game.gbw");
  EXPECT_FALSE(IsModified(editor.ed)) << "every map is saved with the workspace";
  EXPECT_FALSE(ui.mapShown.modified);
  // Decodes the file straight from the disk, so a fault in writing shows here, apart from the
  // opening checked further down.
  const Result<DecodedWorkspace> file = DecodeWorkspace(ReadBytes(Path("game.gbw")));
  ASSERT_TRUE(file.Ok()) << file.WhyNot();
  EXPECT_TRUE(file->workspace == WorkspaceOf(editor.ed));

  FreshEditor other;
  Start(other);
  // The first editor's settings go along for the way that opens from the recent files.
  GetParam().open(other, Path("game.gbw"), *editor.ed.settings);
  EXPECT_TRUE(WorkspaceOf(other.ed) == WorkspaceOf(editor.ed));
  EXPECT_EQ(other.ui.mapShown.mapNames, (std::vector<std::string>{"Map 1", "Map 2", "Level 3"}));
  // Map 2 was open when the workspace was saved, yet it opens at the first map. The comparison of
  // the two workspaces above holds all the same, so it does not cover which map is open.
  EXPECT_EQ(other.ui.mapShown.currentMap, 0);
  EXPECT_EQ(other.ui.status[2], "Project: game.gbw");
  EXPECT_FALSE(IsModified(other.ed));
  EXPECT_TRUE(other.ui.messages.empty());

  // Save writes the workspace again, with the change made since.
  other.Map(Event::Value(Gadget::MapList, 1));
  // Written out because Stamp clicks only in the fixture's own editor. Map 1 was chosen in the
  // list just before, so the change must reach the file from a map other than the first.
  other.Map(Event::Mouse(Gadget::MapCanvas, T::Press, Centre(4), Centre(4), kLeftButton));
  other.Map(Event::Mouse(Gadget::MapCanvas, T::Release, Centre(4), Centre(4), 0));
  EXPECT_TRUE(IsModified(other.ed));
  other.Main(Event::Menu(kSave));
  EXPECT_FALSE(IsModified(other.ed));
  const Result<DecodedWorkspace> again = DecodeWorkspace(ReadBytes(Path("game.gbw")));
  ASSERT_TRUE(again.Ok());
  EXPECT_EQ(again->workspace.maps[1].map.At(4, 4), 65);
}

// The label ends each test's name, so a failure tells which way of opening broke.
INSTANTIATE_TEST_SUITE_P(Ways, WorkspaceRoundTripTest, ::testing::ValuesIn(kOpenWays),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WorkspaceTest, ADamagedWorkspaceIsReportedAndChangesNothing) {
  MakeThreeMaps();
  ui.fileAnswers.push_back({Path("game.gbw"), 1});
  editor.Main(Event::Menu(kSaveAs));
  Bytes bytes = ReadBytes(Path("game.gbw"));
  // XOR with 0xFF flips all eight bits, so the byte is sure to change while the file keeps its
  // length. The damage has to be found in the content, not by a wrong size.
  bytes[bytes.size() - 20] ^= 0xFF;
  ASSERT_TRUE(WriteFileAtomically(Path("bad.gbw"), bytes).Ok());
  // A copy taken before the attempt. Comparing with it afterwards shows that a failed open leaves
  // the document and the maps as they were.
  const Workspace before = WorkspaceOf(editor.ed);
  ui.fileAnswers.push_back({Path("bad.gbw"), 0});
  editor.Main(Event::Menu(kOpen));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("bad.gbw"), std::string::npos) << ui.messages[0].text;
  EXPECT_TRUE(WorkspaceOf(editor.ed) == before);
  // The status still names the good file, so the failed open has not become the current project
  // either.
  EXPECT_EQ(ui.status[2], "Project: game.gbw");
}

// Saving as a project while there are maps: Save gives a workspace instead,
// Discard the project alone, Cancel and Escape nothing.
struct ProjQuestionCase {
  const char* label;
  // With no answer queued, the scripted question ends as if Escape had been pressed.
  std::optional<MessageResult> answer;  // none: Escape
  bool projWritten, workspaceWritten;
};
// At most one of the two files is written in each row: answering Save turns to the workspace
// instead of writing both.
const ProjQuestionCase kProjQuestions[] = {
    {"SaveGivesAWorkspace", MessageResult::Save, false, true},
    {"DiscardSavesTheProjectAlone", MessageResult::Discard, true, false},
    {"CancelSavesNothing", MessageResult::Cancel, false, false},
    {"EscapeSavesNothing", std::nullopt, false, false},
};

class ProjQuestionTest : public WorkspaceTest, public ::testing::WithParamInterface<ProjQuestionCase> {};

TEST_P(ProjQuestionTest, AProjectWithMapsOffersTheWorkspace) {
  const ProjQuestionCase& c = GetParam();
  // Marks the first map, so that its cell can show at the end that no answer lost anything.
  Stamp(3, 3);
  Add(10, 10);
  // This answers the Save As dialog. Index 0 chooses the project's filter, which is what leads to
  // the question about the maps.
  ui.fileAnswers.push_back({Path("level"), 0});
  ui.fileAnswers.push_back({Path("level"), 0});  // the workspace's dialog, when asked
  if (c.answer) ui.messageAnswers.push_back(*c.answer);
  editor.Main(Event::Menu(kSaveAs));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::SaveDiscardCancel);
  EXPECT_NE(ui.messages[0].text.find("2 maps"), std::string::npos) << ui.messages[0].text;
  EXPECT_EQ(std::filesystem::exists(Path("level.proj")), c.projWritten);
  EXPECT_EQ(std::filesystem::exists(Path("level.gbw")), c.workspaceWritten);
  // Discard writes level.proj, but the maps are not in it, so the editor must still count as
  // modified. Only the Save row ends unmodified.
  EXPECT_EQ(IsModified(editor.ed), !c.workspaceWritten) << "the maps stay unsaved unless in a workspace";
  EXPECT_EQ(MapAt(0).At(3, 3), 65) << "nothing is lost";
  EXPECT_EQ(State().maps.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Answers, ProjQuestionTest, ::testing::ValuesIn(kProjQuestions),
                         [](const auto& info) { return std::string(info.param.label); });

// The map window is open here and holds its start map, but that map is blank, so leaving it out of
// the project loses nothing and no question is needed.
TEST_F(WorkspaceTest, AProjectWithOnlyTheBlankStartMapIsSavedWithoutAQuestion) {
  ui.fileAnswers.push_back({Path("plain"), 0});
  editor.Main(Event::Menu(kSaveAs));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(Path("plain.proj")));
}

TEST_F(WorkspaceTest, EachMapKeepsItsScrollAndZoomAndSwitchingPaintsOnce) {
  Add(200, 100);
  // Zooms only the map just added, from 2 to 3; map 0 keeps the start zoom of 2.
  MapMenu(kZoomInMenuId);
  editor.Map(Event::Value(Gadget::MapHScroll, 30));
  editor.Map(Event::Value(Gadget::MapVScroll, 20));
  // Taken after the scrolling, so that the difference counts only the paints caused by the switch.
  const int paints = ui.mapPaints;
  Select(0);
  EXPECT_EQ(ui.mapPaints, paints + 1) << "one whole repaint";
  EXPECT_EQ(State().zoom, 2);
  // Map 0 was never scrolled. A 30 here would be the other map's position carried over.
  EXPECT_EQ(ui.mapShown.hValue, 0);
  EXPECT_EQ(ui.mapShown.width, 40);
  Select(1);
  EXPECT_EQ(State().zoom, 3);
  EXPECT_EQ(ui.mapShown.hValue, 30);
  EXPECT_EQ(ui.mapShown.vValue, 20);
  EXPECT_EQ(ui.mapShown.width, 200);
  EXPECT_EQ(editor.ed.mapPicture.Width(), State().viewWidth);
}

// Each step is taken back in the map it changed, which opens first; adding
// a map is a step too.
TEST_F(WorkspaceTest, UndoAndRedoChangeTheMapTheStepChanged) {
  // Three steps are recorded: a stamp in map 0, the adding of map 1 and a stamp in map 1. Choosing
  // a map in the list is not a step.
  Stamp(0, 0);
  Add(30, 20);
  Stamp(1, 1);
  // Leaves map 0 open, so the first undo has to switch to map 1 before it takes back the stamp
  // there.
  Select(0);
  struct Step {
    int menu;
    std::size_t maps;
    int current;            // the map open after it
    uint8_t first, second;  // map 0's cell (0,0) and map 1's (1,1), when there is a map 1
  };
  // The first undo clears the cell of map 1, the second removes that map and falls back to map 0,
  // and the third clears the cell of map 0. The redos go the same way forward, so after the second
  // one map 1 is back but its cell is still 0.
  const Step steps[] = {
      {kUndoMenuId, 2, 1, 65, 0},  {kUndoMenuId, 1, 0, 65, 0}, {kUndoMenuId, 1, 0, 0, 0},
      {kRedoMenuId, 1, 0, 65, 0},  {kRedoMenuId, 2, 1, 65, 0}, {kRedoMenuId, 2, 1, 65, 65},
  };
  for (const Step& s : steps) {
    MapMenu(s.menu);
    // Stops the test on a wrong count, since the checks below index the list by it.
    ASSERT_EQ(State().maps.size(), s.maps);
    EXPECT_EQ(State().current, s.current);
    EXPECT_EQ(ui.mapShown.currentMap, s.current);
    EXPECT_EQ(ui.mapShown.mapNames.size(), s.maps);
    EXPECT_EQ(MapAt(0).At(0, 0), s.first);
    if (s.maps > 1) {
      EXPECT_EQ(MapAt(1).At(1, 1), s.second);
    }
  }
}

// Deleting a map asks first, and undo brings it back with its steps.
TEST_F(WorkspaceTest, ADeletedMapComesBackWithUndoAndItsStepsWithIt) {
  Stamp(0, 0);
  Add(30, 20);
  Stamp(1, 1);
  Stamp(2, 2);
  // No answer is queued, so the question ends with Escape and the map stays.
  MapMenu(kDeleteMapMenuId);
  EXPECT_EQ(State().maps.size(), 2u) << "Escape keeps it";
  ui.messageAnswers.push_back(MessageResult::Yes);
  MapMenu(kDeleteMapMenuId);
  ASSERT_EQ(State().maps.size(), 1u);
  EXPECT_EQ(ui.mapShown.mapNames, std::vector<std::string>{"Map 1"});
  EXPECT_EQ(MapAt(0).At(0, 0), 65) << "the other map is untouched";

  MapMenu(kUndoMenuId);
  ASSERT_EQ(State().maps.size(), 2u);
  EXPECT_EQ(ui.mapShown.mapNames, (std::vector<std::string>{"Map 1", "Map 2"}));
  EXPECT_EQ(State().current, 1);
  EXPECT_EQ(State().map.width, 30);
  EXPECT_EQ(MapAt(1).At(2, 2), 65);
  // This undo takes back Stamp(2, 2), made before the deletion, so the steps have to find their
  // map again after it was gone.
  MapMenu(kUndoMenuId);
  EXPECT_EQ(MapAt(1).At(2, 2), 0) << "its own steps undo in it";
  EXPECT_EQ(MapAt(1).At(1, 1), 65);
  // The first redo puts the stamp at (2, 2) back and the second deletes the map again. The undo
  // after them must therefore bring the map back with that stamp in it.
  MapMenu(kRedoMenuId);
  MapMenu(kRedoMenuId);
  EXPECT_EQ(State().maps.size(), 1u) << "deleted again";
  MapMenu(kUndoMenuId);
  EXPECT_EQ(MapAt(1).At(2, 2), 65);
}

// Renaming and moving are steps of their own.
TEST_F(WorkspaceTest, RenameAndMoveUndo) {
  Add(30, 20);
  ui.textAnswers.push_back("Level 2");
  MapMenu(kRenameMapMenuId);
  // The added map stands at index 1 and moves to 0, staying open, so its index as the open map
  // changes with it.
  MapMenu(kMoveMapUpMenuId);
  EXPECT_EQ(ui.mapShown.mapNames, (std::vector<std::string>{"Level 2", "Map 1"}));
  MapMenu(kUndoMenuId);
  EXPECT_EQ(ui.mapShown.mapNames, (std::vector<std::string>{"Map 1", "Level 2"}));
  MapMenu(kUndoMenuId);
  EXPECT_EQ(ui.mapShown.mapNames, (std::vector<std::string>{"Map 1", "Map 2"}));
  EXPECT_EQ(State().current, 1);
  MapMenu(kRedoMenuId);
  MapMenu(kRedoMenuId);
  EXPECT_EQ(ui.mapShown.mapNames, (std::vector<std::string>{"Level 2", "Map 1"}));
  EXPECT_EQ(State().current, 0);
}

TEST_F(WorkspaceTest, DuplicateAndMoveKeepNamesUniqueAndOrder) {
  Stamp(5, 5);
  MapMenu(kDuplicateMapMenuId);
  // Each duplicate opens at once, so the second is a copy of "Map 1 copy" and takes its name from
  // that.
  MapMenu(kDuplicateMapMenuId);
  EXPECT_EQ(ui.mapShown.mapNames, (std::vector<std::string>{"Map 1", "Map 1 copy", "Map 1 copy copy"}));
  EXPECT_EQ(MapAt(2).At(5, 5), 65);
  MapMenu(kMoveMapUpMenuId);
  MapMenu(kMoveMapUpMenuId);
  // The map starts at index 2, so two moves bring it to the top. The third finds it there and
  // changes nothing.
  MapMenu(kMoveMapUpMenuId);
  EXPECT_EQ(ui.mapShown.mapNames, (std::vector<std::string>{"Map 1 copy copy", "Map 1", "Map 1 copy"}));
  EXPECT_EQ(ui.mapShown.currentMap, 0);
  Stamp(6, 6);
  MapMenu(kMoveMapDownMenuId);
  MapMenu(kUndoMenuId);
  EXPECT_EQ(MapAt(1).At(6, 6), 0) << "the step follows its map wherever it moved";
  EXPECT_EQ(MapAt(1).At(5, 5), 65);
}

struct RenameCase {
  const char* label;
  std::string answer;
  bool renamed;
};
// Only the first answer is accepted. "Map 2" is refused because the test adds a map of that name,
// and the others for the text itself: empty, 65 characters long or holding a tab.
const RenameCase kRenames[] = {
    {"Fresh", "Title screen", true},
    {"TakenByAnother", "Map 2", false},
    {"Empty", "", false},
    {"TooLong", std::string(65, 'x'), false},
    {"ControlCharacter", "a\tb", false},
};

class RenameTest : public WorkspaceTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(RenameTest, NamesAreCheckedAndUnique) {
  Add(10, 10);
  Select(0);
  ui.textAnswers.push_back(GetParam().answer);
  MapMenu(kRenameMapMenuId);
  EXPECT_EQ(ui.mapShown.mapNames[0], GetParam().renamed ? GetParam().answer : "Map 1");
  // A refused name gives one message and leaves the old name; an accepted one says nothing.
  EXPECT_EQ(ui.messages.size(), GetParam().renamed ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Names, RenameTest, ::testing::ValuesIn(kRenames),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WorkspaceTest, TheModifiedMarkAndTheExitQuestionCoverEveryMap) {
  Stamp(0, 0);
  // Leaves map 0 without unsaved changes, so the added map alone has to set the modified mark.
  editor.ed.history.MarkMapSaved();  // as if map 1 had been saved to its file
  Add(10, 10);
  EXPECT_TRUE(IsModified(editor.ed)) << "a map was added";
  // Opens the saved map, so the question at exit must come from a map that is not open.
  Select(0);
  // Main returns 1 while the editor stays open and 0 when it ends, as the test of saving at exit
  // shows.
  EXPECT_EQ(editor.Main(Event::Close()), 1) << "Escape keeps the editor";
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Exit ?\nSave the changes to the maps first?");
}

// A map of a workspace is saved back into the workspace, even when it is the only one.
TEST_F(WorkspaceTest, SaveAtExitWritesTheWorkspaceTheMapsCameFrom) {
  ui.fileAnswers.push_back({Path("one.gbw"), 1});
  editor.Main(Event::Menu(kSaveAs));
  ASSERT_TRUE(std::filesystem::exists(Path("one.gbw")));
  Stamp(7, 7);
  // Counted after Save As has used its dialog, so that an equal count later proves the save at
  // exit asked for no name.
  const std::size_t dialogs = ui.fileDialogs.size();
  ui.messageAnswers.push_back(MessageResult::Save);
  EXPECT_EQ(editor.Main(Event::Menu(kExit)), 0);
  EXPECT_EQ(ui.fileDialogs.size(), dialogs) << "no name asked";
  const Result<DecodedWorkspace> file = DecodeWorkspace(ReadBytes(Path("one.gbw")));
  ASSERT_TRUE(file.Ok());
  EXPECT_EQ(file->workspace.maps[0].map.At(7, 7), 65);
}

TEST_F(WorkspaceTest, RecoveryHoldsEveryMapAndBringsThemBack) {
  const std::string folder = Path("state");
  // Enabled before the maps are made, in a folder that the second editor shares.
  editor.ed.recovery.Enable(folder);
  MakeThreeMaps();
  WriteRecoveryNow(editor.ed, Clock::now());
  editor.ed.recovery.Finish();
  // As a left file of an editor gone: this process's id, no lock held.
  const std::string left =
      (std::filesystem::path(folder) / ("recovery-" + std::to_string(::getpid()) + "-1-0badf00d.proj")).string();
  std::filesystem::copy_file(editor.ed.recovery.Path(), left);

  FreshEditor next;
  Start(next);
  next.ed.recovery.Enable(folder);
  // Queued before OfferRecovery, which asks its question while it runs.
  next.ui.messageAnswers.push_back(MessageResult::Recover);
  OfferRecovery(next.ed);
  EXPECT_TRUE(WorkspaceOf(next.ed) == WorkspaceOf(editor.ed));
  for (const ListedMap& listed : next.ed.mapEditor.maps)
    EXPECT_TRUE(next.ed.history.MapModified(listed.id)) << listed.name << " is in no file";
  EXPECT_TRUE(IsModified(next.ed));
}

TEST_F(WorkspaceTest, AnOlderRecoveryFileWithOneMapStillLoads) {
  const std::string folder = Path("state");
  // The folder is made by hand because the file is put there before Enable is called.
  std::filesystem::create_directories(folder);
  AtariMap map = AtariMap::Blank(12, 6);
  map.cells[7] = 9;
  // Given a pointer to one map, it writes the form that holds a single map and not the list.
  const std::vector<uint8_t> bytes = EncodeRecovery(editor.doc, 1, 1, &map);
  const std::string left = (std::filesystem::path(folder) / "recovery-1-1-00000001.proj").string();
  ASSERT_TRUE(WriteFileAtomically(left, bytes).Ok());
  editor.ed.recovery.Enable(folder);
  ui.messageAnswers.push_back(MessageResult::Recover);
  OfferRecovery(editor.ed);
  EXPECT_EQ(State().map, map);
  // The recovered map takes the place of the blank start map and does not join it as a second one.
  EXPECT_EQ(State().maps.size(), 1u);
}

TEST_F(WorkspaceTest, ADroppedMapFileJoinsTheWorkspaceNamedAfterItsFile) {
  AtariMap map = AtariMap::Blank(16, 8);
  map.cells[3] = 42;
  ASSERT_TRUE(WriteFileAtomically(Path("level1.gbmap"), EncodeAtariMap(map)).Ok());
  // The start map is no longer blank, so it has to be kept when the files come in.
  Stamp(0, 0);
  OpenFiles(editor.ed, {Path("level1.gbmap")});
  // The same file again: it joins as a map of its own, and as "level1" is taken it becomes "level1
  // 2".
  OpenFiles(editor.ed, {Path("level1.gbmap")});
  EXPECT_EQ(ui.mapShown.mapNames, (std::vector<std::string>{"Map 1", "level1", "level1 2"}));
  EXPECT_EQ(State().map, map);
  EXPECT_EQ(MapAt(0).At(0, 0), 65) << "the map open before is kept";
  EXPECT_NE(ui.mapStatus.find("this workspace's fonts"), std::string::npos) << ui.mapStatus;
  EXPECT_TRUE(ui.messages.empty()) << "nothing is asked: nothing is replaced";
}

}  // namespace
