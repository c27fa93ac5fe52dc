// glyphbench-cli import: a font picture back into the font the image command
// drew, a screen picture into the project the editor would save after its
// own import, and refused pictures that exit 1 and write nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliTestKit.h"
#include "app/core/FileCommands.h"
#include "export/ImageEncoders.h"
#include "files/Codecs.h"
#include "picture/PictureTestKit.h"
#include "support/ScriptedUi.h"

namespace {

// The menu number EditorScreenProject sends to the editor. It must stay that of the screen import,
// or the expected project would come from another command.
constexpr int kImportScreenMenu = 37;

// One trip from font to picture and back. The scale runs from 1 to 4, the range the image command
// accepts.
struct FontCase {
  int scale;
  bool gfx;
  bool bmp;
  bool colours;
};

// GoogleTest finds this by its name and parameter type and uses it to show the case in a failure,
// for example "x2 GFX PNG with colours" for {2, true, false, true}.
void PrintTo(const FontCase& c, std::ostream* os) {
  *os << "x" << c.scale << (c.gfx ? " GFX" : " hi-res") << (c.bmp ? " BMP" : " PNG")
      << (c.colours ? " with colours" : "");
}

class CliImportFont : public ::testing::TestWithParam<FontCase> {};

// Draws a font with the image command, reads the picture back with import and expects the same
// bytes. Mode and colours go to both commands alike, since import has to know which colours stand
// for which bits. The scale goes to image alone: import has no such option and must find it from
// the size of the picture.
TEST_P(CliImportFont, GivesBackTheFontTheImageCommandDrew) {
  const FontCase& c = GetParam();
  TempDir dir;
  // Gives the eight pairs of scale and mode different arguments, from 7 for scale 1 in hi-res to
  // 29 for scale 4 in GFX.
  const Bytes font = PatternFontFile(unsigned(c.scale * 7 + c.gfx));
  WriteBytes(dir.File("in.fnt"), font);
  // LUM darker than BAK, and GFX colours of their own.
  WriteBytes(dir.File("c.col"), EditorColorFile({2, 12, 50, 90, 130, 170},
                                                {0x101010, 0xE0E0E0, 0x2040F0, 0x20F040, 0xF04020, 0x808080}));
  std::vector<std::string> colours;
  if (c.colours) colours = {"--colors", dir.File("c.col")};
  std::vector<std::string> gfx;
  if (c.gfx) gfx = {"--gfx"};
  // No option names the format; the ending of the output file is what differs between PNG and BMP.
  const std::string picture = dir.File(c.bmp ? "sheet.bmp" : "sheet.png");
  std::vector<std::string> image = {"image", dir.File("in.fnt"), "--scale", std::to_string(c.scale), "-o", picture};
  image.insert(image.end(), gfx.begin(), gfx.end());
  image.insert(image.end(), colours.begin(), colours.end());
  // Stops the test here when no picture was drawn, as the import would then fail for an unrelated
  // reason.
  ASSERT_EQ(Cli(image).status, 0);
  std::vector<std::string> import = {"import", picture, "-o", dir.File("out.fnt")};
  import.insert(import.end(), gfx.begin(), gfx.end());
  import.insert(import.end(), colours.begin(), colours.end());
  const CliRun run = Cli(import);
  ASSERT_EQ(run.status, 0) << run.err;
  // A picture that fits the font exactly must not bring a warning either.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadBytes(dir.File("out.fnt")), font);
}

// Four scales, two modes, with and without colours: 16 cases. The format alternates instead of
// doubling them. Scale 1 is PNG without colours and BMP with them, scale 2 the other way round, so
// both formats meet both modes and both colour choices.
std::vector<FontCase> FontCases() {
  std::vector<FontCase> cases;
  for (int scale = 1; scale <= 4; ++scale)
    for (bool gfx : {false, true}) {
      cases.push_back({scale, gfx, scale % 2 == 0, false});
      cases.push_back({scale, gfx, scale % 2 == 1, true});
    }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ScalesModesAndFormats, CliImportFont, ::testing::ValuesIn(FontCases()),
                         [](const auto& info) {
                           // Builds names of letters and digits, as GoogleTest requires: scale 2
                           // in GFX without colours is "X2GfxBmp". The four fields all take part,
                           // which keeps the names unique.
                           const FontCase& c = info.param;
                           return "X" + std::to_string(c.scale) + (c.gfx ? "Gfx" : "HiRes") +
                                  (c.bmp ? "Bmp" : "Png") + (c.colours ? "Colours" : "");
                         });

TEST(CliImport, AFontToStandardOutput) {
  TempDir dir;
  WriteBytes(dir.File("in.fnt"), BuiltInFontFile());
  ASSERT_EQ(Cli({"image", dir.File("in.fnt"), "-o", dir.File("in.png")}).status, 0);
  const CliRun run = Cli({"import", dir.File("in.png"), "-o", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The font must be the whole of standard output; a stray message there would corrupt it for a
  // program reading the pipe.
  EXPECT_EQ(run.OutBytes(), BuiltInFontFile());
}

// The editor after start-up, with a colour file loaded when there is one,
// imports the picture as a screen (answering the merge question) and saves
// the project: the command line writes the same bytes.
Bytes EditorScreenProject(const std::string& picture, const std::string& colours, bool gfx, bool merge) {
  FreshEditor editor;
  if (!colours.empty()) {
    // The scripted answers have to be queued before the action that asks for them. The colour file
    // is loaded first, so that its colours are in place when the picture is imported.
    editor.ui.fileAnswers.push_back({colours, 0});
    LoadFile(editor.ed, FileKind::Colors);
  }
  // The mode is set before the import, as the --gfx option does for the command line.
  editor.session.GfxMode = gfx;
  editor.ui.fileAnswers.push_back({picture, 0});
  // The answer is queued on each call, whether or not the import comes to ask.
  editor.ui.messageAnswers.push_back(merge ? MessageResult::Yes : MessageResult::No);
  editor.Main(Event::Menu(kImportScreenMenu));
  const Bytes bytes = EncodeProject(editor.doc);
  return Bytes(bytes.begin(), bytes.end());
}

TEST(CliImport, AScreenIsTheProjectTheEditorSavesAfterItsImport) {
  TempDir dir;
  WriteBytes(dir.File("c.col"), EditorColorFile({14, 0, 50, 90, 130, 170},
                                                {0xFFFFFF, 0, 0x2040F0, 0x20F040, 0xF04020, 0x808080}));
  Colors colours;
  // Must agree with the colour file above, since the picture is drawn with these values and read
  // back with those of the file. The array has one entry in front of the six, so LUM is at index 1
  // and PF3 at index 6.
  colours.DisplayColors = {0, 0xFFFFFF, 0, 0x2040F0, 0x20F040, 0xF04020, 0x808080};
  const Font font = RandomFont(77);
  std::vector<Glyph> few, many;
  // 40 columns by 10 rows that repeat the first 50 characters of one font, so they fit into 128
  // without merging.
  for (int i = 0; i < 40 * 10; ++i) few.push_back(font[i % 50]);
  // 60 columns by 40 rows fill the 2400 cells of the view map. A new random font starts every 128
  // cells, 19 fonts in all, which is far more than one font can hold and forces a merge.
  for (int i = 0; i < 60 * 40; ++i) many.push_back(RandomFont(i / 128)[i % 128]);
  const struct {
    const char* name;
    std::vector<Glyph> cells;
    int columns;
    bool gfx, merge, withColours;
  } cases[] = {{"hi-res", few, 40, false, false, false},
               {"GFX in colours of a file", few, 40, true, false, true},
               {"every cell different, merged", many, 60, false, true, false},
               {"GFX, merged", many, 60, true, true, true}};
  for (const auto& c : cases) {
    const std::string picture = dir.File("screen.png");
    const std::string out = dir.File("screen.proj");
    const PixelBuffer shown = ScreenPicture(c.cells, c.columns, c.withColours ? colours : Colors{}, c.gfx);
    const std::vector<uint8_t> png = *EncodePng(shown);
    WriteBytes(picture, Bytes(png.begin(), png.end()));
    std::vector<std::string> args = {"import", picture, "--screen", "-o", out};
    if (c.gfx) args.push_back("--gfx");
    if (c.merge) args.push_back("--merge");
    if (c.withColours) args.insert(args.end(), {"--colors", dir.File("c.col")});
    const CliRun run = Cli(args);
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
    // The note about merging has to appear in the merged cases and stay away in the others.
    EXPECT_EQ(run.err.find("merged into 128") != std::string::npos, c.merge) << c.name << ": " << run.err;
    // Both sides read the same picture file, so a difference can only come from how they import
    // and save it.
    EXPECT_EQ(ReadBytes(out), EditorScreenProject(picture, c.withColours ? dir.File("c.col") : "", c.gfx, c.merge))
        << c.name;
    // Merging replaces characters by similar ones, so the cells can be compared with the originals
    // just in the cases without it.
    if (!c.merge) {
      const Result<Document> doc = DecodeProject(ReadBytes(out));
      ASSERT_TRUE(doc.Ok()) << doc.WhyNot();
      // Cells run row by row, while ViewMap is indexed by column first. With 40 columns, cell 85
      // is column 5, row 2. The map gives a character code, which is looked up in FontBank[1].
      for (int i = 0; i < int(c.cells.size()); ++i)
        ASSERT_EQ(doc->FontBank[1][doc->ViewMap[i % c.columns][i / c.columns]], c.cells[i]) << c.name;
    }
    // Without this, a run that wrote nothing could pass on the project of the case before.
    std::filesystem::remove(out);
  }
}

TEST(CliImport, RefusedPicturesExitOneAndWriteNothing) {
  TempDir dir;
  // Writes a file and returns its full path, which the cases use both as an argument and in the
  // expected message.
  const auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    WriteBytes(dir.File(name), Bytes(bytes.begin(), bytes.end()));
    return dir.File(name);
  };
  std::vector<Glyph> cells;
  // The first 128 cells come from one random font and the last two from another, so the 130 cells
  // are just two too many. At 26 columns they make 5 full rows.
  for (int i = 0; i < 130; ++i) cells.push_back(RandomFont(5 + i / 128)[i % 128]);
  const std::string busy = write("busy.png", *EncodePng(ScreenPicture(cells, 26, Colors{}, false)));
  // A sound PNG whose size suits neither a font picture nor a screen, so the two imports must
  // refuse it with their own wording.
  const std::string small = write("small.png", *EncodePng(PixelBuffer(100, 60)));
  // The picture has the size of a font picture, so the refusal has to come from the missing pixel
  // rows once the file is cut to 300 bytes.
  std::vector<uint8_t> cutBytes = *EncodeBmp(PixelBuffer(256, 64));
  cutBytes.resize(300);
  const std::string cut = write("cut.bmp", cutBytes);
  const std::string font = write("font.fnt", std::vector<uint8_t>(DefaultFont, DefaultFont + 1024));
  // OUT stands for the output path, filled in by the loop below. A message that ends in a line
  // break also fixes where the line ends; the others are just the part that matters.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
      {{"import", small, "-o", "OUT"}, 1,
       "glyphbench-cli: " + small + ": The picture is 100 x 60 pixels; a font picture is 256 x 64"},
      {{"import", small, "--screen", "-o", "OUT"}, 1,
       "glyphbench-cli: " + small + ": The picture is 100 x 60 pixels; a hi-res screen picture"},
      {{"import", busy, "--screen", "-o", "OUT"}, 1,
       "glyphbench-cli: " + busy +
           ": The picture has 130 different cells; a font holds 128 characters. --merge merges the most alike.\n"},
      {{"import", cut, "-o", "OUT"}, 1,
       "glyphbench-cli: " + cut + ": the BMP file ends before its last row of pixels\n"},
      {{"import", font, "-o", "OUT"}, 1, "glyphbench-cli: " + font + ": not a PNG or BMP picture\n"},
      {{"import", dir.File("none.png"), "-o", "OUT"}, 1, "no such file"},
      {{"import", small, "--colors", font, "-o", "OUT"}, 1, "not a colour file"},
      {{"import", small, "--merge", "-o", "OUT"}, 2, "glyphbench-cli: --merge goes with --screen\n"},
      {{"import", small}, 2, "glyphbench-cli: missing -o OUT.fnt\n"},
      {{"import", small, "--screen"}, 2, "glyphbench-cli: missing -o OUT.proj\n"},
      {{"import", small, "--scale", "2", "-o", "OUT"}, 2, "unknown option '--scale'"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // Works on a copy of the arguments and replaces only a whole argument equal to OUT, so
    // "missing -o OUT.fnt" in a message is not touched.
    for (std::string& a : args)
      if (a == "OUT") a = dir.File("out");
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The cases share one output name, so a file written by one would also make the later ones
    // fail.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out"))) << c.message;
    EXPECT_EQ(run.out, "");
  }
}

TEST(CliImport, HelpTellsBothImports) {
  const CliRun run = Cli({"--help"});
  // The two forms are checked as whole lines of options, so adding an option to import means
  // changing the help and this test together.
  EXPECT_NE(run.out.find("import PICTURE [--gfx] [--colors FILE.col] -o OUT.fnt"), std::string::npos);
  EXPECT_NE(run.out.find("import PICTURE --screen [--gfx] [--merge] [--colors FILE.col] -o OUT.proj"),
            std::string::npos);
}

}  // namespace
