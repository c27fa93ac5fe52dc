// The command line's arguments: what is refused as a usage error, and the
// help and version texts.
#include <gtest/gtest.h>

#include <sstream>

#include "CliTestKit.h"
#include "cli/CliOptions.h"

namespace {

// Checks how the command line is read, from two sides. The rows of a table go through Cli, which
// gives back an exit status and the two output texts, and each row has to end as a usage error
// that states its own reason. Accepted lines go straight to ParseCliArgs, whose result holds an
// error text beside the filled request, so the files they name need not exist. The help and
// version texts are again taken from Cli. Apart from the constant table the tests share no state.
struct UsageCase {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters and
  // digits, as GoogleTest demands.
  const char* name;
  std::vector<std::string> args;
  // A piece of the expected message, searched for anywhere in the error text; a row may give just
  // the part that matters, as "exactly one of" does.
  const char* reason;
};

// The files named here are never created. A row therefore also shows that the refusal comes from
// the arguments and not from a failed read: a run that got as far as opening a.fnt would give
// another message.
const UsageCase kUsage[] = {
    {"NoCommand", {}, "missing command"},
    {"UnknownCommand", {"transmogrify", "a.fnt"}, "unknown command 'transmogrify'"},
    {"ConvertWithoutOutput", {"convert", "a.fn2"}, "missing -o OUT.gbw, OUT.proj, OUT.fnt or OUT.fn2"},
    {"TextWithoutInput", {"text", "--format", "basic"}, "missing input file"},
    {"TextWithoutFormat", {"text", "a.fnt"}, "missing --format"},
    {"UnknownFormat", {"text", "a.fnt", "--format", "cobol"}, "unknown format 'cobol'"},
    {"FormatWithoutValue", {"text", "a.fnt", "--format"}, "--format needs a value"},
    {"EmptyInlineValue", {"text", "a.fnt", "--format="}, "--format needs a value"},
    {"TwoInputs", {"text", "a.fnt", "b.fnt", "--format", "basic"}, "unexpected argument 'b.fnt'"},
    {"OptionTwice", {"text", "a.fnt", "--format", "basic", "--format", "asm-dec"}, "--format given twice"},
    {"OutputTwice", {"text", "a.fnt", "--format", "basic", "-o", "x", "--output", "y"}, "-o given twice"},
    {"UnknownOption", {"text", "a.fnt", "--format", "basic", "--fast"}, "unknown option '--fast'"},
    {"ScaleOnText", {"text", "a.fnt", "--format", "basic", "--scale", "2"}, "unknown option '--scale'"},
    {"ImageWithoutOutput", {"image", "a.fnt"}, "missing -o OUT.png or -o OUT.bmp"},
    {"ImageOfOtherKind", {"image", "a.fnt", "-o", "a.gif"}, "must end in .png or .bmp"},
    {"ImageWithoutExtension", {"image", "a.fnt", "-o", "picture"}, "must end in .png or .bmp"},
    {"GfxWithValue", {"image", "a.fnt", "--gfx=1", "-o", "a.png"}, "unknown option '--gfx'"},
    {"ExtractTwoParts", {"extract", "w.proj", "--sets", "--view", "-o", "x"}, "exactly one of"},
    {"ExtractWithoutOutput", {"extract", "w.proj", "--sets"}, "missing -o OUT"},
    {"InfoWithOutput", {"info", "a.fnt", "-o", "x"}, "standard output only"},
    {"InfoWithFont", {"info", "w.proj", "--font", "2"}, "unknown option '--font'"},
    {"UnknownLineEnd", {"text", "a.fnt", "--format", "basic", "--eol", "lf"}, "unknown line end 'lf' (atascii|crlf)"},
    {"LineZero", {"map", "s.ved", "--format", "basic", "--line", "0", "-o", "x"}, "line must be 1 to 31000, not '0'"},
    {"LineTooHigh", {"text", "a.fnt", "--format", "basic", "--line", "31001"}, "line must be 1 to 31000"},
    {"BlankOverAByte", {"xex", "a.fnt", "--blank", "256", "-o", "x"}, "blank must be 0 to 255, not '256'"},
    {"EolOnXex", {"xex", "a.fnt", "--eol", "crlf", "-o", "x"}, "unknown option '--eol'"},
    {"ExtractMapAndFont", {"extract", "w.gbw", "--map", "a", "--font", "1", "-o", "x"}, "exactly one of"},
    {"MapNameOnText", {"text", "w.gbw", "--map", "a", "--format", "basic"}, "unknown option '--map'"},
    {"MapNameOnInfo", {"info", "w.gbw", "--map", "a"}, "unknown option '--map'"},
    {"MapNameWithoutValue", {"map", "w.gbw", "--format", "raw", "-o", "x", "--map"}, "--map needs a value"},
    {"CompressText", {"text", "a.fnt", "--format", "basic", "--compress", "zx0"}, "--compress goes with --format raw"},
    {"CompressMapText", {"map", "a.proj", "--format", "ca65", "--compress", "zx0", "-o", "x"},
     "--compress goes with --format raw"},
    {"UnknownCompression", {"map", "a.proj", "--format", "raw", "--compress", "zip", "-o", "x"},
     "unknown compression 'zip' (zx0)"},
    {"CompressOnXex", {"xex", "a.fnt", "--compress", "zx0", "-o", "x"}, "unknown option '--compress'"},
    {"MapfileWithoutOutput", {"mapfile", "a.proj"}, "missing -o OUT.gbmap"},
    {"MapfileWidthZero", {"mapfile", "a.proj", "--width", "0", "-o", "x"}, "width must be 1 to 1024, not '0'"},
    {"MapfileHeightTooBig", {"mapfile", "a.proj", "--height=1025", "-o", "x"}, "height must be 1 to 1024, not '1025'"},
    {"MapfileTwoInputs", {"mapfile", "a.proj", "b.ved", "-o", "x"}, "unexpected argument 'b.ved'"},
    {"WidthOnMap", {"map", "a.proj", "--format", "raw", "--width", "9", "-o", "x"}, "unknown option '--width'"},
    {"WorkspaceWithoutOutput", {"workspace", "a.proj", "m.gbmap"}, "missing -o OUT.gbw"},
    {"WorkspaceWithoutInput", {"workspace", "-o", "w.gbw"}, "missing input file"},
    {"WorkspaceOf257Maps",
     [] {
       // Built by a function called on the spot, because 257 names are too many to write out. The
       // project counts as an input but not as a map.
       std::vector<std::string> args = {"workspace", "a.proj", "-o", "w.gbw"};
       // Runs from m0.gbmap to m256.gbmap, which is 257 maps and so one more than the limit of
       // 256.
       for (int i = 0; i < 257; ++i) args.push_back("m" + std::to_string(i) + ".gbmap");
       return args;
     }(),
     "a workspace holds at most 256 maps, not 257"},
};

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

// Status 2 is the usage error; a command that was understood but could not be carried out ends
// with 1, as the huge map in the xex tests does.
TEST_P(UsageErrors, ExitWithTwoAndSayWhy) {
  const UsageCase c = GetParam();
  const CliRun run = Cli(c.args);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  // The message also has to point to the help, whatever the reason was.
  EXPECT_NE(run.err.find("glyphbench-cli --help"), std::string::npos);
  // Standard output stays empty, so that a program reading from a pipe never takes an error text
  // for converted data.
  EXPECT_EQ(run.out, "");
}

// The last argument replaces GoogleTest's running numbers by the row's name, so a failure is
// reported as Cases/UsageErrors with, for instance, LineZero at its end.
INSTANTIATE_TEST_SUITE_P(Cases, UsageErrors, ::testing::ValuesIn(kUsage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Arguments, AcceptInlineValuesAndEitherOrder) {
  // Mixes both spellings of a value, --scale=3 and --font 10, and puts the input between the
  // options. The output's extension is in capitals to show that its case does not matter.
  const ParsedArgs a = ParseCliArgs({"image", "--scale=3", "-o", "x.BMP", "--gfx", "f.proj",
                                     "--font", "10", "--colors=c.col"});
  // The request is looked at only after this, since its fields mean nothing when the line was
  // refused.
  ASSERT_EQ(a.error, "");
  EXPECT_EQ(a.request.command, CliCommand::Image);
  EXPECT_EQ(a.request.input, "f.proj");
  EXPECT_EQ(a.request.scale, 3);
  EXPECT_TRUE(a.request.gfx);
  EXPECT_EQ(a.request.font, 10);
  EXPECT_EQ(a.request.colorsPath, "c.col");
  EXPECT_EQ(a.request.output, "x.BMP");

  // Under extract --colors is a flag that names the part wanted, while under image it takes a
  // file. After -- an argument is an input even if it begins with a dash; without it -odd.proj
  // would be read as an option. The lone dash after -o is kept as it is in the output's name.
  const ParsedArgs e = ParseCliArgs({"extract", "--colors", "-o", "-", "--", "-odd.proj"});
  ASSERT_EQ(e.error, "");
  EXPECT_EQ(e.request.part, ExtractPart::Colors);
  EXPECT_EQ(e.request.input, "-odd.proj");
  EXPECT_EQ(e.request.output, "-");
}

TEST(Arguments, OfTheAtariCommands) {
  // The input stands between options here too, and --font and --colors have their values inline.
  const ParsedArgs x = ParseCliArgs({"xex", "--gfx", "-o", "g.xex", "w.proj", "--colors=c.col", "--font=4"});
  ASSERT_EQ(x.error, "");
  EXPECT_EQ(x.request.command, CliCommand::Xex);
  EXPECT_TRUE(x.request.gfx);
  EXPECT_EQ(x.request.font, 4);
  EXPECT_EQ(x.request.colorsPath, "c.col");
  EXPECT_EQ(x.request.output, "g.xex");

  // The order matters: a name's place in this list is the number the request must hold. For map,
  // raw is 0 and ca65 is 7.
  const char* formats[] = {"raw", "asm-dec", "asm-hex", "action-dec", "action-hex", "basic", "madpascal", "ca65"};
  for (int f = 0; f < 8; ++f) {
    const ParsedArgs m = ParseCliArgs({"map", "--blank=32", "s.ved", "--format", formats[f], "-o", "-"});
    // Stops at the first refused name and says which one it was.
    ASSERT_EQ(m.error, "") << formats[f];
    EXPECT_EQ(m.request.command, CliCommand::Map);
    EXPECT_EQ(m.request.format, f);
    EXPECT_EQ(m.request.blank, 32);
  }
}

TEST(Arguments, NameTheSevenFormatsInTheDialogsOrder) {
  // These names are numbered without raw, so asm-dec is 0 here but 1 for map, and ca65 is 6 here
  // but 7 there. A number from one list must not be used in the other.
  const std::vector<std::string> names = {"asm-dec", "asm-hex", "action-dec", "action-hex",
                                          "basic", "madpascal", "ca65"};
  EXPECT_EQ(TextFormatNames(), names);
  for (int f = 0; f < 7; ++f)
    EXPECT_EQ(ParseCliArgs({"text", "a.fnt", "--format", names[std::size_t(f)]}).request.format, f);
}

TEST(HelpAndVersion, GoToStandardOutputWithStatusZero) {
  // The first element spells out its type, from which the type of the whole list is deduced. Help
  // wins over what else is wrong with the line: "text --help" lacks both input and format, and the
  // image line has no output, each of which would be a usage error by itself.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"help"}, {"text", "--help"},
        {"image", "a.fnt", "--scale", "9", "-h"}}) {
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, 0);
    // With 0 as the start position rfind can match at the very beginning only, so this tests for a
    // prefix.
    EXPECT_EQ(run.out.rfind("Usage: glyphbench-cli COMMAND", 0), 0u);
    // One piece for each thing a reader would look up, among them the exit statuses and the
    // environment variable; the wording around them is free to change.
    for (const char* part : {"text INPUT --format", "image INPUT", "extract PROJECT.proj", "info FILE",
                             "asm-dec, asm-hex, action-dec, action-hex, basic, madpascal or ca65",
                             "--font N (1 to 10)", "Exit status", "GLYPHBENCH_ATARI800",
                             "xex INPUT [--font N] [--gfx] [--colors FILE.col] [--blank N] -o OUT.xex",
                             "map INPUT --format FORMAT [--blank N] [--eol atascii|crlf] [--line N]"})
      EXPECT_NE(run.out.find(part), std::string::npos) << part;
    EXPECT_EQ(run.err, "");
  }
  // The format lists grow with the format table; the lines they are in stay
  // as narrow as the rest.
  std::istringstream lines(Cli({"--help"}).out);
  // The length is counted without the line break, which getline removes.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 77u) << line;
  const CliRun version = Cli({"--version"});
  EXPECT_EQ(version.status, 0);
  // The whole text is compared, so a new version number has to be entered here as well.
  EXPECT_EQ(version.out, "glyphbench-cli 0.97.1\n");
}

}  // namespace
