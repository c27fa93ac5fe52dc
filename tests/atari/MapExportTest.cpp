// The view map for the user's own program: each format's text, and the text
// formats assembled and compiled back to the same 2400 bytes. A map of the
// map editor: its cells or its row table, raw and as text, the line ends and
// BASIC's last line number.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "AtariTools.h"
#include "atari/AtariExecutable.h"
#include "atari/MapExport.h"
#include "export/TextExport.h"
#include "map/MapRowTable.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Every code 0..127 turns up; a few cells are empty, one holds a value a
// damaged file may leave.
MapCells PatternMap() {
  // MapCells is indexed column first, while the exports go row by row: map[17][5] comes out as
  // byte 5 * 60 + 17 = 317. The codes rise by 1 a column and by 3 a row, so swapped indices show:
  // map[4][0] is 4 but map[0][4] is 12.
  MapCells map;
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) map[c][r] = (c + 3 * r) % kCharCount;
  // The empty cells are the first and the last of the exported bytes, so a format that drops or
  // adds a value at either end is caught. 500 fits neither a character code nor a byte, and the
  // tests expect the blank for it as for -1.
  map[0][0] = -1;
  map[59][39] = -1;
  map[17][5] = 500;
  // These two put $7F and $10 into the hex formats, a letter digit and a closing zero. The
  // expected texts of row 0 start 0, 127, 16 because of them and must change with them.
  map[1][0] = 127;
  map[2][0] = 16;
  return map;
}

// The map format of a command-line name.
const MapFormat& Format(const std::string& name) {
  for (const MapFormat& format : MapFormats())
    if (format.cliName == name) return format;
  // Throwing makes a name that is gone from MapFormats() fail the test asking for it, with the
  // name in the message.
  throw std::invalid_argument("no map format " + name);
}

// Splits a text at CR LF and drops the line ends. A text that ends in CR LF gives no empty line
// after it, while a rest without a line end is kept under a mark that no expected line has:
// "A\r\nB" gives "A" and "UNTERMINATED:B", so a missing last line end fails the comparison.
std::vector<std::string> Lines(const Bytes& bytes) {
  std::vector<std::string> lines;
  std::string text(bytes.begin(), bytes.end()), line;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back("UNTERMINATED:" + text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Writes count numbers from first on, step apart, with sep between them but not after the last.
// Hex numbers get a $ and no leading zeros: Join(9, 3, 1, ",", true) is "$9,$A,$B". The buffer
// holds seven characters, ample for byte values.
std::string Join(int first, int count, int step, const std::string& sep, bool hex) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    const int v = first + i * step;
    char text[8];
    std::snprintf(text, sizeof text, hex ? "$%X" : "%d", unsigned(v));
    s += (i ? sep : "") + text;
  }
  return s;
}

TEST(MapExport, RawIsTheMapRowByRowWithBlankForEmptyCells) {
  // 255 lies above the character codes, so it shows that the blank is written as given and not
  // wrapped to 0..127.
  for (const int blank : {0, 32, 255}) {
    const Bytes raw = BuildMapFile(PatternMap(), Format("raw"), uint8_t(blank));
    ASSERT_EQ(raw.size(), 2400u);
    EXPECT_EQ(raw[0], blank);
    EXPECT_EQ(raw[1], 127);
    EXPECT_EQ(raw[2], 16);
    EXPECT_EQ(raw[3], 3);
    EXPECT_EQ(raw[60], 3) << "row 1 starts at byte 60";
    // This is the cell holding 500. Cut to a byte it would be 244, so the test tells a blank from
    // a truncated value.
    EXPECT_EQ(raw[5 * 60 + 17], blank);
    EXPECT_EQ(raw[2399], blank);
    // Column 58 of row 39: 58 + 3 * 39 = 175, which wraps to 47.
    EXPECT_EQ(raw[2398], (58 + 117) % 128);
  }
}

// The expected text of one format. A test finds the data lines by counting from both ends: the
// first follows head, the last comes just before tail, and lineCount fixes how many lie between.
struct TextCase {
  const char* format;
  std::size_t lineCount;
  std::vector<std::string> head, tail;
  std::string firstData;   // the first line after the head
  std::string secondData;  // the line after it
  std::string lastData;    // the last line before the tail
};

// Row 1 of the pattern: 3, 4, ..., 62. Row 39 but its last cell: 117..127,
// 0..47, then the empty cell.
const std::string kRow0Dec = "0,127,16," + Join(3, 57, 1, ",", false);
const std::string kRow0Hex = "$0,$7F,$10," + Join(3, 57, 1, ",", true);
// The codes pass 127 within this row: columns 0..10 give 117..127, columns 11..58 give 0..47, and
// column 59 is the empty cell, written as the blank 0.
const std::string kRow39Dec = Join(117, 11, 1, ",", false) + "," + Join(0, 48, 1, ",", false) + ",0";

// Built when the program starts from the row strings above, so those must stay defined before it.
// The line counts are 40 rows plus head and tail: Action! has 1 + 40 + 2 = 43. BASIC splits a row
// of 60 cells into three lines of 20, hence 1 + 3 * 40 = 121 lines, the last numbered 20000 + 120
// * 10 = 21200 and starting at column 40 of row 39, which is (40 + 117) % 128 = 29.
const TextCase kTextCases[] = {
    {"asm-dec", 41, {"MAP"}, {}, "    .BYTE " + kRow0Dec,
     "    .BYTE " + Join(3, 60, 1, ",", false), "    .BYTE " + kRow39Dec},
    {"asm-hex", 41, {"MAP"}, {}, "    .BYTE " + kRow0Hex,
     "    .BYTE " + Join(3, 60, 1, ",", true),
     "    .BYTE " + Join(117, 11, 1, ",", true) + "," + Join(0, 48, 1, ",", true) + ",$0"},
    {"action-dec", 43, {"PROC map()=["}, {"]", "MODULE"},
     "0 127 16 " + Join(3, 57, 1, " ", false), Join(3, 60, 1, " ", false),
     Join(117, 11, 1, " ", false) + " " + Join(0, 48, 1, " ", false) + " 0"},
    {"action-hex", 43, {"PROC map()=["}, {"]", "MODULE"},
     "$0 $7F $10 " + Join(3, 57, 1, " ", true), Join(3, 60, 1, " ", true),
     Join(117, 11, 1, " ", true) + " " + Join(0, 48, 1, " ", true) + " $0"},
    {"basic", 121, {"20000 REM .oO DATA MAP Oo."}, {},
     "20010 DATA 0,127,16," + Join(3, 17, 1, ",", false), "20020 DATA " + Join(20, 20, 1, ",", false),
     "21200 DATA " + Join(29, 19, 1, ",", false) + ",0"},
    {"madpascal", 42, {"qvx_map: array [0..2399] of byte = ("}, {");"},
     "\t$0, $7F, $10, " + Join(3, 57, 1, ", ", true) + ",", "\t" + Join(3, 60, 1, ", ", true) + ",",
     "\t" + Join(117, 11, 1, ", ", true) + ", " + Join(0, 48, 1, ", ", true) + ", $0"},
};

TEST(MapExport, TextFormatsOneMapRowALineInTheFontExportsForms) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.format);
    const std::vector<std::string> lines = Lines(BuildMapFile(PatternMap(), Format(c.format), 0));
    // The count has to stop the test when it is wrong, since the iterators and indices below reach
    // into lines without a check of their own.
    ASSERT_EQ(lines.size(), c.lineCount);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.head.size()), c.head);
    EXPECT_EQ(std::vector<std::string>(lines.end() - c.tail.size(), lines.end()), c.tail);
    EXPECT_EQ(lines[c.head.size()], c.firstData);
    EXPECT_EQ(lines[c.head.size() + 1], c.secondData);
    EXPECT_EQ(lines[lines.size() - c.tail.size() - 1], c.lastData);
  }
}

TEST(MapExport, AtariBasicLinesStayWithinTheEditorsLimit) {
  // 127 in each cell makes the longest lines a map of valid codes can give: "21200 DATA " is 11
  // characters, and 20 numbers of three digits with 19 commas add 79, so 90 in all. The last
  // number still being 21200 shows that wide values don't change the split into 20 a line.
  MapCells full;
  for (auto& column : full) column.fill(127);
  const std::vector<std::string> lines = Lines(BuildMapFile(full, Format("basic"), 255));
  for (const std::string& line : lines) EXPECT_LE(line.size(), 120u) << line;
  EXPECT_EQ(lines.back().substr(0, 11), "21200 DATA ");
}

// Atari BASIC's ENTER reads lines ending in ATASCII's $9B; the other formats
// are for the host and keep CR LF whatever is chosen.
TEST(MapExport, BasicTakesTheChosenLineEndsAndFirstLine) {
  struct Case {
    const char* format;
    TextOptions options;
    std::string start;
  };
  // The literals are broken after \x9B because a hex escape takes in all hex digits that follow:
  // "\x9B20010" would be read as one oversized character.
  const Case cases[] = {
      {"basic", {kMapFirstLine, LineEnd::Atascii}, "20000 REM .oO DATA MAP Oo.\x9B" "20010 DATA 0,127,16,3,"},
      {"basic", {kMapFirstLine, LineEnd::CrLf}, "20000 REM .oO DATA MAP Oo.\r\n20010 DATA 0,127,16,3,"},
      {"basic", {500, LineEnd::Atascii}, "500 REM .oO DATA MAP Oo.\x9B" "510 DATA 0,127,16,3,"},
      {"asm-dec", {500, LineEnd::Atascii}, "MAP\r\n    .BYTE 0,127,16,3,"},
  };
  for (const Case& c : cases) {
    const Bytes bytes = BuildMapFile(PatternMap(), Format(c.format), 0, c.options);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::ptrdiff_t(c.start.size())), c.start)
        << c.format << " " << c.options.firstLine;
    // The text itself is plain ASCII, so each $9B is a line end: one for the REM line and one for
    // each of the 120 DATA lines. The expected start of the assembler case begins with M, which
    // marks it as the one that must have none.
    const std::size_t ends = std::size_t(std::count(bytes.begin(), bytes.end(), 0x9B));
    EXPECT_EQ(ends, c.options.lineEnd == LineEnd::Atascii && c.start[0] != 'M' ? 121u : 0u);
  }
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  // Binary mode keeps CR LF and $9B as they are on any host. The stream is a temporary that closes
  // at the end of this statement, so the file is complete before a tool reads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              std::streamsize(bytes.size()));
}

Bytes ReadFile(const std::string& path) {
  const std::vector<unsigned char> read = ReadBytes(path);
  return Bytes(read.begin(), read.end());
}

TEST(MapExport, AssemblerTextAssemblesToTheRawBytes) {
  if (!HaveTool("ca65") || !HaveTool("ld65"))
    GTEST_SKIP() << "ca65/ld65 not installed (Debian package cc65): assembler text not assembled";
  const Bytes raw = BuildMapFile(PatternMap(), Format("raw"), 0);
  for (const char* format : {"asm-dec", "asm-hex"}) {
    SCOPED_TRACE(format);
    TempDir dir;
    // The export goes in unchanged through .include, so what is assembled is the very text a user
    // gets. The feature line has to precede it in main.s.
    WriteFile(dir.File("map.asm"), BuildMapFile(PatternMap(), Format(format), 0));
    // Atari assemblers take a label in the first column without a colon;
    // ca65 does with this feature.
    std::ofstream(dir.File("main.s")) << ".feature labels_without_colons\n.include \"map.asm\"\n";
    // One memory area written to the output file (%O) with no header, and ca65's default segment
    // CODE in it: map.bin then holds the assembled bytes alone and can be compared with the raw
    // export directly.
    std::ofstream(dir.File("raw.cfg")) << "MEMORY { RAM: start = $0, size = $10000, file = %O; }\n"
                                          "SEGMENTS { CODE: load = RAM, type = rw; }\n";
    std::string output;
    const std::string d = Quoted(dir.Path().string());
    // The cd lets the commands use bare file names, and && stops at the first step that fails,
    // whose status and messages then reach the assertion.
    ASSERT_EQ(RunCommand("cd " + d + " && ca65 main.s -o main.o && ld65 -C raw.cfg main.o -o map.bin",
                         output),
              0)
        << output;
    EXPECT_EQ(ReadFile(dir.File("map.bin")), raw);
  }
}

TEST(MapExport, MadPascalTextCompilesToTheRawBytes) {
  if (!HaveTool("fpc")) GTEST_SKIP() << "fpc not installed (Debian package fp-compiler): MadPascal text not compiled";
  TempDir dir;
  WriteFile(dir.File("map.pas"), BuildMapFile(PatternMap(), Format("madpascal"), 0));
  // The exported text is a typed constant without its keyword, so the include stands right after
  // const. The program writes the 2400 elements one byte each, in index order, which makes map.bin
  // comparable with the raw export.
  std::ofstream(dir.File("dump.pas"))
      << "program dump;\nconst\n{$I map.pas}\nvar f: file of byte; i: integer;\nbegin\n"
         "  assign(f, 'map.bin'); rewrite(f);\n"
         "  for i := 0 to 2399 do write(f, qvx_map[i]);\n  close(f);\nend.\n";
  std::string output;
  const std::string d = Quoted(dir.Path().string());
  // The compiled program has to run in the same directory, because it creates map.bin under a
  // relative name.
  ASSERT_EQ(RunCommand("cd " + d + " && fpc -v0 dump.pas && ./dump", output), 0) << output;
  EXPECT_EQ(ReadFile(dir.File("map.bin")), BuildMapFile(PatternMap(), Format("raw"), 0));
}

// No Atari BASIC or Action! here: their values are read back as those
// languages read them.
TEST(MapExport, BasicAndActionValuesReadBackToTheRawBytes) {
  const Bytes raw = BuildMapFile(PatternMap(), Format("raw"), 0);
  for (const std::string format : {"basic", "action-dec", "action-hex"}) {
    SCOPED_TRACE(format);
    const std::vector<std::string> lines = Lines(BuildMapFile(PatternMap(), Format(format), 0));
    Bytes values;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      std::string data = lines[i];
      // The 6 is the length of " DATA " with both spaces, which cuts off the line number as well:
      // "20010 DATA 0,127" leaves "0,127".
      if (format == "basic") data = data.substr(data.find(" DATA ") + 6);
      else if (data == "]" || data == "MODULE") continue;
      // With commas turned into spaces one loop reads both languages, as Action! already separates
      // its values by spaces.
      for (char& ch : data)
        if (ch == ',') ch = ' ';
      std::istringstream in(data);
      std::string token;
      // A $ marks hex and is taken off before the conversion: "$7F" gives 127, and "127" gives the
      // same.
      while (in >> token)
        values.push_back(uint8_t(token[0] == '$' ? std::stoi(token.substr(1), nullptr, 16)
                                                 : std::stoi(token)));
    }
    EXPECT_EQ(values, raw);
  }
}

// Four rows of three cells: hi-res and multicolour, with the document's
// colours and with their own.
AtariMap SmallMap() {
  AtariMap map = AtariMap::Blank(3, 4);
  // Rows 0 and 1 use the document's colours, so their 9s must not turn up in the export; a 9 in
  // the row table would mean that ownColors was ignored.
  map.rows[0] = {1, RowMode::HiRes, false, {9, 9, 9, 9, 9}};
  map.rows[1] = {3, RowMode::Multicolor, false, {9, 9, 9, 9, 9}};
  map.rows[2] = {10, RowMode::HiRes, true, {0x0F, 0x10, 0x0E, 0x94, 0xFE}};
  map.rows[3] = {7, RowMode::Multicolor, true, {0, 24, 184, 134, 68}};
  map.cells = {0x41, 0x00, 0xC1, 0x7F, 0x80, 0x01, 5, 6, 7, 200, 201, 255};
  return map;
}

// LUM, BAK, PF0..PF3 all different.
Colors SmallMapColors() {
  Colors colors;
  // As the values differ, the row table shows which register each came from: 0x1E is LUM, 0x22
  // BAK, and 0x34 to 0x6A are PF0 to PF3.
  colors.ColorRegisters = {0, 0x1E, 0x22, 0x34, 0x46, 0x58, 0x6A};
  return colors;
}

// Returns the exported bytes, or none when the export is refused. The refusal is recorded with
// EXPECT_TRUE, since gtest's ASSERT macros can't be used in a function that returns a value, and
// the empty result keeps *bytes from being read without a value.
Bytes Exported(const AtariMap& map, MapExportPart part, const std::string& format,
               const TextOptions& options = {kMapFirstLine, LineEnd::CrLf}) {
  const Result<std::vector<uint8_t>> bytes =
      ExportAtariMap(map, SmallMapColors(), part, Format(format), options);
  EXPECT_TRUE(bytes.Ok()) << bytes.WhyNot();
  return bytes.Ok() ? *bytes : Bytes();
}

// Puts end after each line, the last one included, so a comparison with it also checks how the
// text finishes.
std::string Text(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

TEST(AtariMapExport, RawIsTheCellsOrTheRowTable) {
  // Seven bytes a row: the mode (2 for hi-res, 4 for multicolour), the font, then five colours.
  // With the document's colours a multicolour row gets BAK, PF0, PF1, PF2, PF3, but a hi-res row
  // has LUM and BAK in place of PF1 and PF2: 0x1E, 0x22 where row 1 has 0x46, 0x58. Rows with
  // their own colours give their registers in the order stored.
  const Bytes rows = {
      2, 1,  0x22, 0x34, 0x1E, 0x22, 0x6A,
      4, 3,  0x22, 0x34, 0x46, 0x58, 0x6A,
      2, 10, 0x0F, 0x10, 0x0E, 0x94, 0xFE,
      4, 7,  0,    24,   184,  134,  68,
  };
  EXPECT_EQ(Exported(SmallMap(), MapExportPart::Rows, "raw"), rows);
  EXPECT_EQ(Exported(SmallMap(), MapExportPart::Cells, "raw"), SmallMap().cells);
  EXPECT_EQ(MapRowTable(SmallMap(), SmallMapColors()), rows);
}

struct AtariMapTextCase {
  MapExportPart part;
  const char* format;
  std::vector<std::string> lines;
};

// The same bytes as in the raw test, written out in full for each format. The Pascal bounds follow
// from the size: 4 rows of 7 bytes are [0..27], 4 rows of 3 cells are [0..11]. Cells above 127 are
// kept here, so 0xC1 becomes 193.
const AtariMapTextCase kAtariMapTexts[] = {
    {MapExportPart::Rows, "asm-dec",
     {"MAPROWS", "    .BYTE 2,1,34,52,30,34,106", "    .BYTE 4,3,34,52,70,88,106",
      "    .BYTE 2,10,15,16,14,148,254", "    .BYTE 4,7,0,24,184,134,68"}},
    {MapExportPart::Rows, "asm-hex",
     {"MAPROWS", "    .BYTE $2,$1,$22,$34,$1E,$22,$6A", "    .BYTE $4,$3,$22,$34,$46,$58,$6A",
      "    .BYTE $2,$A,$F,$10,$E,$94,$FE", "    .BYTE $4,$7,$0,$18,$B8,$86,$44"}},
    {MapExportPart::Rows, "action-dec",
     {"PROC maprows()=[", "2 1 34 52 30 34 106", "4 3 34 52 70 88 106", "2 10 15 16 14 148 254",
      "4 7 0 24 184 134 68", "]", "MODULE"}},
    {MapExportPart::Rows, "action-hex",
     {"PROC maprows()=[", "$2 $1 $22 $34 $1E $22 $6A", "$4 $3 $22 $34 $46 $58 $6A",
      "$2 $A $F $10 $E $94 $FE", "$4 $7 $0 $18 $B8 $86 $44", "]", "MODULE"}},
    {MapExportPart::Rows, "basic",
     {"20000 REM .oO DATA MAPROWS Oo.", "20010 DATA 2,1,34,52,30,34,106",
      "20020 DATA 4,3,34,52,70,88,106", "20030 DATA 2,10,15,16,14,148,254",
      "20040 DATA 4,7,0,24,184,134,68"}},
    {MapExportPart::Rows, "madpascal",
     {"qvx_maprows: array [0..27] of byte = (", "\t$2, $1, $22, $34, $1E, $22, $6A,",
      "\t$4, $3, $22, $34, $46, $58, $6A,", "\t$2, $A, $F, $10, $E, $94, $FE,",
      "\t$4, $7, $0, $18, $B8, $86, $44", ");"}},
    {MapExportPart::Rows, "ca65",
     {"MAPROWS:", "    .byte $2,$1,$22,$34,$1E,$22,$6A", "    .byte $4,$3,$22,$34,$46,$58,$6A",
      "    .byte $2,$A,$F,$10,$E,$94,$FE", "    .byte $4,$7,$0,$18,$B8,$86,$44"}},
    {MapExportPart::Cells, "asm-dec",
     {"MAP", "    .BYTE 65,0,193", "    .BYTE 127,128,1", "    .BYTE 5,6,7", "    .BYTE 200,201,255"}},
    {MapExportPart::Cells, "basic",
     {"20000 REM .oO DATA MAP Oo.", "20010 DATA 65,0,193", "20020 DATA 127,128,1", "20030 DATA 5,6,7",
      "20040 DATA 200,201,255"}},
    {MapExportPart::Cells, "madpascal",
     {"qvx_map: array [0..11] of byte = (", "\t$41, $0, $C1,", "\t$7F, $80, $1,", "\t$5, $6, $7,",
      "\t$C8, $C9, $FF", ");"}},
    {MapExportPart::Cells, "ca65",
     {"MAP:", "    .byte $41,$0,$C1", "    .byte $7F,$80,$1", "    .byte $5,$6,$7", "    .byte $C8,$C9,$FF"}},
};

TEST(AtariMapExport, TextIsOneMapRowALineInEveryFormat) {
  for (const AtariMapTextCase& c : kAtariMapTexts) {
    SCOPED_TRACE(std::string(c.format) + (c.part == MapExportPart::Rows ? " rows" : " cells"));
    const Bytes bytes = Exported(SmallMap(), c.part, c.format);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Text(c.lines));
  }
}

// Fails for a format in TextFormats() that has no row table entry in kAtariMapTexts, so a new
// format needs its expected text there. Entries for cells are not asked for.
TEST(AtariMapExport, EveryTextFormatIsCovered) {
  for (const TextFormat& format : TextFormats()) {
    const auto covered = [&](const AtariMapTextCase& c) {
      // One side is made a std::string so that the characters are compared; two C strings would be
      // compared by address.
      return c.part == MapExportPart::Rows && c.format == std::string(format.cliName);
    };
    EXPECT_TRUE(std::any_of(std::begin(kAtariMapTexts), std::end(kAtariMapTexts), covered))
        << format.cliName;
  }
}

// BASIC's ENTER on the Atari reads ATASCII line ends; the host's formats keep
// CR LF whatever is chosen.
TEST(AtariMapExport, BasicTakesTheChosenLineEndsAndFirstLine) {
  struct Case {
    MapExportPart part;
    const char* format;
    TextOptions options;
    std::vector<std::string> lines;
    const char* end;
  };
  const std::vector<std::string> rows500 = {
      "500 REM .oO DATA MAPROWS Oo.", "510 DATA 2,1,34,52,30,34,106", "520 DATA 4,3,34,52,70,88,106",
      "530 DATA 2,10,15,16,14,148,254", "540 DATA 4,7,0,24,184,134,68"};
  const std::vector<std::string> cells = {"20000 REM .oO DATA MAP Oo.", "20010 DATA 65,0,193",
                                          "20020 DATA 127,128,1", "20030 DATA 5,6,7",
                                          "20040 DATA 200,201,255"};
  const Case cases[] = {
      {MapExportPart::Rows, "basic", {500, LineEnd::Atascii}, rows500, "\x9B"},
      {MapExportPart::Rows, "basic", {500, LineEnd::CrLf}, rows500, "\r\n"},
      {MapExportPart::Cells, "basic", {kMapFirstLine, LineEnd::Atascii}, cells, "\x9B"},
      {MapExportPart::Cells, "basic", {kMapFirstLine, LineEnd::CrLf}, cells, "\r\n"},
      {MapExportPart::Cells, "asm-dec", {500, LineEnd::Atascii},
       {"MAP", "    .BYTE 65,0,193", "    .BYTE 127,128,1", "    .BYTE 5,6,7", "    .BYTE 200,201,255"},
       "\r\n"},
  };
  for (const Case& c : cases) {
    const Bytes bytes = Exported(SmallMap(), c.part, c.format, c.options);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Text(c.lines, c.end))
        << c.format << " from " << c.options.firstLine << " ends " << LineEndIndexOf(c.options.lineEnd);
  }
}

// Atari BASIC numbers lines up to 32767: the export whose last line would
// pass it is refused, whatever the format's line limit made of a map row.
TEST(AtariMapExport, BasicPast32767IsRefused) {
  struct Case {
    int width, height;
    MapExportPart part;
    int firstLine;
    bool refused;
  };
  // The last number is the first plus 10 for each DATA line. 100 rows of 20 cells from 31767 end
  // at 31767 + 1000 = 32767; a 21st cell doubles the lines, so 30767 + 2000 is the limit there.
  // 1024 table rows from 22527 end at 22527 + 10240 = 32767. In each pair, starting one higher
  // goes past it.
  const Case cases[] = {
      {20, 100, MapExportPart::Cells, 31767, false},  // the last line is 32767
      {20, 100, MapExportPart::Cells, 31768, true},
      {21, 100, MapExportPart::Cells, 30767, false},  // two lines a row
      {21, 100, MapExportPart::Cells, 30768, true},
      {1024, 1024, MapExportPart::Cells, kMapFirstLine, true},
      {1, 1024, MapExportPart::Rows, kMapFirstLine, false},
      {1, 1024, MapExportPart::Rows, 22527, false},
      {1, 1024, MapExportPart::Rows, 22528, true},
  };
  for (const Case& c : cases) {
    const AtariMap map = AtariMap::Blank(c.width, c.height);
    const Result<std::vector<uint8_t>> basic =
        ExportAtariMap(map, Colors(), c.part, Format("basic"), {c.firstLine, LineEnd::Atascii});
    EXPECT_EQ(!basic.Ok(), c.refused) << c.width << " x " << c.height << " from " << c.firstLine;
    if (!basic.Ok()) {
      EXPECT_NE(basic.WhyNot().find("past 32767"), std::string::npos) << basic.WhyNot();
    } else {
      const std::vector<uint8_t>& text = *basic;
      // Searches backwards for the line end before the last one: + 1 steps over the $9B that
      // closes the text, and base() turns the reverse iterator into a forward one just behind the
      // $9B found, where the last line begins. Its number has five digits in each accepted case,
      // from 30240 to 32767.
      const auto lastLine = std::find(text.rbegin() + 1, text.rend(), 0x9B).base();
      EXPECT_LE(std::stoi(std::string(lastLine, lastLine + 5)), 32767);
    }
    // The other formats number nothing.
    EXPECT_TRUE(ExportAtariMap(map, Colors(), c.part, Format("ca65"), {c.firstLine, LineEnd::Atascii}).Ok());
  }
}

// ca65 takes the ca65 format as it is, labels with colons, without the
// feature the other assembler format needs.
TEST(AtariMapExport, Ca65AssemblesTheMapItsRowsAndAFontToTheirBytes) {
  if (!HaveTool("ca65") || !HaveTool("ld65"))
    GTEST_SKIP() << "ca65/ld65 not installed (Debian package cc65): ca65 text not assembled";
  Font font;
  // c * 8 alone repeats in a byte after 32 characters; c / 3 keeps those apart, so character 0
  // starts with 0 and character 32 with 256 + 10, stored as 10. A glyph exported in another's
  // place is then noticed.
  for (int c = 0; c < kCharCount; ++c)
    for (int y = 0; y < 8; ++y) font[std::size_t(c)].rows[std::size_t(y)] = uint8_t(c * 8 + y + c / 3);
  Bytes fontBytes;
  for (const Glyph& glyph : font) fontBytes.insert(fontBytes.end(), glyph.rows.begin(), glyph.rows.end());
  // BuildExportText takes the format as an index, found here as the distance of the format's entry
  // from the start of the table.
  const int ca65 = int(FindTextFormat("ca65") - TextFormats().data());
  AtariMap wide = SmallMap();
  // 90 cells a row make far longer lines than the three of SmallMap. All the cells are then set
  // anew, and as 7 is odd, i * 7 runs through all 256 byte values within the first 256 of the 360
  // cells.
  wide.Resize(90, 4);
  for (std::size_t i = 0; i < wide.cells.size(); ++i) wide.cells[i] = uint8_t(i * 7);
  struct Case {
    const char* name;
    Bytes text, raw;
  };
  // The expected bytes of the rows come from the raw export, which RawIsTheCellsOrTheRowTable
  // checks against literal values; those of the cells and the font are taken from the data itself.
  const Case cases[] = {
      {"cells", Exported(wide, MapExportPart::Cells, "ca65"), wide.cells},
      {"rows", Exported(wide, MapExportPart::Rows, "ca65"), Exported(wide, MapExportPart::Rows, "raw")},
      {"font", EncodeTextLines(BuildExportText(font, ca65)), fontBytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir.File("export.s"), c.text);
    std::ofstream(dir.File("raw.cfg")) << "MEMORY { RAM: start = $0, size = $10000, file = %O; }\n"
                                          "SEGMENTS { CODE: load = RAM, type = rw; }\n";
    std::string output;
    const std::string d = Quoted(dir.Path().string());
    // The export is assembled directly, with no main.s around it to switch on a feature, so a
    // label without its colon would fail here.
    ASSERT_EQ(RunCommand("cd " + d + " && ca65 export.s -o export.o && ld65 -C raw.cfg export.o -o export.bin",
                         output),
              0)
        << output;
    EXPECT_EQ(ReadFile(dir.File("export.bin")), c.raw);
  }
}

}  // namespace
