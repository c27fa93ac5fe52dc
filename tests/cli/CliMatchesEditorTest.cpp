// The command line's results against what the editor's dialogs save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "CliTestKit.h"
#include "export/TextFormats.h"

namespace {

// bytes is a function rather than the data itself, so a font is made when a test asks for it and
// not while the static table is set up.
struct FontSource {
  const char* name;
  std::function<Bytes()> bytes;
  int projectFont;  // 0: a font file; else a project, bytes as its font 3, exporting this font
};

// Other code refers to these entries by position: kPictures stores indices, and the text suite
// runs over Range(0, 5). Append new entries at the end and raise that range with them.
// ProjectFont10 puts its pattern in font 3 but exports font 10, so taking the wrong font of the
// project would show.
const FontSource kFonts[] = {
    {"BuiltIn", BuiltInFontFile, 0},
    {"Pattern", [] { return PatternFontFile(7); }, 0},
    {"Full", FullFontFile, 0},
    {"ProjectFont3", [] { return PatternFontFile(99); }, 3},
    {"ProjectFont10", [] { return PatternFontFile(5); }, 10},
};

// Writes the font, or a project holding it as font 3, and names the input.
EditorInput WriteInput(const FontSource& source, const TempDir& dir) {
  if (!source.projectFont) {
    WriteBytes(dir.File("in.fnt"), source.bytes());
    // Font 0 marks a plain font file; InputArgs then leaves out --font.
    return {dir.File("in.fnt"), 0};
  }
  WriteBytes(dir.File("in.proj"), EditorProjectFile(source.bytes()));
  return {dir.File("in.proj"), source.projectFont};
}

// Turns the input that the dialog helpers take into the matching arguments, so both sides export
// the same font.
std::vector<std::string> InputArgs(const EditorInput& in) {
  if (!in.projectFont) return {in.path};
  return {in.path, "--font", std::to_string(in.projectFont)};
}

// Lets a command line be joined from fixed words, InputArgs and a case's options; the left list is
// copied, so the parts can be used again.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every row of the format table: its command-line name against the dialog's
// entry of the same number.
const char* CliName(int format) { return TextFormats()[std::size_t(format)].cliName; }

// The parameters are an index into kFonts and one into TextFormats(). Each test saves through the
// dialog once, then runs the command line twice: to a file and to standard output.
class TextLikeTheDialog : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(TextLikeTheDialog, ForEveryFormat) {
  const auto [fontIndex, format] = GetParam();
  TempDir dir;
  const EditorInput in = WriteInput(kFonts[fontIndex], dir);
  const Bytes expected = DialogText(in, format, dir);
  // Without this, two empty results would count as equal.
  ASSERT_FALSE(expected.empty());

  const CliRun toFile =
      Cli(std::vector<std::string>{"text"} + InputArgs(in) +
          std::vector<std::string>{"--format", CliName(format), "-o", dir.File("cli.txt")});
  EXPECT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_EQ(ReadBytes(dir.File("cli.txt")), expected);
  // With -o the text goes to the file alone; nothing may be repeated on standard output.
  EXPECT_EQ(toFile.out, "");

  // No -o here: standard output is where the text goes by default.
  const CliRun toOut = Cli(std::vector<std::string>{"text"} + InputArgs(in) +
                           std::vector<std::string>{"--format", CliName(format)});
  EXPECT_EQ(toOut.status, 0) << toOut.err;
  EXPECT_EQ(toOut.OutBytes(), expected);
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextLikeTheDialog,
                         ::testing::Combine(::testing::Range(0, 5),
                                            ::testing::Range(0, int(TextFormats().size()))),
                         [](const auto& info) {
                           std::string format = CliName(std::get<1>(info.param));
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so asm-dec with the Pattern font becomes Pattern_asm_dec.
                           std::replace(format.begin(), format.end(), '-', '_');
                           return std::string(kFonts[std::get<0>(info.param)].name) + "_" + format;
                         });

// Colour files, index 0 being none: the default colours then stay.
Bytes ColourFile(int which) {
  switch (which) {
    case 1:
      return EditorColorFile({40, 2, 0x1A, 0x88, 0xC4, 0xFE},
                             {0x00FFFFFF, 0x00102030, 0x0000FF00, 0x00FF0000, 0x000000FF, 0x00808080});
    case 2:
      return EditorColorFile({0, 0x0F, 0x34, 0x56, 0x78, 0x9A},
                             {0x00000000, 0x00FEFEFE, 0x00123456, 0x00654321, 0x00ABCDEF, 0x00FEDCBA});
    default: {
      // Cut short after PF0's display colour: the editor reads the rest as 0.
      const Bytes whole = ColourFile(1);
      // A whole file is 34 bytes: a 4-byte tag, 6 registers and 6 display colours of 4 bytes. 21
      // bytes keep the tag, the registers, two full colours and the first three bytes of the
      // third.
      return Bytes(whole.begin(), whole.begin() + 21);
    }
  }
}

struct PictureCase {
  const char* name;
  int font;        // index into kFonts
  int colors;      // 0: none; else the colour file of that number
  int scale;       // 1..4
  // gfx adds --gfx; bmp picks the output's extension, and through it the picture format.
  bool gfx, bmp;
};

// The second value is a position in kFonts, so 3 and 4 are the two project inputs.
// ProjectColoursGfxPng has no colour file, which leaves the project's own colours in force.
const PictureCase kPictures[] = {
    {"BuiltInHiResPng", 0, 0, 1, false, false},
    {"BuiltInGfxBmp", 0, 0, 1, true, true},
    {"PatternScale2ColorsPng", 1, 1, 2, false, false},
    {"PatternScale4GfxColorsBmp", 1, 1, 4, true, true},
    {"PatternInverseColoursGfxPng", 1, 2, 1, true, false},
    {"FullScale3GfxPng", 2, 0, 3, true, false},
    {"FullShortColourFileBmp", 2, 3, 2, true, true},
    {"BuiltInShortColourFileHiResPng", 0, 3, 1, false, false},
    {"ProjectColoursGfxPng", 3, 0, 2, true, false},
    {"ProjectWithColourFileBmp", 4, 2, 1, false, true},
};

class PictureLikeTheDialog : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureLikeTheDialog, BytesAreTheSame) {
  const PictureCase c = GetParam();
  TempDir dir;
  const EditorInput in = WriteInput(kFonts[c.font], dir);
  // Stays empty when the case has no colour file, which tells DialogPicture to load none.
  std::string colors;
  if (c.colors) {
    colors = dir.File("mine.col");
    WriteBytes(colors, ColourFile(c.colors));
  }
  // The dialog's scale choice counts from 0, the command line's from 1: --scale 4 is choice 3.
  const Bytes expected = DialogPicture(in, colors, c.scale - 1, c.gfx, c.bmp, dir);
  ASSERT_FALSE(expected.empty());

  // The upper-case extension checks that the format is chosen whatever the case of the letters.
  const std::string out = dir.File(c.bmp ? "cli.BMP" : "cli.png");
  std::vector<std::string> args = std::vector<std::string>{"image"} + InputArgs(in) +
                                  std::vector<std::string>{"--scale", std::to_string(c.scale),
                                                           "-o", out};
  if (c.gfx) args.push_back("--gfx");
  if (c.colors) args = args + std::vector<std::string>{"--colors", colors};
  const CliRun run = Cli(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(out), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureLikeTheDialog, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// The name - has no extension to choose a format by, so this fixes PNG as the default and checks
// its signature as well as equality with the named file.
TEST(PictureToStandardOutput, IsThePngOfTheSameName) {
  TempDir dir;
  WriteBytes(dir.File("in.fnt"), PatternFontFile(3));
  const CliRun file = Cli({"image", dir.File("in.fnt"), "--gfx", "-o", dir.File("p.png")});
  const CliRun piped = Cli({"image", dir.File("in.fnt"), "--gfx", "-o", "-"});
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.OutBytes(), ReadBytes(dir.File("p.png")));
  EXPECT_EQ(Bytes(piped.out.begin(), piped.out.begin() + 4), (Bytes{0x89, 'P', 'N', 'G'}));
}

// option is what the command line gets; part and font ask the editor helper for the same piece.
// font is 0 where the piece is not a font.
struct PieceCase {
  const char* name;
  std::vector<std::string> option;
  const char* part;
  int font;
};

const PieceCase kPieces[] = {
    {"Font3", {"--font", "3"}, "fnt", 3},
    {"Font1", {"--font", "1"}, "fnt", 1},
    {"Font10", {"--font", "10"}, "fnt", 10},
    {"Sets", {"--sets"}, "sets", 0},
    {"Colors", {"--colors"}, "col", 0},
    {"View", {"--view"}, "ved", 0},
};

// Each test writes one project, has the editor save one piece of it, and expects extract to give
// the same bytes in a file and on standard output.
class ExtractLikeTheEditor : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ExtractLikeTheEditor, WritesWhatTheEditorSaves) {
  const PieceCase c = GetParam();
  TempDir dir;
  WriteBytes(dir.File("work.proj"), EditorProjectFile(PatternFontFile(11)));
  const Bytes expected = EditorPartOfProject(dir.File("work.proj"), c.part, c.font, dir);
  ASSERT_FALSE(expected.empty());

  // No extension is added: the name is the caller's.
  const CliRun run = Cli(std::vector<std::string>{"extract", dir.File("work.proj")} + c.option +
                         std::vector<std::string>{"-o", dir.File("part")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir.File("part")), expected);

  const CliRun piped = Cli(std::vector<std::string>{"extract", dir.File("work.proj")} + c.option +
                           std::vector<std::string>{"-o", "-"});
  EXPECT_EQ(piped.OutBytes(), expected);
}

INSTANTIATE_TEST_SUITE_P(Pieces, ExtractLikeTheEditor, ::testing::ValuesIn(kPieces),
                         [](const auto& info) { return std::string(info.param.name); });

// The same results against known bytes, not only against the editor's code.
TEST(ExtractedParts, HoldTheProjectsContents) {
  TempDir dir;
  const Bytes font3 = PatternFontFile(11);
  WriteBytes(dir.File("work.proj"), EditorProjectFile(font3));
  // Runs extract to standard output and returns the raw bytes. A failed run is reported, but the
  // bytes still come back, so the callers check sizes before they index.
  auto extract = [&](std::vector<std::string> option) {
    const CliRun run = Cli(std::vector<std::string>{"extract", dir.File("work.proj")} + option +
                           std::vector<std::string>{"-o", "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.OutBytes();
  };
  // The project was built around font3, while fonts 1 and 10 hold other known fonts, so mixing up
  // the numbers can't pass.
  EXPECT_EQ(extract({"--font", "3"}), font3);
  EXPECT_EQ(extract({"--font", "10"}), FullFontFile());
  EXPECT_EQ(extract({"--font", "1"}), BuiltInFontFile());

  const Bytes view = extract({"--view"});
  // An ASSERT, because the next check reads the first 12 bytes. 9604 is the 4-byte tag and 9600
  // bytes after it.
  ASSERT_EQ(view.size(), 9604u);
  EXPECT_EQ(Bytes(view.begin(), view.begin() + 12),
            (Bytes{'V', 'E', 'D', 'T', 0xFF, 0xFF, 0xFF, 0xFF, 33, 0, 0, 0}));

  const Bytes colors = extract({"--colors"});
  // 4 bytes of tag, 6 registers and 6 colours of 4 bytes make 34. The third register, 0x46, is the
  // project's own; the default there is 24.
  ASSERT_EQ(colors.size(), 34u);
  EXPECT_EQ(Bytes(colors.begin(), colors.begin() + 10),
            (Bytes{'Q', 'V', 'X', 'C', 14, 0, 0x46, 184, 134, 68}));

  const Bytes sets = extract({"--sets"});
  // 4 bytes of tag and 100 sets of 25 cells make 2504. Set n starts at 4 + (n - 1) * 25 and cells
  // count from 0, so set 100, cell 24 is 4 + 99 * 25 + 24 = 2503, the last byte.
  ASSERT_EQ(sets.size(), 2504u);
  EXPECT_EQ(sets[4 + 25 + 1], 5);     // set 2, cell 1
  EXPECT_EQ(sets[4], 0xFF);           // set 1 stays empty
  EXPECT_EQ(sets[2503], 127);         // set 100, cell 24
}

TEST(TextOfTheBuiltInFont, ReadsAsAtariBasic) {
  TempDir dir;
  WriteBytes(dir.File("atari.fnt"), BuiltInFontFile());
  const CliRun run = Cli({"text", dir.File("atari.fnt"), "--format", "basic"});
  ASSERT_EQ(run.status, 0) << run.err;
  // rfind with position 0 can match only at the start, so this is a prefix test that doesn't
  // search the rest of the text.
  EXPECT_EQ(run.out.rfind("10000 REM .oO DATA FONT Oo.\r\n10010 DATA 0,0,0,0,0,0,0,0\r\n", 0), 0u);
  EXPECT_NE(run.out.find("\r\n10020 DATA 0,24,24,24,24,0,24,0\r\n"), std::string::npos);
  EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");
  // One REM line and 128 DATA lines, one for each 8-byte character; the last line is ended too.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 129);
}

// As Atari BASIC's ENTER reads it: ATASCII line ends, numbered from --line.
TEST(TextOfTheBuiltInFont, TakesAtasciiLineEndsAndAFirstLine) {
  TempDir dir;
  WriteBytes(dir.File("atari.fnt"), BuiltInFontFile());
  const CliRun run = Cli({"text", dir.File("atari.fnt"), "--format", "basic", "--eol", "atascii", "--line", "100"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Split after each \x9B so that the digits of the next line number aren't taken into the hex
  // escape.
  EXPECT_EQ(run.out.rfind("100 REM .oO DATA FONT Oo.\x9B" "110 DATA 0,0,0,0,0,0,0,0\x9B" "120 DATA 0,24,", 0), 0u);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\x9B'), 129);
  // No line feed may remain anywhere, or the ATASCII line ends would be mixed with the host's.
  EXPECT_EQ(run.out.find('\n'), std::string::npos);
  // Formats for the host keep CR LF.
  const CliRun asm_ = Cli({"text", dir.File("atari.fnt"), "--format", "asm-dec", "--eol", "atascii"});
  EXPECT_EQ(asm_.out.rfind("FONT\r\n", 0), 0u);
}

}  // namespace

namespace {

// The colour of pixel (x, y) of a 24-bit bottom-up BMP, as red, green, blue.
std::vector<int> BmpPixel(const Bytes& bmp, int x, int y) {
  // Reads the low two bytes of each little-endian size, enough for pictures under 65536 pixels a
  // side.
  const int width = bmp[18] | bmp[19] << 8, height = bmp[22] | bmp[23] << 8;
  // BMP rows are padded to a multiple of 4 bytes: 256 pixels take 768 bytes as they are, 5 pixels
  // take 15 and are padded to 16.
  const std::size_t stride = (std::size_t(width) * 3 + 3) / 4 * 4;
  // Pixels start after the 14-byte file header and the 40-byte info header, with the bottom row
  // first. In a picture 64 rows high, (0, 32) is in stored row 31, at 54 + 31 * 768 = 23862.
  const std::size_t at = 54 + std::size_t(height - 1 - y) * stride + std::size_t(x) * 3;
  // A pixel is stored as blue, green, red, so the order is turned round here.
  return {bmp[at + 2], bmp[at + 1], bmp[at]};
}

// Every pixel of the full font is set: the normal half shows LUM (hi-res) or
// PF2 (GFX), the inverse half BAK or PF3.
TEST(PictureColours, ComeFromColourFileElseProjectElseDefaults) {
  TempDir dir;
  WriteBytes(dir.File("full.fnt"), FullFontFile());
  WriteBytes(dir.File("work.proj"), EditorProjectFile(PatternFontFile(1)));
  WriteBytes(dir.File("mine.col"), ColourFile(1));
  // Each call overwrites p.bmp and returns its bytes, so earlier results stay valid after later
  // runs.
  auto bmp = [&](std::vector<std::string> args) {
    const CliRun run = Cli(std::vector<std::string>{"image"} + args +
                           std::vector<std::string>{"-o", dir.File("p.bmp")});
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadBytes(dir.File("p.bmp"));
  };
  const Bytes defaults = bmp({dir.File("full.fnt")});
  // Row 0 lies in the normal half and row 32 is the first of the inverse half, so these two pixels
  // show the default LUM and BAK.
  EXPECT_EQ(BmpPixel(defaults, 0, 0), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(BmpPixel(defaults, 0, 32), (std::vector<int>{0, 0, 0}));

  const Bytes mine = bmp({dir.File("full.fnt"), "--colors", dir.File("mine.col")});
  // Colour files hold red in the low byte: 0x102030 is red 0x30, green 0x20, blue 0x10. The corner
  // pixel (255, 63) is in the inverse half.
  EXPECT_EQ(BmpPixel(mine, 255, 63), (std::vector<int>{0x30, 0x20, 0x10}));  // BAK 0x102030

  // Font 10 of the project is the full font, so every pixel again shows a plain colour, now with
  // --gfx and the project's colours.
  const Bytes project = bmp({dir.File("work.proj"), "--font", "10", "--gfx"});
  EXPECT_EQ(BmpPixel(project, 0, 0), (std::vector<int>{44, 119, 207}));      // default PF2
  EXPECT_EQ(BmpPixel(project, 0, 32), (std::vector<int>{0xDD, 0xEE, 0xFF}));  // the project's PF3

  // The project and the colour file disagree on PF3, so the grey 0x80 shows that --colors wins.
  const Bytes both = bmp({dir.File("work.proj"), "--font", "10", "--gfx", "--colors", dir.File("mine.col")});
  EXPECT_EQ(BmpPixel(both, 0, 32), (std::vector<int>{0x80, 0x80, 0x80}));  // the file's PF3
}

}  // namespace
