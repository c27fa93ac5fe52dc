// The Atari menu: Run on Atari (F9) with and without the emulator, the saved
// executable and the exported view map; and the map window's Run on Atari.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/main/AtariCommands.h"
#include "app/core/Emulator.h"
#include "app/map/MapCommands.h"
#include "app/core/Keys.h"
#include "app/dialogs/MapExportDialog.h"
#include "app/main/MainLayout.h"
#include "atari/AtariExecutable.h"
#include "atari/MapExecutable.h"
#include "atari/MapExport.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

// Runs the Atari commands through the scripted UI, which records messages, file dialogs and
// emulator starts instead of performing them. The fixture prepares a small document and a private
// temporary folder; a test then sends a menu event and compares the bytes written with what the
// builder functions give for the same document. Refusals and cancelled dialogs are checked for the
// message and for having written nothing. The search for the emulator is tested apart from the
// editor, on a folder tree built for it.
constexpr int kRunOnAtari = 33, kSaveExecutable = 34, kExportMap = 35;

// The system's temporary folder moved into a folder of the test's own.
class AtariMenuTest : public ::testing::Test {
 protected:
  // Font 3 is font 1 with another glyph for character 65, and that character stands in the view
  // map, so an executable built from the wrong font has other bytes. The two cells filled are
  // opposite corners of the 60 x 40 map, which is indexed column first.
  void SetUp() override {
    const char* old = std::getenv("TMPDIR");
    // The text is copied because setenv may invalidate the pointer that getenv gave.
    if (old) oldTmp_ = old;
    // Kept apart from the text, so that a variable that was unset can be told from one set to
    // nothing and is removed again rather than restored as empty.
    hadTmp_ = old != nullptr;
    setenv("TMPDIR", tmp_.Path().c_str(), 1);
    editor_.doc.FontBank[3] = editor_.doc.FontBank[1];
    editor_.doc.FontBank[3][65].rows = {1, 2, 3, 4, 5, 6, 7, 8};
    editor_.doc.ViewMap[0][0] = 65;
    editor_.doc.ViewMap[59][39] = 1;
    editor_.doc.colors.ColorRegisters[kBak] = 0x94;
  }
  void TearDown() override {
    if (hadTmp_) setenv("TMPDIR", oldTmp_.c_str(), 1);
    else unsetenv("TMPDIR");
  }
  // Reads the font and mode at the time of the call, so a test has to set both before asking for
  // it.
  std::vector<unsigned char> Expected() const {
    const std::vector<uint8_t> bytes = BuildAtariExecutable(
        editor_.doc.FontBank[editor_.session.CurrentFont], editor_.doc.ViewMap,
        editor_.doc.colors, editor_.session.GfxMode, 0);  // the built-in font's 0 is blank
    return {bytes.begin(), bytes.end()};
  }

  // Declared before the editor and therefore destroyed after it, as members go in reverse order.
  TempDir tmp_;
  std::string oldTmp_;
  bool hadTmp_ = false;
  FreshEditor editor_;
  ScriptedUi& ui = editor_.ui;
};

// The ids are compared with this test's own numbers, so renumbering the commands shows up here.
// The sizes are asserted first because the items are then read by index.
TEST(AtariMenu, FollowsSetWithItsThreeItemsFirstAndF9) {
  const auto menus = MainMenus();
  ASSERT_GE(menus.size(), 5u);
  EXPECT_STREQ(menus[3].title, "Set");
  EXPECT_STREQ(menus[4].title, "Atari");
  ASSERT_GE(menus[4].items.size(), 3u);
  const char* texts[] = {"Run on Atari\tF9", "Save Atari executable...", "Export view map..."};
  const int ids[] = {kRunOnAtari, kSaveExecutable, kExportMap};
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(menus[4].items[i].text, texts[i]);
    EXPECT_EQ(menus[4].items[i].id, ids[i]);
  }
  // Stays false if no shortcut is bound to plain F9, so a missing entry fails as surely as one
  // that leads to another command.
  bool f9 = false;
  for (const Shortcut& s : MainShortcuts())
    if (s.key == kKeyF9 && s.modifiers == kNoModifier) f9 = s.menuId == kRunOnAtari;
  EXPECT_TRUE(f9);
}

TEST_F(AtariMenuTest, WithoutTheEmulatorOnlyAMessageSaysHowToInstallIt) {
  // F9 reaches the handler as this menu id (the shortcut table above).
  for (int twice = 0; twice < 2; ++twice) {
    // Cleared so that the count below is this round's alone. The second round shows that a failed
    // run leaves nothing behind that changes the next.
    ui.messages.clear();
    const Snapshot before(editor_);
    editor_.Main(Event::Menu(kRunOnAtari));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("atari800"), std::string::npos);
    EXPECT_NE(ui.messages[0].text.find("contrib"), std::string::npos);
    // The exact commands that install it, or fetch it beside the build.
    for (const char* command : {"sudo apt install atari800", "scripts/fetch-atari800.sh build/atari800",
                                "/etc/apt/sources.list.d/contrib.list", "GLYPHBENCH_ATARI800"})
      EXPECT_NE(ui.messages[0].text.find(command), std::string::npos) << command;
    EXPECT_TRUE(ui.emulatorRuns.empty());
    // TMPDIR points here, so an empty folder means that not even the emulator's own folder was
    // made.
    EXPECT_TRUE(std::filesystem::is_empty(tmp_.Path())) << "nothing written";
    EXPECT_TRUE(Snapshot(editor_) == before);
  }
}

// The emulator is found where the variable says, else on the PATH, else in
// the copy fetched into the build folder beside the editor's executable.
TEST(FindEmulator, LooksWhereTheVariableSaysThenOnThePathThenBesideTheBuild) {
  // The choice, the search path and the editor's folder are all passed as arguments, so the
  // environment need not be changed.
  const TempDir dir;
  // Makes a file with its parent folders and gives its path. The permissions alone tell a program
  // from a plain file, as the contents are the same two bytes.
  const auto program = [&](const std::string& relative, bool executable = true) {
    const std::filesystem::path file = dir.Path() / relative;
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file.string(), {'#', '!'});
    std::filesystem::permissions(file, executable ? std::filesystem::perms::owner_all
                                                  : std::filesystem::perms::owner_read);
    return file.string();
  };
  const std::string mine = program("mine/emu");
  const std::string onPath = program("bin/atari800");
  // The right name without the right to execute: the search has to pass over it and go on.
  program("plain/atari800", false);
  const std::string fetched = program("build/atari800/usr/games/atari800");
  // The fetched copy lies under build, two folders up from build/src/qt and one up from
  // build/tests, so the search has to climb from where the editor's executable is.
  std::filesystem::create_directories(dir.Path() / "build/src/qt");
  const std::string exeFolder = (dir.Path() / "build/src/qt").string();
  const std::string bin = (dir.Path() / "bin").string(), plain = (dir.Path() / "plain").string();
  const std::string nowhere = (dir.Path() / "none").string();

  // A chosen path or name that fails ends the search: the third case finds nothing although bin
  // holds a working program. The second skips the plain file in the first folder, and the last has
  // a missing folder and an empty entry, written as two colons, before the right one.
  const struct { const char* why; std::string chosen, path, found; } cases[] = {
      {"a path chosen", mine, bin, mine},
      {"a name chosen, on the PATH", "atari800", plain + ":" + bin, onPath},
      {"a choice that names no program finds none", mine + "-gone", bin, ""},
      {"on the PATH before the build folder", "", nowhere + "::" + bin, onPath},
  };
  // What was found, or "" with the reason that says how to install it.
  const auto found = [](const Result<std::string>& program) {
    if (!program.Ok()) {
      EXPECT_NE(program.WhyNot().find("apt install atari800"), std::string::npos);
      return std::string();
    }
    return *program;
  };
  for (const auto& c : cases)
    EXPECT_EQ(found(FindEmulator(c.chosen, c.path, exeFolder)), c.found) << c.why;
  // When a choice was given, the reason also names the variable, so the user can see which setting
  // to correct.
  EXPECT_NE(FindEmulator(mine + "-gone", bin, exeFolder).WhyNot().find("GLYPHBENCH_ATARI800 names"),
            std::string::npos);
  // Beside the build tree only where the system has none of its own.
  if (!std::filesystem::exists("/usr/games/atari800")) {
    EXPECT_EQ(found(FindEmulator("", plain, exeFolder)), fetched) << "not executable: skipped";
    EXPECT_EQ(found(FindEmulator("", plain, (dir.Path() / "build/tests").string())), fetched);
    // From a folder outside the build tree there is no fetched copy to climb to, so nothing is
    // found.
    EXPECT_EQ(found(FindEmulator("", plain, nowhere)), "");
  }
}

TEST_F(AtariMenuTest, RunWritesTheCurrentWorkAndStartsTheEmulatorOnIt) {
  ui.emulatorInstalled = true;
  struct Case {
    int font;
    bool gfx;
  };
  // The two runs differ in both font and mode and write to the same file, so the second passes
  // only if it replaces the first run's executable.
  for (const Case c : {Case{1, false}, Case{3, true}}) {
    ui.emulatorRuns.clear();
    editor_.session.CurrentFont = c.font;
    editor_.session.GfxMode = c.gfx;
    editor_.Main(Event::Menu(kRunOnAtari));
    // The streamed text is evaluated only when the check fails, so the first message is not read
    // while the list is empty.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
    ASSERT_EQ(ui.emulatorRuns.size(), 1u);
    const std::string folder = *EmulatorFolder();
    // This editor's own folder, which no other user or editor can write to.
    const auto perms = std::filesystem::status(folder).permissions();
    // The mask keeps the nine permission bits for owner, group and others; the result must be
    // 0700, with no access for group or others.
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all) << folder;
    EXPECT_EQ(std::filesystem::path(folder).filename().string().rfind("glyphbench-", 0), 0u) << folder;
    // The whole argument list is compared in order, with -run and the executable at the end.
    EXPECT_EQ(ui.emulatorRuns[0],
              (std::vector<std::string>{"-config", folder + "/atari800.cfg", "-xl", "-xl-rev",
                                        "altirra", "-nobasic", "-pal", "-palettep",
                                        folder + "/palette.act", "-run", folder + "/view.xex"}));
    EXPECT_EQ(ReadBytes(folder + "/view.xex"), Expected()) << "font " << c.font;
  }
}

// The map window's F9: its map's executable from the cell asked, or only a
// message where the emulator is missing or the map does not fit the Atari.
TEST_F(AtariMenuTest, RunMapWritesTheMapsExecutableOrSaysWhyNot) {
  struct Case {
    bool installed;
    int width, height;
    std::string message;  // "": the emulator runs the map
  };
  // The last map has 1024 x 1024 = 1048576 cells, far more than the 65536 bytes the Atari's
  // processor can address.
  const Case cases[] = {{true, 100, 50, ""},
                        {false, 100, 50, "contrib"},
                        {true, 1024, 1024, "does not fit the Atari's memory"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    ui.emulatorInstalled = c.installed;
    ui.emulatorRuns.clear();
    ui.messages.clear();
    const std::string folder = *EmulatorFolder();
    // An executable left by the round before would defeat the check that a refused run writes
    // none. Removing a file that is not there is no error.
    std::filesystem::remove(folder + "/map.xex");
    AtariMap map = AtariMap::Blank(c.width, c.height);
    // The cell lies in a row that uses font 3, whose glyph for 65 differs from font 1's, so the
    // map's executable depends on the fonts its rows name.
    map.At(12, 7) = 65;
    map.rows[7].font = 3;
    // Called directly with the map and the cell to start from, column 12 and row 7, so no map
    // window has to be open.
    RunMapOnAtari(editor_.ed, map, 12, 7);
    if (c.message.empty()) {
      EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
      ASSERT_EQ(ui.emulatorRuns.size(), 1u);
      EXPECT_EQ(ui.emulatorRuns[0].back(), folder + "/map.xex");
      // Built from the same document, map and start cell, so the comparison also covers where the
      // view begins.
      const std::vector<uint8_t> expected = *BuildMapExecutable(editor_.doc, map, 12, 7);
      EXPECT_EQ(ReadBytes(folder + "/map.xex"), std::vector<unsigned char>(expected.begin(), expected.end()));
    } else {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_NE(ui.messages[0].text.find(c.message), std::string::npos) << ui.messages[0].text;
      EXPECT_TRUE(ui.emulatorRuns.empty());
      EXPECT_FALSE(std::filesystem::exists(folder + "/map.xex"));
    }
  }
}

TEST_F(AtariMenuTest, AnEmulatorThatWillNotStartIsReported) {
  ui.emulatorInstalled = true;
  // The emulator is found but its start fails, which has to give another message than a missing
  // one.
  ui.emulatorStarts = false;
  editor_.Main(Event::Menu(kRunOnAtari));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("could not be started"), std::string::npos);
}

TEST_F(AtariMenuTest, SaveExecutableAddsXexAndWritesTheCurrentWork) {
  TempDir out;
  struct Case {
    std::string typed;
    int filter;
    std::string written;
  };
  // A name without an extension gets .xex, one that has it in capitals is left as typed, and the
  // second filter keeps .com.
  const Case cases[] = {{"game", 0, "game.xex"}, {"game.XEX", 0, "game.XEX"}, {"game.com", 1, "game.com"}};
  for (const Case& c : cases) {
    ui.fileAnswers.push_back({out.File(c.typed), c.filter});
    editor_.Main(Event::Menu(kSaveExecutable));
    EXPECT_EQ(ReadBytes(out.File(c.written)), Expected()) << c.typed;
  }
  EXPECT_EQ(ui.fileDialogs.back().title, "Save Atari executable (.xex)");
  EXPECT_TRUE(ui.messages.empty());

  // The folders in this path do not exist, so the file cannot be opened for writing and the
  // failure has to reach the user.
  ui.fileAnswers.push_back({out.File("no/such/folder/game.xex"), 0});
  editor_.Main(Event::Menu(kSaveExecutable));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error!");

  ui.messages.clear();
  const Snapshot before(editor_);
  // No answer is queued, which the scripted UI takes as a cancelled file dialog.
  editor_.Main(Event::Menu(kSaveExecutable));  // cancelled
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(Snapshot(editor_) == before);
}

TEST_F(AtariMenuTest, ExportMapWritesTheFormatOfTheChosenFilter) {
  TempDir out;
  // In the order of the formats, as the index serves both as the dialog's filter and as the place
  // in MapFormats. Each name typed is just m, so the extension has to come from the filter.
  const char* written[] = {"m.map", "m.asm", "m.asm", "m.act", "m.act", "m.lst", "m.pas", "m.s"};
  for (int f = 0; f < int(std::size(written)); ++f) {
    // Two pairs of formats share an extension, so without this the file of the one before could
    // stand in for a missing export.
    std::filesystem::remove(out.File(written[f]));
    ui.fileAnswers.push_back({out.File("m"), f});
    editor_.Main(Event::Menu(kExportMap));
    const MapFormat& format = MapFormats()[std::size_t(f)];
    const std::vector<uint8_t> expected = BuildMapFile(editor_.doc.ViewMap, format, 0);
    EXPECT_EQ(ReadBytes(out.File(written[f])), std::vector<unsigned char>(expected.begin(), expected.end()))
        << format.cliName;
  }
  EXPECT_EQ(ui.fileDialogs.back().title, "Export view map");
  // Compares just the start of the filter list; formats further on are covered by the files
  // written above.
  EXPECT_EQ(ui.fileDialogs.back().filters.rfind("Raw bytes (*.map)|*.map|Assembler: Byte in decimal (*.asm)|*.asm|", 0), 0u);
  EXPECT_TRUE(ui.messages.empty());
}

// Empty cells become the lowest code whose glyph is empty in the current
// font, in the executable and in the map export alike; the dialog shows that
// code and lets the user give another.
TEST_F(AtariMenuTest, EmptyCellsBecomeTheBlankCodeInTheExecutableAndTheExport) {
  struct Case {
    int drawnBelow;    // characters 0 .. drawnBelow - 1 are drawn
    std::string typed;  // "": the dialog's own value
    uint8_t expected;
    bool noted;
  };
  // With 3 characters drawn, codes 0 to 2 are taken and 3 is the lowest blank one. With 128 no
  // blank glyph is left, so code 0 is used and the dialog adds a note. In the last case the typed
  // 7 wins over the 3 the dialog proposes.
  const Case cases[] = {{0, "", 0, false}, {3, "", 3, false}, {128, "", 0, true}, {3, "7", 7, false}};
  TempDir out;
  for (const Case& c : cases) {
    Font& font = editor_.doc.FontBank[editor_.session.CurrentFont];
    // A single set pixel in the first row is enough to make a glyph count as drawn.
    for (int ch = 0; ch < kCharCount; ++ch) font[ch] = ch < c.drawnBelow ? Glyph{{1}} : Glyph{};
    ui.fileAnswers.push_back({out.File("game.xex"), 0});
    editor_.Main(Event::Menu(kSaveExecutable));
    // The typed code belongs to the export dialog and has no part in the executable, so the
    // executable is compared only in the cases where nothing is typed.
    const std::vector<uint8_t> xex = BuildAtariExecutable(font, editor_.doc.ViewMap, editor_.doc.colors,
                                                          editor_.session.GfxMode, c.typed.empty() ? c.expected : 0);
    if (c.typed.empty()) {
      EXPECT_EQ(ReadBytes(out.File("game.xex")), std::vector<unsigned char>(xex.begin(), xex.end())) << c.drawnBelow;
    }

    std::string shown, note;
    ui.onMapExportDialog = [&](MapExportDialog& dialog) {
      // Read before the typed text replaces it, so this is the dialog's own proposal.
      shown = dialog.BlankText();
      note = dialog.Note();
      if (!c.typed.empty()) dialog.SetBlankText(c.typed);
      dialog.Export();
    };
    ui.fileAnswers.push_back({out.File("m.map"), 0});
    editor_.Main(Event::Menu(kExportMap));
    // The handler refers to variables of this round, so it must not outlive them.
    ui.onMapExportDialog = nullptr;
    const std::vector<unsigned char> raw = ReadBytes(out.File("m.map"));
    // One byte for each of the 60 x 40 cells, row after row, so byte 1 is column 1 of row 0.
    ASSERT_EQ(raw.size(), 2400u);
    EXPECT_EQ(raw[1], c.expected) << c.drawnBelow << " " << c.typed;  // cell 1, 0 is empty
    EXPECT_EQ(raw[0], 65);
    EXPECT_EQ(shown, c.typed.empty() ? std::to_string(c.expected) : "3");
    EXPECT_EQ(!note.empty(), c.noted);
  }
}

TEST_F(AtariMenuTest, ABlankCodeOutsideAByteIsRefused) {
  // One past the largest byte, a negative number, a letter and an empty box.
  for (const char* typed : {"256", "-1", "x", ""}) {
    ui.messages.clear();
    ui.onMapExportDialog = [&](MapExportDialog& dialog) {
      dialog.SetBlankText(typed);
      EXPECT_FALSE(dialog.Export());
      EXPECT_TRUE(dialog.IsOpen());
    };
    editor_.Main(Event::Menu(kExportMap));
    ASSERT_EQ(ui.messages.size(), 1u) << typed;
    EXPECT_EQ(ui.messages[0].title, "Error!");
    // The code is checked before a file name is asked for, so a refusal costs the user no second
    // dialog.
    EXPECT_TRUE(ui.fileDialogs.empty());
  }
}

}  // namespace
