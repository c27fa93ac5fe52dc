// The view map for the user's own program: each format's text, and the text
// formats assembled and compiled back to the same 2400 bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "AtariTools.h"
#include "atari/AtariExecutable.h"
#include "atari/MapExport.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Every code 0..127 turns up; a few cells are empty, one holds a value a
// damaged file may leave.
MapCells PatternMap() {
  MapCells map;
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) map[c][r] = (c + 3 * r) % kCharCount;
  map[0][0] = -1;
  map[59][39] = -1;
  map[17][5] = 500;
  map[1][0] = 127;
  map[2][0] = 16;
  return map;
}

// The map format of a command-line name.
const MapFormat& Format(const std::string& name) {
  for (const MapFormat& format : MapFormats())
    if (format.cliName == name) return format;
  throw std::invalid_argument("no map format " + name);
}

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
  for (const int blank : {0, 32, 255}) {
    const Bytes raw = BuildMapFile(PatternMap(), Format("raw"), uint8_t(blank));
    ASSERT_EQ(raw.size(), 2400u);
    EXPECT_EQ(raw[0], blank);
    EXPECT_EQ(raw[1], 127);
    EXPECT_EQ(raw[2], 16);
    EXPECT_EQ(raw[3], 3);
    EXPECT_EQ(raw[60], 3) << "row 1 starts at byte 60";
    EXPECT_EQ(raw[5 * 60 + 17], blank);
    EXPECT_EQ(raw[2399], blank);
    EXPECT_EQ(raw[2398], (58 + 117) % 128);
  }
}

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
const std::string kRow39Dec = Join(117, 11, 1, ",", false) + "," + Join(0, 48, 1, ",", false) + ",0";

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
    ASSERT_EQ(lines.size(), c.lineCount);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.head.size()), c.head);
    EXPECT_EQ(std::vector<std::string>(lines.end() - c.tail.size(), lines.end()), c.tail);
    EXPECT_EQ(lines[c.head.size()], c.firstData);
    EXPECT_EQ(lines[c.head.size() + 1], c.secondData);
    EXPECT_EQ(lines[lines.size() - c.tail.size() - 1], c.lastData);
  }
}

TEST(MapExport, AtariBasicLinesStayWithinTheEditorsLimit) {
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
    const std::size_t ends = std::size_t(std::count(bytes.begin(), bytes.end(), 0x9B));
    EXPECT_EQ(ends, c.options.lineEnd == LineEnd::Atascii && c.start[0] != 'M' ? 121u : 0u);
  }
}

void WriteFile(const std::string& path, const Bytes& bytes) {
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
    WriteFile(dir.File("map.asm"), BuildMapFile(PatternMap(), Format(format), 0));
    // Atari assemblers take a label in the first column without a colon;
    // ca65 does with this feature.
    std::ofstream(dir.File("main.s")) << ".feature labels_without_colons\n.include \"map.asm\"\n";
    std::ofstream(dir.File("raw.cfg")) << "MEMORY { RAM: start = $0, size = $10000, file = %O; }\n"
                                          "SEGMENTS { CODE: load = RAM, type = rw; }\n";
    std::string output;
    const std::string d = Quoted(dir.Path().string());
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
  std::ofstream(dir.File("dump.pas"))
      << "program dump;\nconst\n{$I map.pas}\nvar f: file of byte; i: integer;\nbegin\n"
         "  assign(f, 'map.bin'); rewrite(f);\n"
         "  for i := 0 to 2399 do write(f, qvx_map[i]);\n  close(f);\nend.\n";
  std::string output;
  const std::string d = Quoted(dir.Path().string());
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
      if (format == "basic") data = data.substr(data.find(" DATA ") + 6);
      else if (data == "]" || data == "MODULE") continue;
      for (char& ch : data)
        if (ch == ',') ch = ' ';
      std::istringstream in(data);
      std::string token;
      while (in >> token)
        values.push_back(uint8_t(token[0] == '$' ? std::stoi(token.substr(1), nullptr, 16)
                                                 : std::stoi(token)));
    }
    EXPECT_EQ(values, raw);
  }
}

}  // namespace
