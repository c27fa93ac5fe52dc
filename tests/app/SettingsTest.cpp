// What the editor remembers between runs, with settings kept in memory: the
// file dialogs' folders and names, the boxes, the recent projects; and
// values that are damaged or foreign are passed over.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings/Remembered.h"
#include "app/settings/Settings.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

// Ids of the project menu items, sent as menu events below.
constexpr int kOpen = 0, kSaveAs = 2;

// Editors of one user, one after another: each starts from the settings the
// last one left.
class SettingsTest : public ::testing::Test {
 protected:
  // A new run: a fresh editor on the same settings, started as the window does.
  std::unique_ptr<FreshEditor> Run() {
    auto editor = std::make_unique<FreshEditor>();
    // Attached before StartUp, because starting up is what restores the remembered values into the
    // session and the boxes.
    editor->ed.settings = &settings;
    StartUp(editor->ed);
    return editor;
  }
  std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }

  // Belongs to the fixture and not to an editor, so it carries over from one run to the next and
  // outlives the editors that point to it.
  MemorySettings settings;
  TempDir dir;
};

TEST_F(SettingsTest, EachKindOfFileStartsInItsLastFolderAndASaveOffersItsLastName) {
  // Both folders have to exist before the saves below can write into them.
  std::filesystem::create_directories(dir.Path() / "fonts");
  std::filesystem::create_directories(dir.Path() / "sets");
  auto first = Run();
  // The answers are used in order: the font save takes the first and the save of all sets the
  // second.
  first->ui.fileAnswers = {{Path("fonts/big.fnt"), 0}, {Path("sets/all.sets"), 0}};
  first->Main(Event::Press(Gadget::SaveFontButton));
  first->Main(Event::Press(Gadget::SaveAllSetsButton));
  ASSERT_EQ(first->ui.fileDialogs.size(), 2u);
  EXPECT_EQ(first->ui.fileDialogs[0].folder, "") << "nothing remembered yet";

  // The first editor still exists at this point, so its folders and names must have been stored
  // during its events, not when it is destroyed.
  auto next = Run();
  // No answers are queued for these four dialogs; the test only looks at the folder and name each
  // one was offered.
  next->Main(Event::Press(Gadget::LoadFontButton));
  next->Main(Event::Press(Gadget::SaveFontButton));
  next->Main(Event::Press(Gadget::SaveAllSetsButton));
  next->Main(Event::Press(Gadget::SaveColorsButton));
  // In the order of the four events: a load is offered the folder without a name, a save gets
  // both, and the colours, which were never saved, get neither.
  const struct { const char* folder; const char* name; } expected[] = {
      {"fonts", ""}, {"fonts", "big.fnt"}, {"sets", "all.sets"}, {"", ""}};
  ASSERT_EQ(next->ui.fileDialogs.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ScriptedUi::FileCall& call = next->ui.fileDialogs[i];
    SCOPED_TRACE(call.title);
    // An empty folder is compared as it is, since Path("") would yield the temporary folder
    // instead.
    EXPECT_EQ(call.folder, *expected[i].folder ? Path(expected[i].folder) : "");
    EXPECT_EQ(call.name, expected[i].name);
  }
}

TEST_F(SettingsTest, TheGridAndDrawOnSetAreAsTheyWereLeft) {
  auto first = Run();
  // The box is changed before the press is sent, as a real click does, because the handler goes by
  // the state of the box.
  first->ui.checks[Gadget::GridCheck] = false;
  first->Main(Event::Press(Gadget::GridCheck));
  first->Main(Event::KeyDown('D'));
  ASSERT_FALSE(first->session.DrawOnSet);

  auto next = Run();
  EXPECT_FALSE(next->session.EditorGrid);
  EXPECT_FALSE(next->session.DrawOnSet);
  EXPECT_FALSE(next->ui.checks[Gadget::GridCheck]);
  EXPECT_FALSE(next->ui.checks[Gadget::DrawOnSetCheck]);
}

TEST_F(SettingsTest, RecentProjectsKeepTheLastEightNewestFirst) {
  auto editor = Run();
  // Ten saves leave p9 down to p2 in a list of eight. Opening p5 afterwards moves it to the front
  // instead of adding it twice, so p2 stays on the list.
  for (int i = 0; i < 10; ++i) {
    editor->ui.fileAnswers.push_back({Path("p" + std::to_string(i) + ".proj"), 0});
    editor->Main(Event::Menu(kSaveAs));
  }
  editor->ui.fileAnswers.push_back({Path("p5.proj"), 0});
  editor->Main(Event::Menu(kOpen));
  const std::vector<std::string> want = {Path("p5.proj"), Path("p9.proj"), Path("p8.proj"),
                                         Path("p7.proj"), Path("p6.proj"), Path("p4.proj"),
                                         Path("p3.proj"), Path("p2.proj")};
  EXPECT_EQ(RecentProjects(settings), want);
}

TEST_F(SettingsTest, ARecentProjectOpensAndOneThatIsGoneIsReportedAndDropped) {
  auto first = Run();
  // A mark in the document that shows later that the project's contents were loaded, not just its
  // path.
  first->doc.FontBank[2][65].Set(1, 1, true);
  first->ui.fileAnswers = {{Path("kept.proj"), 0}, {Path("gone.proj"), 0}};
  first->Main(Event::Menu(kSaveAs));
  first->Main(Event::Menu(kSaveAs));
  std::filesystem::remove(Path("gone.proj"));

  auto next = Run();
  next->Main(Event::Menu(kRecentProjectMenuId));  // the newest: gone
  ASSERT_EQ(next->ui.messages.size(), 1u);
  EXPECT_NE(next->ui.messages[0].text.find(Path("gone.proj")), std::string::npos);
  EXPECT_EQ(RecentProjects(settings), std::vector<std::string>{Path("kept.proj")});
  // The same menu id now opens the other project, because dropping the missing one moved it up to
  // the first place.
  next->Main(Event::Menu(kRecentProjectMenuId));
  EXPECT_EQ(next->session.ProjectPath, Path("kept.proj"));
  EXPECT_TRUE(next->doc.FontBank[2][65].At(1, 1));
  // Still only the message about the missing project: opening the other one reported nothing.
  EXPECT_EQ(next->ui.messages.size(), 1u);
  // Unsaved work is asked about first; Cancel keeps it.
  next->doc.FontBank[2][66].Set(0, 0, true);
  next->ui.messageAnswers = {MessageResult::Cancel};
  next->Main(Event::Menu(kRecentProjectMenuId));
  EXPECT_EQ(next->ui.messages.back().buttons, MessageButtons::SaveDiscardCancel);
  EXPECT_TRUE(next->doc.FontBank[2][66].At(0, 0)) << "the unsaved work stays";
}

// Whatever the file holds, what is read is checked: a damaged value is
// passed over for the default.
TEST(SettingsValues, DamagedOrForeignValuesArePassedOver) {
  MemorySettings s;
  // An empty optional means that the value is passed over. The limits 1 and 4 are themselves
  // accepted; a number with text after it or a space before it is not, nor is one too large for an
  // int.
  const struct { const char* text; std::optional<int> zoom; } zooms[] = {
      {"3", 3}, {"1", 1}, {"4", 4}, {"0", {}}, {"5", {}}, {"-2", {}}, {"2x", {}}, {"", {}},
      {"99999999999999", {}}, {" 2", {}}};
  for (const auto& z : zooms) {
    s.Set(kZoomKey, z.text);
    EXPECT_EQ(ReadInt(s, kZoomKey, 1, 4), z.zoom) << z.text;
  }
  // Words and digits are both accepted, but only these four spellings.
  const struct { const char* text; std::optional<bool> value; } bools[] = {
      {"true", true}, {"false", false}, {"1", true}, {"0", false}, {"yes", {}}, {"", {}}};
  for (const auto& b : bools) {
    s.Set("editor/grid", b.text);
    EXPECT_EQ(ReadBool(s, "editor/grid"), b.value) << b.text;
  }
  // A place needs exactly four numbers, with a size between 100 x 100 and 2000 x 2000: 80 x 60 is
  // too small and a width of 99999 too large. A negative position such as -30 is accepted.
  const struct { const char* text; bool whole; } places[] = {
      {"10,20,800,600", true}, {"-30,5,800,600", true}, {"10,20,800", false},
      {"10,20,800,600,1", false}, {"a,b,c,d", false}, {"10,20,80,60", false},
      {"10,20,99999,600", false}, {"", false}};
  for (const auto& p : places) {
    s.Set("view/place", p.text);
    EXPECT_EQ(ReadWindowPlace(s, "view/place", 100, 100, 2000, 2000).has_value(), p.whole) << p.text;
  }
  // The same path stands in two places and is listed once. Place 9 lies beyond the eight that are
  // kept, so it is not read.
  s.Set("recent/1", "a.proj");
  s.Set("recent/3", "a.proj");
  s.Set("recent/9", "c.proj");
  EXPECT_EQ(RecentProjects(s), std::vector<std::string>{"a.proj"}) << "doubles and strays dropped";
}

}  // namespace
