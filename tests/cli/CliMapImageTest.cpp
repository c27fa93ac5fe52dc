// image of a map (.gbmap, or a workspace's --map): the picture the map
// editor paints, in the built-in palette, the emulator's PAL or NTSC colours
// or a palette file's, of the whole map or of the Atari's window onto it.
#include <gtest/gtest.h>

#include "CliTestKit.h"
#include "app/core/FileCommands.h"
#include "color/PaletteFile.h"
#include "files/Codecs.h"
#include "map/AtariWindow.h"
#include "map/MapPaint.h"
#include "picture/PictureReaders.h"
#include "support/ScriptedUi.h"

namespace {

// In the unnamed namespace, so this definition can't clash at link time with the same operator in
// another test file.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// 50 x 30 cells of every code, rows in fonts 1 and 3, hi-res and
// multicolour, some with colours of their own.
AtariMap LevelMap() {
  AtariMap map = AtariMap::Blank(50, 30);
  for (int r = 0; r < map.height; ++r) {
    MapRow& row = map.rows[r];
    // The cycles of 2, 3 and 4 rows mix the settings: row 5 is multicolour with colours of its
    // own, row 9 hi-res with its own, both in font 3.
    row.font = uint8_t(r % 2 ? 3 : 1);
    row.mode = r % 3 ? RowMode::Multicolor : RowMode::HiRes;
    row.ownColors = r % 4 == 1;
    // Set on every row, even where ownColors is false, so a painter that ignored the flag would
    // give a different picture. The first register changes with the row: 0x12 in row 1, 0x52 in
    // row 5.
    row.registers = {uint8_t(0x10 * (r % 16) + 2), 0x28, 0x9C, 0xC6, 0x46};
    // The cast wraps codes past 255: the last cell, 7 * 49 + 3 * 29 = 430, becomes 174.
    for (int c = 0; c < map.width; ++c) map.At(c, r) = uint8_t(7 * c + 3 * r);
  }
  return map;
}

// Colours of no table: a red ramp down, green scattered, a blue ramp up.
Palette Unusual() {
  Palette p;
  // Green needs the mask because 29 * i passes 255 from i = 9 on; entry 10 is red 235, green 34,
  // blue 20. Red and blue stay within a byte up to i = 127.
  for (int i = 0; i < kPaletteColors; ++i) p.colors[i] = MakePixel(255 - 2 * i, (29 * i) & 0xFF, 2 * i);
  return p;
}

// The tests draw the map by command line and compare it with EditorPicture, which paints the same
// map through the editor's own code with the same project loaded.
class CliMapImage : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(gbmap, EncodeAtariMap(LevelMap()));
    WriteBytes(proj, EditorProjectFile(PatternFontFile(5)));
    const std::vector<uint8_t> act = EncodePaletteFile(Unusual());
    WriteBytes(palette, Bytes(act.begin(), act.end()));
  }

  // What the map editor paints of map at zoom, in palette, with the project
  // loaded.
  PixelBuffer EditorPicture(const AtariMap& map, int zoom, const Palette& colors) {
    FreshEditor editor;
    // Queued before LoadFile, which takes the project's path from the scripted answers instead of
    // a real dialog.
    editor.ui.fileAnswers.push_back({proj, 0});
    LoadFile(editor.ed, FileKind::Project);
    MapPaintOptions options;
    options.zoom = zoom;
    options.palette = &colors;
    // A cell is 8 pixels square times the zoom, so the whole 50 x 30 map is 400 x 240 at zoom 1.
    PixelBuffer picture(8 * zoom * map.width, 8 * zoom * map.height);
    PaintAtariMap(map, editor.doc, options, picture);
    return picture;
  }

  // Declared before the paths, whose initialisers use it.
  TempDir dir;
  const std::string gbmap = dir.File("level.gbmap"), proj = dir.File("work.proj"),
                    palette = dir.File("colours.act");
};

bool SamePicture(const PixelBuffer& a, const PixelBuffer& b) {
  // Sizes come first, so the loops never index past the end of b.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Row(y)[x] != b.Row(y)[x]) return false;
  return true;
}

TEST_F(CliMapImage, IsWhatTheMapEditorPaintsInThePaletteChosen) {
  const Palette unusual = Unusual();
  const AtariMap map = LevelMap();
  struct Case {
    std::vector<std::string> options;
    // A reference, so the palette must outlive the table; unusual is declared above it for that
    // reason.
    const Palette& colors;
    int scale;
    bool window;  // the Atari's window from (30, 20): placed at (10, 6)
  };
  const Case cases[] = {
      {{}, BuiltInPalette(), 1, false},
      {{"--palette", "built-in"}, BuiltInPalette(), 1, false},
      {{"--palette", "pal"}, PalPalette(), 1, false},
      {{"--palette", "ntsc", "--scale", "2"}, NtscPalette(), 2, false},
      {{"--palette", palette}, unusual, 1, false},
      {{"--palette", "pal", "--window", "30,20"}, PalPalette(), 1, true},
      {{"--window", "30,20", "--scale", "3"}, BuiltInPalette(), 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.options));
    // Standard output and a .bmp file are both decoded before comparing, so the check is on pixels
    // and not on how either format stores them.
    for (const char* out : {"-", "picture.bmp"}) {
      const std::string output = out[0] == '-' ? "-" : dir.File(out);
      const CliRun run =
          Cli(std::vector<std::string>{"image", gbmap, "--project", proj, "-o", output} + c.options);
      ASSERT_EQ(run.status, 0) << run.err;
      const Bytes bytes = output == "-" ? run.OutBytes() : ReadBytes(output);
      const Result<PixelBuffer> shown = ReadPicture(bytes);
      ASSERT_TRUE(shown.Ok()) << shown.WhyNot();
      // The map is 50 x 30 and the window 40 x 24, so a corner at (30, 20) would run over the
      // edge; the last one that fits is (50 - 40, 30 - 24) = (10, 6).
      const AtariMap painted = c.window ? AtariWindowOf(map, 30, 20) : map;
      EXPECT_TRUE(SamePicture(*shown, EditorPicture(painted, c.scale, c.colors))) << out;
    }
  }
}

// A workspace's map is drawn as the map file is with the workspace's project.
TEST_F(CliMapImage, OfAWorkspacesMapIsThatOfTheMapWithItsProject) {
  const std::string workspace = dir.File("game.gbw");
  // The workspace knows the map by its file name without the extension, which is why --map level
  // finds level.gbmap below.
  ASSERT_EQ(Cli({"workspace", proj, gbmap, "-o", workspace}).status, 0);
  const CliRun fromWorkspace = Cli({"image", workspace, "--map", "level", "--palette", "ntsc", "-o", "-"});
  const CliRun fromFile = Cli({"image", gbmap, "--project", proj, "--palette", "ntsc", "-o", "-"});
  ASSERT_EQ(fromWorkspace.status, 0) << fromWorkspace.err;
  // Both runs write the same picture format, so the raw output can be compared without decoding.
  EXPECT_EQ(fromWorkspace.out, fromFile.out);
}

TEST_F(CliMapImage, RefusalsSayWhyAndWriteNothing) {
  WriteBytes(dir.File("short.pal"), Bytes(500, 7));
  // At --scale 2 this would be 1024 * 8 * 2 = 16384 pixels on each side.
  WriteBytes(dir.File("huge.gbmap"), EncodeAtariMap(AtariMap::Blank(1024, 1024)));
  WriteBytes(dir.File("font.fnt"), PatternFontFile(1));
  struct Refusal {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  // Status 1 marks a palette file or picture size that can't be used, 2 a malformed or misplaced
  // option. 1024 is the first window position past the allowed range.
  const Refusal refusals[] = {
      {{"image", gbmap, "--palette", dir.File("short.pal"), "-o", "-"}, 1,
       dir.File("short.pal") + " is not a palette file: it is 500 bytes long"},
      {{"image", gbmap, "--palette", dir.File("none.act"), "-o", "-"}, 1, "there is no such file"},
      {{"image", gbmap, "--palette", gbmap, "-o", "-"}, 1, "is not a palette file"},
      {{"image", gbmap, "--window", "3", "-o", "-"}, 2, "window must be COL,ROW"},
      {{"image", gbmap, "--window", "3,1024", "-o", "-"}, 2, "window must be COL,ROW, each 0 to 1023"},
      {{"image", gbmap, "--gfx", "-o", "-"}, 2, "its rows choose"},
      {{"image", dir.File("font.fnt"), "--palette", "pal", "-o", "-"}, 2,
       "--palette, --window and --project go with a map"},
      {{"image", dir.File("huge.gbmap"), "--scale", "2", "-o", "-"}, 1, "a smaller --scale or a --window"},
  };
  for (const Refusal& r : refusals) {
    const CliRun run = Cli(r.args);
    EXPECT_EQ(run.status, r.status) << run.err;
    EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
    // With -o - the picture would go to standard output, so a refusal has to leave it empty.
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
