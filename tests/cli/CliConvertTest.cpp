// convert: other editors' raw fonts (.fn2, .dat) in and out, and our own
// files into one another, with what is left out said.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliTestKit.h"
#include "files/Codecs.h"
#include "files/RawFonts.h"
#include "files/WorkspaceCodec.h"

namespace {

// Runs convert between the file kinds and looks at what arrives. Each test writes an input to the
// temporary directory, converts it, then reads the output back through the decoders, or compares
// it byte for byte where nothing may be lost. Whatever the target cannot hold has to be named in
// the error text while the status stays 0; a refusal gives another status and leaves no file.
// Helpers shared by the tests build raw fonts with a different pattern for each number and decode
// a project.
class CliConvert : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir.File(name); }
  // Fonts 1..n as the raw file holds them, each of its own pattern.
  static Bytes RawFonts(int count) {
    Bytes bytes;
    // The pattern's number goes up with the font, so fonts that are swapped or copied twice would
    // show.
    for (int f = 0; f < count; ++f) bytes = bytes + PatternFontFile(unsigned(11 + f));
    return bytes;
  }
  Document Project(const std::string& name) const {
    const Bytes bytes = ReadBytes(Path(name));
    const Result<Document> doc = DecodeProject(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_TRUE(doc.Ok()) << doc.WhyNot();
    // After a failed read, already reported above, the caller still gets a document to compare
    // with, so the test goes on without touching a missing value.
    return doc.Ok() ? *doc : Document::StartUp();
  }
  TempDir dir;
};

TEST_F(CliConvert, AnFn2BecomesFontsOneAndTwoAndComesBackByteForByte) {
  const Bytes fn2 = RawFonts(2);
  WriteBytes(Path("pair.fn2"), fn2);
  const CliRun run = Cli({"convert", Path("pair.fn2"), "-o", Path("pair.proj")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Document doc = Project("pair.proj");
  // A font is 128 glyphs of 8 bytes, so font 1 is the first 1024 bytes of the file and font 2 the
  // rest.
  EXPECT_EQ(EncodeFont(doc.FontBank[1]), std::vector<uint8_t>(fn2.begin(), fn2.begin() + 1024));
  EXPECT_EQ(EncodeFont(doc.FontBank[2]), std::vector<uint8_t>(fn2.begin() + 1024, fn2.end()));
  EXPECT_EQ(doc.FontBank[3], Document::StartUp().FontBank[3]) << "the other fonts as the editor starts";

  // The way back takes the project just written, so the two conversions together must lose
  // nothing.
  const CliRun back = Cli({"convert", Path("pair.proj"), "-o", Path("again.fn2")});
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(ReadBytes(Path("again.fn2")), fn2);
}

// A binary export of fonts 1+2+3+4 fills fonts 1 to 4; what a smaller
// output cannot hold is said, and what it can is written.
TEST_F(CliConvert, FourFontsGoToAWorkspaceAndLessToSmallerFilesWithAWord) {
  // 4096 bytes, the larger of the two sizes a raw file may have.
  const Bytes four = RawFonts(4);
  WriteBytes(Path("all.dat"), four);
  const CliRun run = Cli({"convert", Path("all.dat"), "-o", Path("all.gbw")});
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes w = ReadBytes(Path("all.gbw"));
  const Result<DecodedWorkspace> decoded = DecodeWorkspace(std::vector<uint8_t>(w.begin(), w.end()));
  // The checks below read the workspace, so the test cannot go on without it.
  ASSERT_TRUE(decoded.Ok()) << decoded.WhyNot();
  const Workspace* workspace = &decoded->workspace;
  EXPECT_TRUE(workspace->maps.empty());
  // The file's fonts count from 0 and the bank's from 1: bytes 1024 to 2047 belong in font 2.
  for (int f = 0; f < 4; ++f)
    EXPECT_EQ(EncodeFont(workspace->doc.FontBank[f + 1]),
              std::vector<uint8_t>(four.begin() + 1024 * f, four.begin() + 1024 * (f + 1))) << f;

  struct Case {
    const char* out;
    std::size_t bytes;
    const char* warning;
  };
  // A font file has room for one font and an .fn2 for two. The loss is a warning and no error, so
  // the status stays 0.
  for (const Case c : {Case{"two.fn2", 2048, "only fonts 1 and 2"}, Case{"one.fnt", 1024, "only font 1"}}) {
    const CliRun less = Cli({"convert", Path("all.dat"), "-o", Path(c.out)});
    ASSERT_EQ(less.status, 0) << less.err;
    EXPECT_NE(less.err.find(c.warning), std::string::npos) << less.err;
    // Exactly the first fonts of the input, with nothing before or after them.
    EXPECT_EQ(ReadBytes(Path(c.out)), Bytes(four.begin(), four.begin() + long(c.bytes)));
  }
}

TEST_F(CliConvert, AWorkspacesMapsStayInAWorkspaceAndAreSaidLostInAProject) {
  Document doc = Document::StartUp();
  // Makes font 2 differ from the one the editor starts with, so that it can be recognised in the
  // project further down.
  doc.FontBank[2] = doc.FontBank[1];
  AtariMap level = AtariMap::Blank(4, 3);
  level.At(1, 1) = 33;
  const Result<Bytes> encoded = EncodeWorkspace(Workspace{doc, {{"level", level}}});
  ASSERT_TRUE(encoded.Ok());
  const Bytes original(encoded->begin(), encoded->end());
  WriteBytes(Path("game.gbw"), original);
  const CliRun same = Cli({"convert", Path("game.gbw"), "-o", Path("copy.gbw")});
  ASSERT_EQ(same.status, 0) << same.err;
  // Workspace to workspace must not change a byte, maps included.
  EXPECT_EQ(ReadBytes(Path("copy.gbw")), original);

  const CliRun project = Cli({"convert", Path("game.gbw"), "-o", Path("game.proj")});
  ASSERT_EQ(project.status, 0) << project.err;
  EXPECT_NE(project.err.find("1 map(s) left out"), std::string::npos) << project.err;
  // The maps are lost in a project, but the fonts have to come through.
  EXPECT_EQ(Project("game.proj").FontBank[2], doc.FontBank[2]);

  // A map file joins a workspace named after its file, in the fonts the editor starts with.
  WriteBytes(Path("level.gbmap"), [&] { const auto b = EncodeAtariMap(level); return Bytes(b.begin(), b.end()); }());
  ASSERT_EQ(Cli({"convert", Path("level.gbmap"), "-o", Path("level.gbw")}).status, 0);
  const Bytes lw = ReadBytes(Path("level.gbw"));
  const Result<DecodedWorkspace> decoded = DecodeWorkspace(std::vector<uint8_t>(lw.begin(), lw.end()));
  ASSERT_TRUE(decoded.Ok());
  const Workspace* back = &decoded->workspace;
  ASSERT_EQ(back->maps.size(), 1u);
  // The name is the file's without directory and extension.
  EXPECT_EQ(back->maps[0].name, "level");
  EXPECT_EQ(back->maps[0].map, level);
}

// An EnvisionPC map in a workspace: its map named after the file, its font
// in font 1, its mask said to be left out.
TEST_F(CliConvert, AnEnvisionMapBecomesAWorkspacesMap) {
  Bytes file = {2, 3, 0, 1, 0, 0x00, 0x28, 0xCA, 0x94, 0x46, 'A', 'B', 'C'};
  // The font's 1024 bytes follow the three cells, and after them come the last few bytes of the
  // file.
  file = file + PatternFontFile(5) + Bytes{2, 1, 1, 1, 0};
  WriteBytes(Path("level.map"), file);
  const CliRun run = Cli({"convert", Path("level.map"), "-o", Path("level.gbw")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("mask"), std::string::npos) << run.err;
  const Bytes w = ReadBytes(Path("level.gbw"));
  const Result<DecodedWorkspace> decoded = DecodeWorkspace(std::vector<uint8_t>(w.begin(), w.end()));
  ASSERT_TRUE(decoded.Ok()) << decoded.WhyNot();
  ASSERT_EQ(decoded->workspace.maps.size(), 1u);
  const AtariMap& map = decoded->workspace.maps[0].map;
  EXPECT_EQ(decoded->workspace.maps[0].name, "level");
  // The cells are taken over as they are, with no translation between character sets.
  EXPECT_EQ(map.cells, (std::vector<uint8_t>{'A', 'B', 'C'}));
  EXPECT_EQ(map.rows[0].mode, RowMode::HiRes);
  const Bytes font = PatternFontFile(5);
  EXPECT_EQ(EncodeFont(decoded->workspace.doc.FontBank[1]), std::vector<uint8_t>(font.begin(), font.end()));
}

// A Tiled map of a workspace's map: the map file, a tileset picture beside it
// for each look of its rows; a workspace of several maps needs --map.
TEST_F(CliConvert, ATiledMapAndItsTilesetsBesideIt) {
  AtariMap level = AtariMap::Blank(3, 2);
  // Gives the two rows different looks, which is why two tilesets are expected.
  level.rows[1].mode = RowMode::Multicolor;
  // Code 5 with the inverse bit, 133 in decimal.
  level.At(2, 1) = 0x85;
  const Result<std::vector<uint8_t>> w =
      EncodeWorkspace(Workspace{Document::StartUp(), {{"level", level}, {"other", AtariMap::Blank(1, 1)}}});
  ASSERT_TRUE(w.Ok());
  WriteBytes(Path("game.gbw"), Bytes(w->begin(), w->end()));
  // With two maps and no --map the command must not pick one by itself; the message has to say how
  // to choose.
  const CliRun which = Cli({"convert", Path("game.gbw"), "-o", Path("level.tmj")});
  EXPECT_NE(which.status, 0);
  EXPECT_NE(which.err.find("choose one with --map NAME"), std::string::npos) << which.err;

  const CliRun run = Cli({"convert", Path("game.gbw"), "--map", "level", "--palette", "ntsc", "-o", Path("level.tmj")});
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes json = ReadBytes(Path("level.tmj"));
  const std::string text(json.begin(), json.end());
  // Tile numbers start at 1 and each tileset takes 256 of them, one for each cell value. Row 0
  // uses the first set, so its zeros become 1. Row 1 uses the second, which begins at 257, and its
  // last cell becomes 257 + 133 = 390.
  EXPECT_NE(text.find("\"data\":[1,1,1,\n   257,257,390]"), std::string::npos) << text;
  for (const char* png : {"level-1.png", "level-2.png"}) {
    const Bytes picture = ReadBytes(Path(png));
    ASSERT_GT(picture.size(), 8u) << png;
    // The second byte of the PNG signature; the length was checked before it is read.
    EXPECT_EQ(picture[1], 'P') << png;
  }
  // Two looks make two pictures, and there must be no third.
  EXPECT_FALSE(std::filesystem::exists(Path("level-3.png")));
  const CliRun palette = Cli({"convert", Path("game.gbw"), "--palette", "pal", "-o", Path("x.proj")});
  EXPECT_NE(palette.err.find("--palette goes with a Tiled map"), std::string::npos) << palette.err;
}

// A map out as a view file and back: the same cells, fonts and mode; a map
// in font 5 is refused with the reason.
TEST_F(CliConvert, AViewFileOfAMapAndBack) {
  AtariMap level = AtariMap::Blank(3, 2);
  // Both rows get the same mode, while their fonts differ below.
  for (MapRow& row : level.rows) row.mode = RowMode::Multicolor;
  level.rows[0].font = 2;
  level.rows[1].font = 4;
  // The second row has the inverse bit set, so the round trip covers both halves of the cell
  // values.
  level.cells = {1, 2, 3, 0x81, 0x82, 0x83};
  const auto bytes = EncodeAtariMap(level);
  WriteBytes(Path("level.gbmap"), Bytes(bytes.begin(), bytes.end()));
  const CliRun out = Cli({"convert", Path("level.gbmap"), "-o", Path("level.atrview")});
  ASSERT_EQ(out.status, 0) << out.err;
  const CliRun back = Cli({"convert", Path("level.atrview"), "-o", Path("back.gbw")});
  ASSERT_EQ(back.status, 0) << back.err;
  const Bytes w = ReadBytes(Path("back.gbw"));
  const Result<DecodedWorkspace> decoded = DecodeWorkspace(std::vector<uint8_t>(w.begin(), w.end()));
  ASSERT_TRUE(decoded.Ok());
  ASSERT_EQ(decoded->workspace.maps.size(), 1u);
  EXPECT_EQ(decoded->workspace.maps[0].name, "level");
  // Compares the whole map: size, cells, and the font, mode and colours of its rows.
  EXPECT_EQ(decoded->workspace.maps[0].map, level);

  // The one change from the map that was accepted above, so the refusal can only be about the
  // font.
  level.rows[1].font = 5;
  const auto five = EncodeAtariMap(level);
  WriteBytes(Path("five.gbmap"), Bytes(five.begin(), five.end()));
  const CliRun refused = Cli({"convert", Path("five.gbmap"), "-o", Path("five.atrview")});
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.err.find("fonts 1 to 4"), std::string::npos) << refused.err;
  // The refusal has to come before the output is created.
  EXPECT_FALSE(std::filesystem::exists(Path("five.atrview")));
}

// Sizes that are not whole fonts, and outputs of no kind convert writes,
// are refused with the reason and write nothing.
TEST_F(CliConvert, CutOrForeignInputsAndUnknownOutputsAreRefused) {
  struct Case {
    std::string name;
    Bytes bytes;
    const char* out;
    const char* reason;
  };
  // A good file of 2048 bytes. One byte less and one byte more are both refused; eight fonts are
  // whole, but 8192 bytes is neither of the two sizes. In the last case the input is good and the
  // output's extension is at fault.
  const Bytes two = RawFonts(2);
  const Case cases[] = {
      {"short.fn2", Bytes(two.begin(), two.end() - 1), "x.proj", "2048 or 4096 bytes"},
      {"long.fn2", two + Bytes{0}, "x.proj", "2048 or 4096 bytes"},
      {"eight.dat", RawFonts(8), "x.proj", "2048 or 4096 bytes"},
      {"pair.fn2", two, "x.png", "must end in .gbw, .proj, .fnt, .fn2, .atrview or (Tiled) .tmj or .json"},
  };
  for (const Case& c : cases) {
    WriteBytes(Path(c.name), c.bytes);
    const CliRun run = Cli({"convert", Path(c.name), "-o", Path(c.out)});
    EXPECT_NE(run.status, 0) << c.name;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.name << ": " << run.err;
    // The directory is new for this test and nothing else writes these names, so a file here would
    // come from the refused command.
    EXPECT_FALSE(std::filesystem::exists(Path(c.out))) << c.name;
  }
}

}  // namespace
