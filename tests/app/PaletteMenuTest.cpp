// The Palette menu: the chosen palette paints every picture of the Atari's
// colours, goes to the emulator and is remembered; files are refused with a reason.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MapEditorFixture.h"
#include "app/core/MapState.h"
#include "app/main/MainEvent.h"
#include "app/main/PaletteMenu.h"
#include "app/map/MapCommands.h"
#include "color/PaletteFile.h"
#include "color/PalettePicture.h"
#include "map/MapCharPalette.h"
#include "map/TiledMap.h"
#include "app/dialogs/PalettePicker.h"
#include "picture/PictureReaders.h"
#include "view/ViewMapPaint.h"

namespace map_editor_test {
namespace {

// Follows a chosen palette from the menu to each place that uses it: the painted canvases, the
// picker, the settings, the emulator's command line and the exported files. The tests choose a
// palette, then compare the result with the same thing painted or encoded here from a palette
// named outright. Files are moved as whole byte vectors, so what was written can be compared byte
// for byte. What is remembered is tested by handing the settings to a second editor and calling
// StartUp on it.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// The stream is a temporary that closes at the end of the statement, so the bytes are on file
// before a caller goes on to read them.
void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A palette no table resembles: colour number N shows as (N, 255 - N, N / 2).
Palette Unusual() {
  Palette p;
  // Index i holds colour number 2 * i, as bit 0 of a number picks no colour. Index 35 is number 70
  // and becomes (70, 185, 35); the last index, 127, gives (254, 1, 127), still within a byte.
  for (int i = 0; i < kPaletteColors; ++i) p.colors[std::size_t(i)] = MakePixel(2 * i, 255 - 2 * i, i);
  return p;
}

class PaletteMenuTest : public MapEditorTest {
 public:
  PaletteMenuTest() {
    editor.Map(Event::Resized(320, 192));
    // Colours in every row of the map, so the picture shows several registers.
    editor.Map(Event::Value(Gadget::MapRowOwnColors, 1));
  }
  void MainMenu(int id) { editor.Main(Event::Menu(id)); }
};

TEST_F(PaletteMenuTest, TheChosenPaletteShowsEverywhereTheAtarisColoursShow) {
  struct Case {
    int menuId;
    const char* name;
    const Palette& palette;
  };
  const Case cases[] = {{kPalPaletteMenuId, "pal", PalPalette()},
                        {kNtscPaletteMenuId, "ntsc", NtscPalette()},
                        {kBuiltInPaletteMenuId, "built-in", BuiltInPalette()}};
  editor.Main(Event::Press(Gadget::ViewEditorButton));
  // The press event carries no state, so the box must be ticked in the ui before the event is
  // sent.
  ui.checks[Gadget::ViewAtariColorsCheck] = true;
  editor.View(Event::Press(Gadget::ViewAtariColorsCheck));
  ASSERT_TRUE(editor.session.ViewAtariColors);
  for (const Case& c : cases) {
    MainMenu(c.menuId);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(editor.ed.palette.name, c.name);
    // All four items are looked at, so the item chosen in the previous round must have lost its
    // check.
    for (int id : {kBuiltInPaletteMenuId, kPalPaletteMenuId, kNtscPaletteMenuId, kLoadPaletteMenuId})
      EXPECT_EQ(ui.menuChecks[id], id == c.menuId) << c.name << ": item " << id;

    // The map window, its register buttons and its character palette.
    PixelBuffer expected(State().viewWidth, State().viewHeight);
    PaintAtariMap(Map(), editor.doc, MapPaintOptionsOf(State()), expected);
    // The expected picture was painted through these options, so by itself it would match whatever
    // palette the editor holds. The single pixel compared with c.palette below ties it to the
    // palette asked for: at zoom 2, (5, 5) is glyph pixel (2, 2) of the first cell.
    EXPECT_EQ(MapPaintOptionsOf(State()).palette, &editor.ed.palette.colors);
    EXPECT_TRUE(SamePicture(editor.ed.mapPicture.Unrolled(), expected)) << c.name;
    const MapRow& row = Map().rows[0];
    EXPECT_EQ(editor.ed.mapPicture.Unrolled().At(5, 5), c.palette.Of(MapPixelColorNumber(row, editor.doc, Map().At(0, 0), 2, 2)))
        << c.name;
    for (int r = 0; r < kMapRegisterCount; ++r)
      EXPECT_EQ(ui.mapShown.registerColors[std::size_t(r)], c.palette.Of(ui.mapShown.registers[std::size_t(r)])) << c.name;
    PixelBuffer chars(kCharPaletteWidth, kCharPaletteHeight);
    PaintCharPalette(row, editor.doc, StampCode(editor.ed), chars, c.palette);
    EXPECT_TRUE(SamePicture(editor.ed.mapPalettePicture, chars)) << c.name;

    // The view editor's "Atari colours".
    PixelBuffer view;
    PaintViewMap(editor.doc, editor.session, view, -1, 0, c.palette);
    EXPECT_TRUE(SamePicture(editor.ed.CanvasBuffer(Canvas::ViewMap), view)) << c.name;

    // The picker's swatches, and what picking one stores.
    ui.onPalettePicker = [&](PalettePicker& picker) {
      const int pitch = kPaletteCellPitch;
      EXPECT_EQ(picker.Picture().At(3 * pitch + 5, 5 * pitch + 5), c.palette.Of(16 * 4 + 4)) << c.name;
      picker.CanvasEvent(3 * pitch + 5, 5 * pitch + 5, kLeftButton);
      picker.Ok();
    };
    editor.Main(Event::Press(Gadget::Pf0Pick));
    // The register keeps the number, which is 68 under each palette; what changes with the palette
    // is the pixel it is displayed as.
    EXPECT_EQ(editor.doc.colors.ColorRegisters[kPf0], 16 * 4 + 4);
    EXPECT_EQ(editor.doc.colors.DisplayPixel(kPf0), c.palette.Of(16 * 4 + 4)) << c.name;

    // Remembered: the next editor starts with it.
    EXPECT_EQ(editor.ed.settings->Get("view/palette"), c.name);
    FreshEditor next;
    next.ed.settings = editor.ed.settings;
    StartUp(next.ed);
    EXPECT_EQ(next.ed.palette.name, c.name);
    EXPECT_TRUE(next.ed.palette.colors == c.palette) << c.name;
  }
}

TEST_F(PaletteMenuTest, LoadPaletteTakesBothFileSizesAndRefusesOthersWithTheReason) {
  const Palette unusual = Unusual();
  std::vector<uint8_t> even;  // the 384-byte form: the even numbers only
  // Three bytes a colour, red first, for 128 colours: 3 * 128 = 384.
  for (Pixel p : unusual.colors) even.insert(even.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
  WriteAll(Path("even.pal"), even);
  WriteAll(Path("full.act"), EncodePaletteFile(unusual));
  WriteAll(Path("short.pal"), std::vector<uint8_t>(100, 7));
  for (const char* name : {"even.pal", "full.act"}) {
    // Going back to the built-in palette between the files means the second one cannot pass on
    // colours left by the first.
    MainMenu(kBuiltInPaletteMenuId);
    ui.fileAnswers.push_back({Path(name), 0});
    MainMenu(kLoadPaletteMenuId);
    EXPECT_TRUE(ui.messages.empty()) << name;
    EXPECT_TRUE(editor.ed.palette.colors == unusual) << name;
    EXPECT_TRUE(ui.menuChecks[kLoadPaletteMenuId]);
    EXPECT_FALSE(ui.menuChecks[kBuiltInPaletteMenuId]);
    EXPECT_EQ(editor.ed.mapPicture.Unrolled().At(5, 5),
              unusual.Of(MapPixelColorNumber(Map().rows[0], editor.doc, Map().At(0, 0), 2, 2))) << name;
  }

  // A file of another size, or none at all, changes nothing and says why.
  for (const char* name : {"short.pal", "gone.act"}) {
    ui.messages.clear();
    ui.fileAnswers.push_back({Path(name), 0});
    MainMenu(kLoadPaletteMenuId);
    ASSERT_EQ(ui.messages.size(), 1u) << name;
    EXPECT_NE(ui.messages[0].text.find(name), std::string::npos) << ui.messages[0].text;
    EXPECT_TRUE(editor.ed.palette.colors == unusual) << name;
    // The last file that loaded was full.act, so a refused file must leave that choice remembered.
    EXPECT_EQ(editor.ed.settings->Get("view/palette"), Path("full.act"));
  }
  EXPECT_NE(ui.messages[0].text.find("no such file"), std::string::npos) << ui.messages[0].text;

  // A remembered file that has gone since leaves the built-in palette, without a word.
  std::filesystem::remove(Path("full.act"));
  // The settings still name the removed file, so this start has to fall back by itself.
  FreshEditor next;
  next.ed.settings = editor.ed.settings;
  StartUp(next.ed);
  EXPECT_TRUE(next.ui.messages.empty());
  EXPECT_TRUE(next.ed.palette.colors == BuiltInPalette());
}

// F9 hands the emulator the palette the editor shows, on the system it belongs to.
TEST_F(PaletteMenuTest, RunOnAtariGivesTheEmulatorTheChosenPalette) {
  ui.emulatorInstalled = true;
  WriteAll(Path("mine.act"), EncodePaletteFile(Unusual()));
  struct Case {
    std::string choice;
    const char* system;
    const char* option;
    Palette palette;
  };
  // NTSC is the one choice that runs on an NTSC system; a palette from a file and the built-in one
  // run as PAL. Neighbouring cases differ in palette, so a palette.act left from the case before
  // would not match.
  const Case cases[] = {{"ntsc", "-ntsc", "-paletten", NtscPalette()},
                        {"pal", "-pal", "-palettep", PalPalette()},
                        {Path("mine.act"), "-pal", "-palettep", Unusual()},
                        {"built-in", "-pal", "-palettep", BuiltInPalette()}};
  for (const Case& c : cases) {
    ASSERT_TRUE(ChoosePalette(editor.ed, c.choice));
    for (bool mapWindow : {false, true}) {
      ui.emulatorRuns.clear();
      if (mapWindow)
        Menu(kRunMapMenuId);
      else
        MainMenu(33);
      ASSERT_EQ(ui.emulatorRuns.size(), 1u) << c.choice;
      const std::vector<std::string>& args = ui.emulatorRuns[0];
      const std::string file = *EmulatorFolder() + "/palette.act";
      const auto system = std::find(args.begin(), args.end(), c.system);
      ASSERT_NE(system, args.end()) << c.choice;
      // The option and the file name must follow the system switch directly, and this makes sure
      // both exist before they are read through the iterator.
      ASSERT_LT(system + 2, args.end());
      EXPECT_EQ(system[1], c.option);
      EXPECT_EQ(system[2], file);
      EXPECT_EQ(ReadAll(file), EncodePaletteFile(c.palette)) << c.choice;
    }
  }
}

TEST_F(PaletteMenuTest, ExportPictureWritesTheWholeMapInTheChosenPalette) {
  MainMenu(kPalPaletteMenuId);
  struct Case {
    const char* name;
    int filter;
  };
  // The last case has a name without an ending, so the chosen filter supplies it: filter 1 turns
  // "level" into "level.bmp".
  for (const Case c : {Case{"level.png", 0}, Case{"level.bmp", 1}, Case{"level", 1}}) {
    ui.fileAnswers.push_back({Path(c.name), c.filter});
    Menu(kExportMapPictureMenuId);
    EXPECT_TRUE(ui.messages.empty());
    const std::string written = c.filter == 1 && std::string(c.name) == "level" ? Path("level.bmp") : Path(c.name);
    const Result<PixelBuffer> picture = ReadPicture(ReadAll(written));
    ASSERT_TRUE(picture.Ok()) << c.name << ": " << picture.WhyNot();
    MapPaintOptions o;
    o.zoom = State().zoom;
    o.palette = &PalPalette();
    // The size comes from the map, not the window: at zoom 2 a map of 40 by 24 cells is 640 by 384
    // pixels, while the view was set to 320 by 192. Of the editor's state the options take over
    // just the zoom.
    PixelBuffer expected(8 * o.zoom * Map().width, 8 * o.zoom * Map().height);
    PaintAtariMap(Map(), editor.doc, o, expected);
    EXPECT_TRUE(SamePicture(*picture, expected)) << c.name;
  }
}

// The map window's Tiled export: the map file and its tilesets beside it,
// in the chosen palette.
TEST_F(PaletteMenuTest, ExportTiledMapWritesTheMapAndItsTilesets) {
  MainMenu(kNtscPaletteMenuId);
  // The name has no ending; the map is expected in level.tmj, and "level" is also the base name
  // given to MakeTiledMap.
  ui.fileAnswers.push_back({Path("level"), 0});
  Menu(kExportTiledMenuId);
  EXPECT_TRUE(ui.messages.empty());
  const TiledMap expected = MakeTiledMap(Map(), editor.doc, NtscPalette(), "level");
  const std::vector<uint8_t> json = ReadAll(Path("level.tmj"));
  EXPECT_EQ(std::string(json.begin(), json.end()), expected.json);
  // Without a tileset the loop below would check nothing and still pass.
  ASSERT_FALSE(expected.tilesets.empty());
  for (const TiledMap::Tileset& set : expected.tilesets) {
    const Result<PixelBuffer> picture = ReadPicture(ReadAll(Path(set.image)));
    ASSERT_TRUE(picture.Ok()) << set.image;
    EXPECT_TRUE(SamePicture(*picture, set.picture)) << set.image;
  }
}

}  // namespace
}  // namespace map_editor_test
