// map of a map of the map editor (.gbmap): its cells or, with --rows, its row
// table, in every format, with the colours of --project and --colors, and
// BASIC's line ends and last line.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliTestKit.h"
#include "atari/MapExport.h"
#include "files/Codecs.h"
#include "map/MapRowTable.h"

namespace {

// Takes the left list by value and appends to the copy, so neither operand changes. A braced list
// can't be an operand, which is why callers spell out std::vector<std::string> on the left.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Three rows of two cells: hi-res and multicolour with the document's
// colours, and one with its own.
AtariMap SmallMap() {
  // Blank takes the width first, then the height; the cells below follow row by row, so row 0
  // holds 0x41 and 0xC1.
  AtariMap map = AtariMap::Blank(2, 3);
  // The 9s are markers: with ownColors false these registers must not reach the row table, so a 9
  // in an expected colour slot would mean the flag was ignored.
  map.rows[0] = {1, RowMode::HiRes, false, {9, 9, 9, 9, 9}};
  map.rows[1] = {4, RowMode::Multicolor, false, {9, 9, 9, 9, 9}};
  map.rows[2] = {10, RowMode::Multicolor, true, {0x0F, 0x10, 0x0E, 0x94, 0xFE}};
  map.cells = {0x41, 0xC1, 0x00, 0x7F, 200, 255};
  return map;
}

// SetUp writes a fresh map, project and colour file for each test; the tests then run the command
// line on them and compare with values built again from SmallMap().
class CliMapFile : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(gbmap, EncodeAtariMap(SmallMap()));
    WriteBytes(proj, EditorProjectFile(PatternFontFile(3)));
    // Six registers, then six display colours. The row table carries registers only, so the second
    // list never shows in the expected bytes.
    WriteBytes(col, EditorColorFile({12, 0x36, 0x28, 0xC6, 0x46, 0x1E},
                                    {0xFFFFFF, 0, 0x1F77C2, 0x1BB747, 0xCF772C, 0x7B1495}));
  }
  // Must stay above the paths: members are initialised in declaration order, and each path calls
  // dir.File.
  TempDir dir;
  const std::string gbmap = dir.File("level.gbmap"), proj = dir.File("work.proj"),
                    col = dir.File("colors.col");
};

// The bytes must decode as a project, because the result is dereferenced at once.
Colors ColorsOf(const Bytes& project) { return DecodeProject(project)->colors; }

TEST_F(CliMapFile, RawIsTheCellsOrTheRowTableInTheColoursGiven) {
  Colors colFile;
  // The six registers of colors.col in the file's order, from index 1 on; index 0 stays 0.
  colFile.ColorRegisters = {0, 12, 0x36, 0x28, 0xC6, 0x46, 0x1E};
  struct Case {
    std::vector<std::string> options;
    Bytes expected;
  };
  // Each map row gives seven table bytes: 2 for hi-res or 4 for multicolour, the font, then five
  // registers. With colors.col a multicolour row gets 0x36, 0x28, 0xC6, 0x46, 0x1E, while a hi-res
  // row has 12 and 0x36 in the third and fourth places. The last case shows that --colors wins
  // over --project.
  const Case cases[] = {
      {{}, {0x41, 0xC1, 0x00, 0x7F, 200, 255}},
      {{"--project", proj}, {0x41, 0xC1, 0x00, 0x7F, 200, 255}},
      // Without a project, the colours the editor starts with.
      {{"--rows"},
       {2, 1, 0, 24, 14, 0, 68, 4, 4, 0, 24, 184, 134, 68, 4, 10, 0x0F, 0x10, 0x0E, 0x94, 0xFE}},
      {{"--rows", "--colors", col},
       {2, 1, 0x36, 0x28, 12, 0x36, 0x1E, 4, 4, 0x36, 0x28, 0xC6, 0x46, 0x1E, 4, 10, 0x0F, 0x10, 0x0E,
        0x94, 0xFE}},
      {{"--rows", "--project", proj}, MapRowTable(SmallMap(), ColorsOf(ReadBytes(proj)))},
      {{"--project", proj, "--colors", col, "--rows"}, MapRowTable(SmallMap(), colFile)},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(std::vector<std::string>{"map", gbmap, "--format", "raw", "-o", "-"} + c.options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.OutBytes(), c.expected) << testing::PrintToString(c.options);
  }
}

// Every format the save dialog offers, cells and rows, is what the export
// the map window calls writes.
TEST_F(CliMapFile, EveryFormatIsTheEditorsExportOfTheMap) {
  const Colors colors = ColorsOf(ReadBytes(proj));
  for (const MapFormat& format : MapFormats())
    for (const bool rows : {false, true}) {
      // Every round writes the same file, so after a failed run the comparison could meet the
      // previous round's bytes; the status check tells the two apart.
      std::vector<std::string> args = {"map", gbmap, "--project", proj, "--format", format.cliName,
                                       "-o", dir.File("out")};
      if (rows) args.push_back("--rows");
      const CliRun run = Cli(args);
      EXPECT_EQ(run.status, 0) << run.err;
      const Result<std::vector<uint8_t>> expected = ExportAtariMap(
          SmallMap(), colors, rows ? MapExportPart::Rows : MapExportPart::Cells, format);
      // Stops here on failure, since the next check dereferences the result.
      ASSERT_TRUE(expected.Ok());
      EXPECT_EQ(ReadBytes(dir.File("out")), Bytes(expected->begin(), expected->end()))
          << format.cliName << (rows ? " --rows" : "");
    }
}

TEST_F(CliMapFile, SourceTextOfTheRowsWithBasicsLineEnds) {
  struct Case {
    std::vector<std::string> options;
    std::string text;
  };
  // The literals are split after \x9B because a hex escape swallows every hex digit that follows:
  // "\x9B20010" would be read as one oversized character. Numbering starts at 20000 unless --line
  // is given and goes up by 10. --eol atascii changes BASIC text but leaves the ca65 listing with
  // CR LF.
  const Case cases[] = {
      {{"--format", "basic", "--eol", "atascii"},
       "20000 REM .oO DATA MAPROWS Oo.\x9B" "20010 DATA 2,1,0,24,14,0,68\x9B"
       "20020 DATA 4,4,0,24,184,134,68\x9B" "20030 DATA 4,10,15,16,14,148,254\x9B"},
      {{"--format", "basic", "--eol", "crlf", "--line", "100"},
       "100 REM .oO DATA MAPROWS Oo.\r\n110 DATA 2,1,0,24,14,0,68\r\n"
       "120 DATA 4,4,0,24,184,134,68\r\n130 DATA 4,10,15,16,14,148,254\r\n"},
      {{"--format", "basic"},
       "20000 REM .oO DATA MAPROWS Oo.\r\n20010 DATA 2,1,0,24,14,0,68\r\n"
       "20020 DATA 4,4,0,24,184,134,68\r\n20030 DATA 4,10,15,16,14,148,254\r\n"},
      {{"--format", "ca65", "--eol", "atascii"},
       "MAPROWS:\r\n    .byte $2,$1,$0,$18,$E,$0,$44\r\n    .byte $4,$4,$0,$18,$B8,$86,$44\r\n"
       "    .byte $4,$A,$F,$10,$E,$94,$FE\r\n"},
      {{"--format", "asm-dec"},
       "MAPROWS\r\n    .BYTE 2,1,0,24,14,0,68\r\n    .BYTE 4,4,0,24,184,134,68\r\n"
       "    .BYTE 4,10,15,16,14,148,254\r\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(std::vector<std::string>{"map", gbmap, "--rows", "-o", "-"} + c.options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.text) << testing::PrintToString(c.options);
  }
  // Without --rows the block is named MAP, and each DATA line holds one row's cells: 0x41 and 0xC1
  // become 65,193.
  const CliRun cells = Cli({"map", gbmap, "--format", "basic", "--eol", "atascii", "-o", "-"});
  EXPECT_EQ(cells.out, "20000 REM .oO DATA MAP Oo.\x9B" "20010 DATA 65,193\x9B" "20020 DATA 0,127\x9B"
                       "20030 DATA 200,255\x9B");
}

TEST_F(CliMapFile, RefusalsWriteNothing) {
  // One DATA line per row would end at 20000 + 1024 * 10 = 30240, which still fits; this map is
  // refused because its wide rows need several lines each.
  WriteBytes(dir.File("huge.gbmap"), EncodeAtariMap(AtariMap::Blank(1024, 1024)));
  // One line per row here, so the default start would fit. From 23000 the last line is 23000 +
  // 1024 * 10 = 33240, past the limit.
  WriteBytes(dir.File("tall.gbmap"), EncodeAtariMap(AtariMap::Blank(1, 1024)));
  WriteBytes(dir.File("screen.ved"), EncodeViewMap(MapCells{}));
  const std::string out = dir.File("out.lst");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> says;
  };
  // Status 2 is for options that don't go with the command or the kind of input, 1 for input that
  // is read but can't be used or exported.
  const Case cases[] = {
      {{"map", dir.File("huge.gbmap"), "--format", "basic"}, 1, {"huge.gbmap", "past 32767"}},
      {{"map", dir.File("tall.gbmap"), "--rows", "--format", "basic", "--line", "23000"}, 1,
       {"tall.gbmap", "numbered up to 33240, past 32767"}},
      {{"map", gbmap, "--format", "raw", "--blank", "3"}, 2, {"its rows choose", "--blank"}},
      {{"map", dir.File("screen.ved"), "--format", "raw", "--rows"}, 2,
       {"--rows goes with a map (.gbmap)"}},
      {{"map", proj, "--format", "raw", "--project", proj}, 2, {"--project goes with a map (.gbmap)"}},
      {{"map", proj, "--format", "raw", "--colors", col}, 2, {"--colors goes with a map (.gbmap)"}},
      {{"map", gbmap, "--format", "raw", "--project", col}, 1, {"colors.col", "not a project"}},
      {{"text", gbmap, "--format", "asm-dec", "--rows"}, 2, {"unknown option '--rows'"}},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args + std::vector<std::string>{"-o", out});
    EXPECT_EQ(run.status, c.status) << testing::PrintToString(c.args) << run.err;
    for (const std::string& part : c.says)
      EXPECT_NE(run.err.find(part), std::string::npos) << part << " in " << run.err;
    // All cases share one output path, so a file left by one case would also fail those after it.
    EXPECT_FALSE(std::filesystem::exists(out)) << testing::PrintToString(c.args);
  }
}

}  // namespace
