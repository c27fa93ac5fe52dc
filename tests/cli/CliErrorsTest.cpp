// Every way a conversion can fail: its exit status, a message naming the file
// and the reason, and no output file left behind or damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "CliTestKit.h"
#include "cli/RunCli.h"

namespace {

// Files every case may name, in a fresh folder: {dir} in an argument stands
// for the folder.
void WriteInputs(const TempDir& dir) {
  // The built-in font is a sound font file, so a case that names it fails for its options, its
  // output or the kind of input the command wants.
  WriteBytes(dir.File("font.fnt"), BuiltInFontFile());
  // The project is sound too. Its fonts are numbered 1 to 10, which is why the cases try 0 and 11
  // as the nearest numbers out of range.
  WriteBytes(dir.File("work.proj"), EditorProjectFile(PatternFontFile(1)));
  // Six register values come first, then six display colours in the same order: LUM, BAK, PF0 to
  // PF3. A display colour keeps red in its low byte, so 0x1F77C2 is red 194, green 119, blue 31.
  WriteBytes(dir.File("colors.col"), EditorColorFile({14, 0, 184, 184, 134, 68},
                                                     {0xFFFFFF, 0, 0x1F77C2, 0x1BB747, 0xCF772C, 0x7B1495}));
  // A file of no bytes has a reason of its own, "the file is empty", apart from the one for
  // foreign content.
  WriteBytes(dir.File("empty.fnt"), {});
  // Just the name says picture: the content is one byte repeated 5000 times, with no signature of
  // this program and not the 1024 bytes of a font. The parentheses matter, since braces would list
  // two elements instead of repeating one.
  WriteBytes(dir.File("picture.png"), Bytes(5000, 0x89));
  // Signature plus 25 empty cells make the full 29 bytes of a one-set file, so commands refuse it
  // for its kind and not for damage.
  WriteBytes(dir.File("set.set"), Bytes{'Q', 'V', 'X', 'S'} + Bytes(25, 0xFF));
  // A whole view file: 4 signature bytes and 2400 map cells of 4 bytes, 9604 in total. Four 0xFF
  // bytes are an empty cell. The map cases need this file sound, so that their options or their
  // output path are what fails.
  WriteBytes(dir.File("screen.ved"), Bytes{'V', 'E', 'D', 'T'} + Bytes(9600, 0xFF));
  // Serves two ways: as an input that is a folder, and as an output path that a file cannot
  // replace.
  std::filesystem::create_directory(dir.Path() / "folder");
}

// One failing command line. The arguments and message parts may hold {dir}, because the table is
// built before the test has a folder; Expand fills it in when the case runs.
struct ErrorCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::vector<std::string> message;  // each part must be in standard error
};

// Status 1 means that a file could not be read, used or written, status 2 that the options are
// wrong or do not suit the input. The latter can depend on content: a project without --font gives
// 2, as does a font file with it. Names become test names, so they must be unique and made of
// letters and digits. A case with a new output name also needs that name in the list of files the
// test checks for.
const ErrorCase kErrors[] = {
    // Inputs that cannot be read or are not what the command needs.
    {"MissingFont", {"text", "{dir}/nope.fnt", "--format", "basic"}, 1, {"{dir}/nope.fnt", "no such file"}},
    {"FolderAsInput", {"text", "{dir}/folder", "--format", "basic"}, 1, {"{dir}/folder", "it is a folder"}},
    {"EmptyFont", {"image", "{dir}/empty.fnt", "-o", "{dir}/out.png"}, 1, {"{dir}/empty.fnt", "the file is empty"}},
    {"ForeignFile", {"text", "{dir}/picture.png", "--format", "basic"}, 1, {"{dir}/picture.png", "it is no file of this program"}},
    {"ColourFileAsFont", {"text", "{dir}/colors.col", "--format", "asm-dec"}, 1, {"{dir}/colors.col", "is a colour file (.col)", "not a font"}},
    {"ViewFileAsFont", {"image", "{dir}/screen.ved", "-o", "{dir}/out.bmp"}, 1, {"{dir}/screen.ved", "is a view editor file (.ved)"}},
    {"ExtractFromAFont", {"extract", "{dir}/font.fnt", "--sets", "-o", "{dir}/out.sets"}, 1, {"{dir}/font.fnt", "is a font file (.fnt), not a project"}},
    {"ExtractFromASet", {"extract", "{dir}/set.set", "--view", "-o", "{dir}/out.ved"}, 1, {"{dir}/set.set", "is a one-set file (.set)"}},
    {"MissingProject", {"extract", "{dir}/gone.proj", "--colors", "-o", "{dir}/out.col"}, 1, {"{dir}/gone.proj", "no such file"}},
    {"MissingColours", {"image", "{dir}/font.fnt", "--colors", "{dir}/none.col", "-o", "{dir}/out.png"}, 1, {"{dir}/none.col", "no such file"}},
    {"FontAsColours", {"image", "{dir}/font.fnt", "--colors", "{dir}/font.fnt", "-o", "{dir}/out.png"}, 1, {"{dir}/font.fnt", "not a colour file"}},
    {"InfoOfMissingFile", {"info", "{dir}/nope.col"}, 1, {"{dir}/nope.col", "no such file"}},
    // Outputs that cannot be written.
    {"TextIntoMissingFolder", {"text", "{dir}/font.fnt", "--format", "basic", "-o", "{dir}/no/out.txt"}, 1, {"{dir}/no/out.txt", "No such file or directory"}},
    {"PictureIntoMissingFolder", {"image", "{dir}/font.fnt", "-o", "{dir}/no/out.png"}, 1, {"{dir}/no/out.png", "No such file or directory"}},
    {"ExtractOverAFolder", {"extract", "{dir}/work.proj", "--font", "2", "-o", "{dir}/folder"}, 1, {"{dir}/folder", "Is a directory"}},
    // Fonts and scales out of range, and inputs that need another option.
    {"FontZero", {"text", "{dir}/work.proj", "--font", "0", "--format", "basic"}, 2, {"font number must be 1 to 10", "'0'"}},
    {"FontEleven", {"image", "{dir}/work.proj", "--font", "11", "-o", "{dir}/out.png"}, 2, {"font number must be 1 to 10"}},
    {"FontNotANumber", {"extract", "{dir}/work.proj", "--font", "two", "-o", "{dir}/out.fnt"}, 2, {"font number must be 1 to 10", "'two'"}},
    {"ScaleZero", {"image", "{dir}/font.fnt", "--scale", "0", "-o", "{dir}/out.png"}, 2, {"scale must be 1 to 4", "'0'"}},
    {"ScaleFive", {"image", "{dir}/font.fnt", "--scale", "5", "-o", "{dir}/out.png"}, 2, {"scale must be 1 to 4"}},
    {"ScaleWithSuffix", {"image", "{dir}/font.fnt", "--scale", "2x", "-o", "{dir}/out.png"}, 2, {"scale must be 1 to 4", "'2x'"}},
    {"ProjectWithoutFont", {"text", "{dir}/work.proj", "--format", "basic"}, 2, {"{dir}/work.proj is a project", "--font N"}},
    {"FontFileWithFont", {"text", "{dir}/font.fnt", "--font", "2", "--format", "basic"}, 2, {"{dir}/font.fnt is a font file"}},
    // The Atari executable and the map.
    {"XexOfMissingProject", {"xex", "{dir}/gone.proj", "-o", "{dir}/out.xex"}, 1, {"{dir}/gone.proj", "no such file"}},
    {"XexOfEmptyFont", {"xex", "{dir}/empty.fnt", "-o", "{dir}/out.xex"}, 1, {"{dir}/empty.fnt", "the file is empty"}},
    {"XexOfForeignFile", {"xex", "{dir}/picture.png", "-o", "{dir}/out.xex"}, 1, {"{dir}/picture.png", "it is no file of this program"}},
    {"XexOfAColourFile", {"xex", "{dir}/colors.col", "-o", "{dir}/out.xex"}, 1, {"{dir}/colors.col", "is a colour file (.col)", "not a font"}},
    {"XexWithMissingColours", {"xex", "{dir}/work.proj", "--colors", "{dir}/none.col", "-o", "{dir}/out.xex"}, 1, {"{dir}/none.col", "no such file"}},
    {"XexIntoMissingFolder", {"xex", "{dir}/work.proj", "-o", "{dir}/no/out.xex"}, 1, {"{dir}/no/out.xex", "No such file or directory"}},
    {"XexWithoutOutput", {"xex", "{dir}/work.proj"}, 2, {"missing -o OUT.xex"}},
    {"XexFontEleven", {"xex", "{dir}/work.proj", "--font", "11", "-o", "{dir}/out.xex"}, 2, {"font number must be 1 to 10"}},
    {"XexFontFileWithFont", {"xex", "{dir}/font.fnt", "--font", "2", "-o", "{dir}/out.xex"}, 2, {"{dir}/font.fnt is a font file"}},
    {"XexWithScale", {"xex", "{dir}/font.fnt", "--scale", "2", "-o", "{dir}/out.xex"}, 2, {"unknown option '--scale'"}},
    {"MapOfAFont", {"map", "{dir}/font.fnt", "--format", "raw", "-o", "{dir}/out.map"}, 1, {"{dir}/font.fnt", "is a font file (.fnt), not a map (.gbmap), a workspace (.gbw), a project (.proj) or a view editor map (.ved)"}},
    {"MapOfMissingFile", {"map", "{dir}/gone.ved", "--format", "raw", "-o", "{dir}/out.map"}, 1, {"{dir}/gone.ved", "no such file"}},
    {"MapIntoMissingFolder", {"map", "{dir}/screen.ved", "--format", "basic", "-o", "{dir}/no/out.map"}, 1, {"{dir}/no/out.map", "No such file or directory"}},
    {"MapWithoutFormat", {"map", "{dir}/screen.ved", "-o", "{dir}/out.map"}, 2, {"missing --format (raw|asm-dec|"}},
    {"MapUnknownFormat", {"map", "{dir}/screen.ved", "--format", "hex", "-o", "{dir}/out.map"}, 2, {"unknown format 'hex'", "madpascal"}},
    {"MapWithoutOutput", {"map", "{dir}/screen.ved", "--format", "raw"}, 2, {"missing -o OUT"}},
    {"MapBlankTooBig", {"map", "{dir}/screen.ved", "--format", "raw", "--blank", "256", "-o", "{dir}/out.map"}, 2, {"blank must be 0 to 255", "'256'"}},
    {"MapBlankNegative", {"map", "{dir}/screen.ved", "--format", "raw", "--blank", "-1", "-o", "{dir}/out.map"}, 2, {"blank must be 0 to 255"}},
    {"MapWithFont", {"map", "{dir}/work.proj", "--font", "2", "--format", "raw", "-o", "{dir}/out.map"}, 2, {"unknown option '--font'"}},
};

// Works on its own copy, so the table row stays as it is. With the folder /tmp/a, "{dir}/nope.fnt"
// becomes "/tmp/a/nope.fnt"; text without the key, such as "--format", comes back unchanged.
std::string Expand(std::string text, const TempDir& dir) {
  const std::string key = "{dir}";
  // The condition both searches and stores the position, and the loop ends when nothing is found.
  // The search restarts at the beginning after a replacement, so a folder path that itself held
  // "{dir}" would keep it running for ever.
  for (std::size_t at; (at = text.find(key)) != std::string::npos;)
    text.replace(at, key.size(), dir.Path().string());
  return text;
}

// The fixture holds no state; the parameter is the whole case, and the test body makes the folder.
class CliErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrors, GiveTheirStatusAndReason) {
  const ErrorCase c = GetParam();
  TempDir dir;
  // The inputs are written anew for the case, so an output left by another one cannot be mistaken
  // for its own.
  WriteInputs(dir);
  std::vector<std::string> args;
  for (const std::string& a : c.args) args.push_back(Expand(a, dir));

  const CliRun run = Cli(args);
  EXPECT_EQ(run.status, c.status) << run.err;
  // rfind with start position 0 can match at the very beginning and nowhere else, which makes this
  // a "starts with" check.
  EXPECT_EQ(run.err.rfind("glyphbench-cli: ", 0), 0u) << run.err;
  // The parts are expanded like the arguments, so the message has to show the path just as it was
  // given on the command line.
  for (const std::string& part : c.message)
    EXPECT_NE(run.err.find(Expand(part, dir)), std::string::npos) << run.err;
  // Several text cases have no -o and would print the font on success, so a failure must not let
  // part of it through.
  EXPECT_EQ(run.out, "");
  // These are the output names used directly in {dir} by the table. The paths below {dir}/no are
  // absent from the list because their folder does not exist.
  for (const char* name : {"out.png", "out.bmp", "out.sets", "out.ved", "out.col", "out.fnt",
                           "out.xex", "out.map"})
    EXPECT_FALSE(std::filesystem::exists(dir.File(name))) << name;
  // Wrong options must also point the user to the help; for a file that fails, the test does not
  // ask for that.
  if (c.status == 2) {
    EXPECT_NE(run.err.find("--help"), std::string::npos);
  }
}

// The generator turns the name of the row into the test name, so a failure shows as
// Cases/CliErrors.GiveTheirStatusAndReason/FontZero.
INSTANTIATE_TEST_SUITE_P(Cases, CliErrors, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls RunCli directly because the test has to supply the output stream itself. The font is good,
// so status 1 can come from the failed writing alone.
TEST(FailedConversion, OfStandardOutputIsReported) {
  TempDir dir;
  WriteInputs(dir);
  std::ostream closed(nullptr);  // every write fails, as on a full disk or closed pipe
  std::ostringstream err;
  EXPECT_EQ(RunCli({"text", dir.File("font.fnt"), "--format", "basic"}, closed, err), 1);
  // Where a failed file would be named, the message says "standard output".
  EXPECT_EQ(err.str().rfind("glyphbench-cli: standard output: ", 0), 0u) << err.str();
}

// The colour file is a sound file of the wrong kind, so the conversion fails while -o names a file
// that already exists. Its three bytes must survive, which rules out emptying the output before
// the input is accepted.
TEST(FailedConversion, LeavesAnExistingOutputAsItWas) {
  TempDir dir;
  WriteInputs(dir);
  const Bytes old = {'o', 'l', 'd'};
  WriteBytes(dir.File("font.txt"), old);
  const CliRun run = Cli({"text", dir.File("colors.col"), "--format", "basic", "-o", dir.File("font.txt")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(ReadBytes(dir.File("font.txt")), old);
}

TEST(SuccessfulConversion, ReplacesAnExistingOutputWholeAndLeavesNoScratchFile) {
  TempDir dir;
  WriteInputs(dir);
  // The old content is far longer than the new text, which has at most 6 + 128 * 43 = 5510 bytes,
  // so the output has to shrink.
  WriteBytes(dir.File("font.txt"), Bytes(100000, 'x'));
  const CliRun run = Cli({"text", dir.File("font.fnt"), "--format", "asm-dec", "-o", dir.File("font.txt")});
  EXPECT_EQ(run.status, 0) << run.err;
  const Bytes text = ReadBytes(dir.File("font.txt"));
  EXPECT_EQ(std::string(text.begin(), text.begin() + 6), "FONT\r\n");
  // One heading line and one line for each of the 128 characters make 129 line ends.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 129);
  std::size_t files = 0;
  // Counts the direct entries of the folder; the loop variable is needed by the syntax but not
  // used.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
  // WriteInputs makes seven files and one folder, and font.txt is the ninth entry. A scratch file
  // left beside the output would make ten.
  EXPECT_EQ(files, 9u);  // the inputs, the folder and font.txt
}

// The editor reads damaged files without a word; the command line converts
// them the same way but says what it met.
TEST(DamagedInput, IsConvertedWithAWarning) {
  TempDir dir;
  // 512 bytes are 64 characters of eight bytes, half a font, which is taken as a font range.
  WriteBytes(dir.File("half.fnt"), Bytes(512, 0x18));
  const CliRun range = Cli({"text", dir.File("half.fnt"), "--format", "asm-dec"});
  EXPECT_EQ(range.status, 0) << range.err;
  // The warning goes to standard error and the status stays 0, so the text on standard output
  // remains usable.
  EXPECT_NE(range.err.find("warning: " + dir.File("half.fnt") + ": a font range"), std::string::npos)
      << range.err;
  // 0x18 is 24. The last character from the file must be followed directly by a blank one, which
  // shows that the rest of the font is filled with zeros.
  EXPECT_NE(range.out.find("    .BYTE 24,24,24,24,24,24,24,24\r\n    .BYTE 0,0,0,0,0,0,0,0\r\n"),
            std::string::npos);

  const Bytes project = EditorProjectFile(PatternFontFile(2));
  // After the 4 signature bytes come ten fonts of 1024 bytes. Font 10 starts at 4 + 9 * 1024 =
  // 9220, well past the cut at 5000.
  WriteBytes(dir.File("cut.proj"), Bytes(project.begin(), project.begin() + 5000));
  // With "-o -" the font goes to standard output as raw bytes, where OutBytes picks it up.
  const CliRun cut = Cli({"extract", dir.File("cut.proj"), "--font", "10", "-o", "-"});
  EXPECT_EQ(cut.status, 0) << cut.err;
  EXPECT_NE(cut.err.find("short: 5000 of 22374 bytes"), std::string::npos) << cut.err;
  EXPECT_EQ(cut.OutBytes(), Bytes(1024, 0));  // font 10 lies past the end
}

// One file carries two bad cells, one in the sets and one in the view map, and the two extractions
// each have to report theirs.
TEST(DamagedInput, OutOfRangeCellsComeOutEmpty) {
  TempDir dir;
  Bytes project = EditorProjectFile(PatternFontFile(2));
  // The sets follow the signature and the ten fonts: 4 + 10 * 1024 = 10244. Sets count from 1 and
  // cells from 0. A cell holds a character code up to 127 or 255 for empty, so 200 is neither.
  project[10244 + 3] = 200;                       // set 1, cell 3
  // The map starts after 2500 bytes of sets and 30 of colours, at 12774. Cells are 4 bytes with
  // the low byte first, and this one was empty, so changing its low byte gives -128.
  project[12774 + 4 * 5] = 0x80;                  // map cell column 5, row 0: FFFFFF80
  WriteBytes(dir.File("bad.proj"), project);

  const CliRun sets = Cli({"extract", dir.File("bad.proj"), "--sets", "-o", "-"});
  EXPECT_EQ(sets.status, 0) << sets.err;
  EXPECT_NE(sets.err.find("set 1 cell 3: byte 200"), std::string::npos) << sets.err;
  // Skips the 4 signature bytes of the sets file; the bad cell has become 255, the mark for empty.
  EXPECT_EQ(sets.OutBytes().at(4 + 3), 0xFF);

  const CliRun view = Cli({"extract", dir.File("bad.proj"), "--view", "-o", "-"});
  EXPECT_NE(view.err.find("map cell column 5 row 0: -128"), std::string::npos) << view.err;
  const Bytes ved = view.OutBytes();
  // Column 5 of row 0 takes bytes 24 to 27 of the view file, after the signature and five cells.
  // The end of the range, 28, is not part of it.
  EXPECT_EQ(Bytes(ved.begin() + 4 + 20, ved.begin() + 28), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
