// "info": the kind of a file by signature and size, its main figures and what
// is wrong with a damaged one.
#include <gtest/gtest.h>

#include <functional>

#include "CliTestKit.h"

namespace {

// Copies exactly four characters, without the terminating zero of the literal; a shorter string
// would be read past its end.
Bytes Sig(const char* s) { return Bytes(s, s + 4); }
// Takes the bytes by value and returns the changed copy, so calls can be nested to set several
// bytes. at() throws when the position lies past the end, so a wrong offset in the table cannot
// write outside the data.
Bytes With(Bytes b, std::size_t at, unsigned char value) {
  b.at(at) = value;
  return b;
}

Bytes Project() { return EditorProjectFile(PatternFontFile(4)); }
// In these 34 bytes the signature takes 4, the registers 6 and the display colours 6 * 4. The
// first colour starts at byte 10, so its fourth byte is byte 13.
Bytes DefaultColours() {
  return EditorColorFile({14, 0, 184, 184, 134, 68},
                         {0xFFFFFF, 0, 0x1F77C2, 0x1BB747, 0xCF772C, 0x7B1495});
}

// The file is a function, so its bytes are built when the case runs and not while the table is set
// up.
struct InfoCase {
  const char* name;
  std::function<Bytes()> file;
  int status;
  const char* kindLine;               // after "NAME: "
  std::vector<std::string> contains;  // in the report
};

// Offsets follow the file layouts. Byte 4 + 25 * 7 is the first cell of set 8. Setting byte 8 of
// an empty view to 33 gives FFFFFF21, or -223, in column 1; clearing the three bytes after it
// makes a valid 33. In the project, 0x7F in the top byte of an empty cell gives 2147483647.
// Missing set cells load as code 0, so the short set counts 25 filled. Size decides before
// signature for 1024 bytes. Five bad cells are listed and the remaining 2495 counted.
const InfoCase kInfo[] = {
    {"Font", BuiltInFontFile, 0, "font file (.fnt), 1024 bytes", {"128 characters, 127 drawn"}},
    {"FontThatSpellsASignature", [] { return With(With(With(With(FullFontFile(), 0, 'Q'), 1, 'V'), 2, 'X'), 3, 'C'); },
     0, "font file (.fnt), 1024 bytes", {"128 characters, 128 drawn"}},
    {"Range", [] { return Bytes(16, 0x3C) + Bytes(8, 0); }, 0, "font range file (.fnt), 24 bytes",
     {"3 characters, which ones the file does not record; 2 drawn"}},
    {"ShortFont", [] { return Bytes(100, 1); }, 1, "font file (.fnt), 100 bytes",
     {"damaged: short: 100 of 1024 bytes"}},
    {"OneSet", [] { return Sig("QVXS") + Bytes{1, 2, 3} + Bytes(22, 255); }, 0,
     "one-set file (.set), 29 bytes", {"25 cells, 3 filled"}},
    {"OneSetOutOfRange", [] { return Sig("QVXS") + Bytes{1, 200} + Bytes(23, 255); }, 1,
     "one-set file (.set), 29 bytes", {"damaged: cell 1: byte 200 is no character code", "loads as empty"}},
    {"OneSetShort", [] { return Sig("QVXS") + Bytes{1, 2}; }, 1, "one-set file (.set), 6 bytes",
     {"damaged: short: 6 of 29 bytes", "25 cells, 25 filled"}},
    {"AllSets", [] { return With(Sig("LVXS") + Bytes(2500, 255), 4 + 25 * 7, 65); }, 0,
     "all-sets file (.sets), 2504 bytes", {"sets: 1 of 100 in use, 1 cells filled"}},
    {"AllSetsLong", [] { return Sig("LVXS") + Bytes(2510, 255); }, 1, "all-sets file (.sets), 2514 bytes",
     {"damaged: long: 2514 bytes; the 10 after byte 2504 are ignored"}},
    {"AllSetsManyBadCells", [] { return Sig("LVXS") + Bytes(2500, 130); }, 1, "all-sets file (.sets), 2504 bytes",
     {"set 1 cell 0: byte 130", "set 1 cell 4: byte 130", "... and 2495 more"}},
    {"Colours", DefaultColours, 0, "colour file (.col), 34 bytes",
     {"LUM: register 14 ($E), display colour 255 255 255", "PF0: register 184 ($B8), display colour 194 119 31",
      "PF3: register 68 ($44), display colour 149 20 123"}},
    {"ColoursFourthByte", [] { return With(DefaultColours(), 13, 7); }, 1, "colour file (.col), 34 bytes",
     {"damaged: display colour of LUM has fourth byte 7 where 0 belongs"}},
    {"Project", Project, 0, "project file (.proj), 22374 bytes",
     {"font 1: 127 of 128 characters drawn", "font 3: 128 of 128", "font 10: 128 of 128",
      "sets: 2 of 100 in use, 26 cells filled", "PF0: register 70 ($46), display colour 153 102 51",
      "view map: 2 of 2400 cells filled"}},
    {"ProjectShort", [] { const Bytes p = Project(); return Bytes(p.begin(), p.begin() + 12000); }, 1,
     "project file (.proj), 12000 bytes", {"damaged: short: 12000 of 22374 bytes"}},
    {"ProjectBadMapCell", [] { return With(Project(), 12774 + 4 * (60 * 2 + 3) + 3, 0x7F); }, 1,
     "project file (.proj), 22374 bytes", {"damaged: map cell column 3 row 2: 2147483647"}},
    {"View", [] { return With(Sig("VEDT") + Bytes(9600, 255), 8, 33); }, 1,
     "view editor file (.ved), 9604 bytes", {"map cell column 1 row 0: -223"}},
    {"ViewSound", [] { Bytes v = Sig("VEDT") + Bytes(9600, 255); for (int i = 9; i < 12; ++i) v[i] = 0; v[8] = 33; return v; },
     0, "view editor file (.ved), 9604 bytes", {"view map: 1 of 2400 cells filled"}},
    {"Empty", [] { return Bytes{}; }, 1, "not a file of this program, 0 bytes", {"the file is empty"}},
    {"Foreign", [] { return Bytes(3000, 'x'); }, 1, "not a file of this program, 3000 bytes",
     {"no signature of this program and not a font of 1024 bytes"}},
};

class Info : public ::testing::TestWithParam<InfoCase> {};

// Status 0 goes with a sound file and 1 with a damaged or unknown one, but the report is printed
// on standard output in both cases.
TEST_P(Info, TellsKindFiguresAndDamage) {
  const InfoCase c = GetParam();
  TempDir dir;
  const std::string file = dir.File("file");
  WriteBytes(file, c.file());
  const CliRun run = Cli({"info", file});
  EXPECT_EQ(run.status, c.status) << run.out << run.err;
  // The report must begin with this line, and the line break in the pattern makes sure that
  // nothing follows the size.
  EXPECT_EQ(run.out.rfind(file + ": " + c.kindLine + "\n", 0), 0u) << run.out;
  for (const std::string& part : c.contains) EXPECT_NE(run.out.find(part), std::string::npos) << run.out;
  // Fails just when a sound file is called damaged. For status 1 it holds whatever the report
  // says, as an empty or foreign file is described in other words.
  EXPECT_EQ(run.out.find("damaged") != std::string::npos && c.status == 0, false) << run.out;
  // A sound file leaves standard error empty; otherwise an error line naming the file goes there
  // besides the report.
  if (c.status == 0) {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_EQ(run.err.rfind("glyphbench-cli: " + file + ": ", 0), 0u) << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, Info, ::testing::ValuesIn(kInfo),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares the whole report, so order, indentation and line ends count too, which the fragments in
// the table do not cover.
TEST(InfoReport, OfTheDefaultColourFileReadsInFull) {
  TempDir dir;
  WriteBytes(dir.File("default.col"), DefaultColours());
  const CliRun run = Cli({"info", dir.File("default.col")});
  // Registers appear in decimal and hexadecimal, 184 as $B8. Colours are printed red first
  // although red is the low byte: 0xCF772C gives 44 119 207.
  EXPECT_EQ(run.out, dir.File("default.col") + ": colour file (.col), 34 bytes\n"
                     "  LUM: register 14 ($E), display colour 255 255 255\n"
                     "  BAK: register 0 ($0), display colour 0 0 0\n"
                     "  PF0: register 184 ($B8), display colour 194 119 31\n"
                     "  PF1: register 184 ($B8), display colour 71 183 27\n"
                     "  PF2: register 134 ($86), display colour 44 119 207\n"
                     "  PF3: register 68 ($44), display colour 149 20 123\n");
}

}  // namespace
