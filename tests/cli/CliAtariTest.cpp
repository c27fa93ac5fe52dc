// xex and map against what the editor's Atari menu saves for the same input,
// and xex of a map.
#include <gtest/gtest.h>

#include "CliTestKit.h"
#include "app/core/FileCommands.h"
#include "atari/AtariExecutable.h"
#include "atari/MapExecutable.h"
#include "atari/MapExport.h"
#include "files/Codecs.h"
#include "support/ScriptedUi.h"

namespace {

// Holds the Atari commands against the editor itself. Each test writes its inputs to a temporary
// directory, runs xex or map on them through Cli, and gets the expected bytes either by driving a
// fresh editor with scripted dialog answers or by calling the executable's builder directly. In
// the editor the order matters: a file answer is queued before the command that asks for it, and
// font and mode are set after the files are loaded. The fixture's files are made anew for each
// test, so a test may add files or damage copies of them.
constexpr int kSaveExecutableMenu = 34, kExportMapMenu = 35;

// Lets a case put its options between the fixed parts of a command line. The left side is taken by
// value and added to, so neither operand changes.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The state the editor is brought to before it saves. The defaults are those of a command without
// options: font 1, no graphics mode, no colour file. Cases name just the fields that differ, in
// the order declared here, as designated initialisers require.
struct EditorSetup {
  std::string project = "";  // or a view file with view = true
  bool view = false;
  int font = 1;
  bool gfx = false;
  std::string colors = "";
};

// What the editor writes from the Atari menu after loading the inputs.
Bytes EditorSaves(const EditorSetup& s, int menu, int filter, const std::string& file) {
  // A new editor for each file, so that nothing stays over from the case before.
  FreshEditor editor;
  // The answer has to be waiting before LoadFile asks for a name.
  editor.ui.fileAnswers.push_back({s.project, 0});
  LoadFile(editor.ed, s.view ? FileKind::View : FileKind::Project);
  if (!s.colors.empty()) {
    editor.ui.fileAnswers.push_back({s.colors, 0});
    LoadFile(editor.ed, FileKind::Colors);
  }
  // Set after the loads, so that nothing a load does to the session can undo the choice.
  editor.session.CurrentFont = s.font;
  editor.session.GfxMode = s.gfx;
  // The filter is what picks the format when a map is exported; the executable uses 0.
  editor.ui.fileAnswers.push_back({file, filter});
  editor.Main(Event::Menu(menu));
  // A message would mean that the editor complained, and its file would then be no fit measure for
  // the command's output.
  EXPECT_TRUE(editor.ui.messages.empty());
  return ReadBytes(file);
}

class CliAtari : public ::testing::Test {
 protected:
  // Leaves four inputs in the directory: a project, a font, a colour file and a view file. The
  // first three come from the kit's functions, the last is saved by a real editor.
  void SetUp() override {
    WriteBytes(dir.File("work.proj"), EditorProjectFile(PatternFontFile(3)));
    WriteBytes(dir.File("font.fnt"), PatternFontFile(8));
    WriteBytes(dir.File("colors.col"),
               EditorColorFile({12, 0x36, 0x28, 0xC6, 0x46, 0x1E},
                               {0xFFFFFF, 0, 0x1F77C2, 0x1BB747, 0xCF772C, 0x7B1495}));
    // A view map saved by the editor.
    FreshEditor editor;
    // One code in each column, going down a diagonal that starts again at the top after the last
    // row. With 60 columns and 40 rows, column 45 gets code 85 in row 5. The codes run from 40 to
    // 99 and the other cells stay empty.
    for (int c = 0; c < kMapColumns; ++c) editor.doc.ViewMap[c][c % kMapRows] = c + 40;
    editor.ui.fileAnswers.push_back({dir.File("screen.ved"), 0});
    SaveFile(editor.ed, FileKind::View);
  }
  TempDir dir;
};

TEST_F(CliAtari, XexOfAProjectIsWhatTheEditorSaves) {
  // Says the same thing twice, once as options for the command and once as settings for the
  // editor; the two have to be changed together.
  struct Case {
    std::vector<std::string> options;
    EditorSetup editor;
  };
  const std::string proj = dir.File("work.proj"), col = dir.File("colors.col");
  const Case cases[] = {
      {{}, {.project = proj}},
      {{"--font", "3"}, {.project = proj, .font = 3}},
      {{"--font", "10", "--gfx"}, {.project = proj, .font = 10, .gfx = true}},
      {{"--gfx", "--colors", col}, {.project = proj, .gfx = true, .colors = col}},
  };
  for (const Case& c : cases) {
    // The output file is written over in each round, so it is compared before the next case runs.
    const CliRun run = Cli(std::vector<std::string>{"xex", proj} + c.options +
                           std::vector<std::string>{"-o", dir.File("cli.xex")});
    EXPECT_EQ(run.status, 0) << run.err;
    // Fonts 3 (a pattern) and 10 (full) of the project have no empty glyph.
    EXPECT_EQ(run.err.empty(), c.editor.font != 3 && c.editor.font != 10) << run.err;
    EXPECT_EQ(ReadBytes(dir.File("cli.xex")),
              EditorSaves(c.editor, kSaveExecutableMenu, 0, dir.File("editor.xex")))
        << testing::PrintToString(c.options);
  }
}

TEST_F(CliAtari, XexOfAFontShowsItsCharactersInTheDefaultColours) {
  // Expects what the builder makes of the font, the showcase map and default colours, once for
  // each mode.
  for (const bool gfx : {false, true}) {
    std::vector<std::string> args = {"xex", dir.File("font.fnt"), "-o", "-"};
    if (gfx) args.push_back("--gfx");
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    // Kept in a variable because FontOfBytes is given a pointer into it.
    const Bytes font = PatternFontFile(8);
    // No glyph of the pattern is empty.
    const std::vector<uint8_t> expected =
        BuildAtariExecutable(FontOfBytes(font.data()), FontShowcaseMap(), Colors(), gfx, 0);
    EXPECT_EQ(run.OutBytes(), Bytes(expected.begin(), expected.end()));
  }
}

// An empty cell shows the lowest empty glyph, or --blank's code; with no empty
// glyph code 0, and the command says so.
TEST_F(CliAtari, EmptyCellsOfXexAndMapAreTheBlankCode) {
  Bytes font = FullFontFile();
  // A glyph takes 8 bytes, so character 6 lies in bytes 48 to 55.
  std::fill(font.begin() + 8 * 6, font.begin() + 8 * 7, 0);  // character 6 empty
  WriteBytes(dir.File("six.fnt"), font);
  WriteBytes(dir.File("full.fnt"), FullFontFile());
  struct Case {
    const char* input;
    std::vector<std::string> options;
    // The code that has to stand in the cells the showcase leaves empty.
    uint8_t blank;
    bool warned;
  };
  // The first two rows let the command choose, the last two choose for it. A given --blank
  // silences the warning even for a full font, and it wins over an empty glyph: six.fnt with
  // --blank 0 uses 0 and not 6.
  const Case cases[] = {{"six.fnt", {}, 6, false},
                        {"full.fnt", {}, 0, true},
                        {"full.fnt", {"--blank", "32"}, 32, false},
                        {"six.fnt", {"--blank", "0"}, 0, false}};
  for (const Case& c : cases) {
    const CliRun run = Cli(std::vector<std::string>{"xex", dir.File(c.input), "-o", "-"} + c.options);
    EXPECT_EQ(run.status, 0) << run.err;
    // The map's 2400 bytes come just before the run address's segment of 6.
    const Bytes xex = run.OutBytes();
    // Without this many bytes the step back from the end would leave the buffer.
    ASSERT_GT(xex.size(), 2406u);
    const Bytes map(xex.end() - 2406, xex.end() - 6);
    // 128 cells of the showcase hold the font's characters and the remaining 2272 are empty. The
    // blank code is itself one of the characters, so it turns up once more, 2273 times in all; a
    // code of 128 or above would not.
    EXPECT_EQ(std::count(map.begin(), map.end(), c.blank), 2400 - 128 + (c.blank < 128 ? 1 : 0))
        << c.input << " " << int(c.blank);
    EXPECT_EQ(run.err.find("no character of the font is empty") != std::string::npos, c.warned) << run.err;
  }
}

TEST_F(CliAtari, MapOfAProjectOrViewFileIsWhatTheEditorExports) {
  // In the order of the export dialog's filters, since the index also serves as the filter the
  // editor is given. The extensions below must keep the same order.
  const char* formats[] = {"raw", "asm-dec", "asm-hex", "action-dec", "action-hex", "basic", "madpascal", "ca65"};
  // The editor's file names end in the extension of the format's filter.
  const char* kExtensions[] = {".map", ".asm", ".asm", ".act", ".act", ".lst", ".pas", ".s"};
  for (const bool view : {false, true}) {
    const std::string input = dir.File(view ? "screen.ved" : "work.proj");
    for (int f = 0; f < int(std::size(formats)); ++f) {
      const CliRun run = Cli({"map", input, "--format", formats[f], "-o", dir.File("cli.out")});
      EXPECT_EQ(run.status, 0) << run.err;
      // Font, mode and colours stay at their defaults, as the command is given none either.
      const EditorSetup setup{.project = input, .view = view};
      EXPECT_EQ(ReadBytes(dir.File("cli.out")),
                EditorSaves(setup, kExportMapMenu, f, dir.File(std::string("editor") + kExtensions[f])))
          << formats[f] << (view ? " of the view file" : " of the project");
    }
  }
}

TEST_F(CliAtari, BlankFillsTheEmptyCellsOfTheRawMap) {
  // 255 cannot be mistaken for a cell that was set, because the fixture's codes end at 99.
  const CliRun run = Cli({"map", dir.File("screen.ved"), "--format", "raw", "--blank", "255", "-o", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
  const Bytes raw = run.OutBytes();
  ASSERT_EQ(raw.size(), 2400u);
  // The raw map goes row by row, 60 bytes each, so a cell lies at row * 60 + column. Code 41 of
  // column 1, row 1 is therefore byte 61.
  EXPECT_EQ(raw[0], 40);        // column 0, row 0
  EXPECT_EQ(raw[1], 255);       // empty
  EXPECT_EQ(raw[60 + 1], 41);   // column 1, row 1
  // The diagonal fills one cell in each of the 60 columns.
  EXPECT_EQ(std::count(raw.begin(), raw.end(), 255), 2400 - 60);
}

// Damage the editor reads past is converted the same way, with the warning
// the other commands give.
TEST_F(CliAtari, DamagedInputsAreConvertedWithAWarning) {
  const Bytes project = ReadBytes(dir.File("work.proj"));
  // Ends in the middle of the file, which is 22374 bytes long when whole.
  WriteBytes(dir.File("cut.proj"), Bytes(project.begin(), project.begin() + 5000));
  const CliRun xex = Cli({"xex", dir.File("cut.proj"), "-o", dir.File("cut.xex")});
  EXPECT_EQ(xex.status, 0) << xex.err;
  EXPECT_NE(xex.err.find("warning: " + dir.File("cut.proj") + ": short: 5000 of 22374 bytes"),
            std::string::npos)
      << xex.err;
  // What is missing must be filled in as the editor does it, so the editor loads the same cut
  // file.
  EXPECT_EQ(ReadBytes(dir.File("cut.xex")),
            EditorSaves({.project = dir.File("cut.proj")}, kSaveExecutableMenu, 0, dir.File("editor.xex")));

  Bytes ved = ReadBytes(dir.File("screen.ved"));
  // The cells start after 4 bytes and take 4 bytes each, lowest byte first, so this one is at 24.
  // It was empty, and changing its lowest byte turns it from -1 into -128, which is neither a code
  // nor the empty value.
  ved[4 + 4 * 5] = 0x80;  // column 5, row 0: FFFFFF80
  WriteBytes(dir.File("bad.ved"), ved);
  const CliRun map = Cli({"map", dir.File("bad.ved"), "--format", "raw", "--blank", "9", "-o", "-"});
  EXPECT_EQ(map.status, 0) << map.err;
  EXPECT_NE(map.err.find("warning: " + dir.File("bad.ved") + ": map cell column 5 row 0: -128"),
            std::string::npos)
      << map.err;
  // The damaged cell counts as empty and gets the code of --blank.
  EXPECT_EQ(map.OutBytes().at(5), 9);
}

// xex of a map: its executable with the fonts and colours the editor holds
// after loading the project (and the colour file); without a project, those
// it starts with. Options of the view's executable do not apply.
TEST_F(CliAtari, XexOfAMapShowsItWithTheProjectsFontsAndColours) {
  AtariMap map = AtariMap::Blank(70, 30);
  for (int r = 0; r < map.height; ++r) {
    // Font, mode and own colours change at different intervals, so the rows mix them: row 0 is
    // hi-res in font 1, row 5 multicolour in font 3 with its own colours, row 9 hi-res in font 3
    // with its own colours.
    map.rows[r].font = uint8_t(r % 2 ? 3 : 1);
    map.rows[r].mode = r % 3 ? RowMode::Multicolor : RowMode::HiRes;
    map.rows[r].ownColors = r % 4 == 1;
    // The highest code is 69 + 58 = 127, so the inverse bit is never set.
    for (int c = 0; c < map.width; ++c) map.At(c, r) = uint8_t(c + 2 * r);
  }
  WriteBytes(dir.File("screen.gbmap"), EncodeAtariMap(map));
  // Over a million cells, far more than the 64 KB the processor can address.
  WriteBytes(dir.File("huge.gbmap"), EncodeAtariMap(AtariMap::Blank(1024, 1024)));
  const std::string gbmap = dir.File("screen.gbmap"), proj = dir.File("work.proj"), col = dir.File("colors.col");

  struct Case {
    std::vector<std::string> options;
    std::string project, colors;  // what the editor loads first
  };
  const Case cases[] = {{{}, "", ""},
                        {{"--project", proj}, proj, ""},
                        {{"--project", proj, "--colors", col}, proj, col}};
  for (const Case& c : cases) {
    const CliRun run = Cli(std::vector<std::string>{"xex", gbmap, "-o", "-"} + c.options);
    EXPECT_EQ(run.status, 0) << run.err;
    // With no project loaded this editor still holds the document it starts with, which is what
    // the first case expects.
    FreshEditor editor;
    if (!c.project.empty()) {
      editor.ui.fileAnswers.push_back({c.project, 0});
      LoadFile(editor.ed, FileKind::Project);
    }
    if (!c.colors.empty()) {
      editor.ui.fileAnswers.push_back({c.colors, 0});
      LoadFile(editor.ed, FileKind::Colors);
    }
    // Uses the map from memory, so the comparison also covers the trip through the map file that
    // the command reads.
    const std::vector<uint8_t> expected = *BuildMapExecutable(editor.doc, map);
    EXPECT_EQ(run.OutBytes(), Bytes(expected.begin(), expected.end())) << testing::PrintToString(c.options);
  }

  struct Refusal {
    std::vector<std::string> args;
    // 2 where the options do not go together, 1 where the line is right but the map cannot be
    // built.
    int status;
    std::string says;
  };
  const Refusal refusals[] = {
      {{"xex", gbmap, "--font", "3", "-o", "-"}, 2, "its rows choose"},
      {{"xex", gbmap, "--gfx", "-o", "-"}, 2, "its rows choose"},
      {{"xex", proj, "--project", proj, "-o", "-"}, 2, "--project goes with a map"},
      {{"xex", dir.File("huge.gbmap"), "-o", "-"}, 1, "does not fit the Atari's memory"},
  };
  for (const Refusal& r : refusals) {
    const CliRun run = Cli(r.args);
    EXPECT_EQ(run.status, r.status) << run.err;
    EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
    // The output was to go to standard output, and not even a beginning of it may appear there.
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
