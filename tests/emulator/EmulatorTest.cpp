// End to end: the executable the editor writes, run in the atari800 emulator
// under Xvfb, shows on the Atari's screen what the view editor paints, pixel
// class for pixel class, in hi-res and in GFX, and with "Atari colours" on as
// it is, empty cells included, and a map of the map editor in the very RGB
// of each palette the emulator is given; the emulator's monitor finds the editor's
// font, map, colours and display list in the Atari's memory; the arrow keys
// and the joystick scroll the window within the map; Atari BASIC ENTERs
// the BASIC exports of the view map and of a map's cells and row table and
// READs back their bytes; and a ZX0 unpacker on the Atari unpacks the
// compressed raw exports of a font and of a map's cells to their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include "atari/AtariExecutable.h"
#include "atari/MapExport.h"
#include "atari/MapExecutable.h"
#include "app/core/Emulator.h"
#include "atari/ViewerProgram.h"
#include "emulator/EmulatorKit.h"
#include "export/ImageEncoders.h"
#include "color/PaletteFile.h"
#include "export/Zx0.h"
#include "map/AtariWindow.h"
#include "map/MapPaint.h"
#include "support/TempDir.h"
#include "view/ViewMapPaint.h"
#include "Zx0Unpacker6502.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each of the editor's colours shows as one colour of the Atari's screen,
// and different ones as different ones.
struct ClassMatch {
  bool matched = false;
  int left = 0, top = 0;
  std::string why;
};

// Searches the screen for the 320 x 192 window the editor's canvas shows in
// its top left, one Atari pixel to scale x scale of its own (the canvas is
// 320 scale pixels wide or more); exact: each pixel the very RGB the editor
// paints, not only a colour of its own.
ClassMatch FindWindow(const Screen& screen, const PixelBuffer& canvas, int scale, bool exact) {
  ClassMatch best;
  int fewestWrong = 1 << 30;
  for (int top = 0; top + 192 <= screen.height && top < 80; ++top)
    for (int left = 0; left + 320 <= screen.width && left < 80; ++left) {
      std::map<Pixel, uint32_t> shown;
      std::map<uint32_t, Pixel> back;
      int wrong = 0;
      for (int y = 0; y < 192 && wrong < 50; ++y)
        for (int x = 0; x < 320; ++x) {
          const Pixel painted = canvas.Row(scale * y)[scale * x];
          const uint32_t seen = screen.At(left + x, top + y);
          const auto [a, newA] = shown.emplace(painted, seen);
          const auto [b, newB] = back.emplace(seen, painted);
          if (a->second != seen || b->second != painted || (exact && seen != (painted & 0xFFFFFF))) ++wrong;
        }
      if (wrong == 0) return {true, left, top, ""};
      if (wrong < fewestWrong) {
        fewestWrong = wrong;
        best.why = "closest at (" + std::to_string(left) + ", " + std::to_string(top) + "): " +
                   std::to_string(wrong) + (exact ? "+ pixels of another colour" : "+ pixels of another class");
      }
    }
  return best;
}

// A font with every pixel pair value in use and no two glyphs alike, and a
// map of varied codes with empty cells in the first screen.
Document TestDocument() {
  Document doc;
  uint32_t seed = 12345;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int c = 0; c < kCharCount; ++c)
    for (int y = 0; y < 8; ++y) doc.FontBank[1][c].rows[y] = uint8_t(next());
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) doc.ViewMap[c][r] = int(next() % kCharCount);
  for (const auto& [c, r] : {std::pair{0, 0}, {7, 3}, {39, 23}, {20, 12}}) doc.ViewMap[c][r] = -1;
  // Registers whose colours differ on the Atari: hi-res shows BAK and LUM on
  // BAK's hue, GFX BAK and PF0..PF2.
  doc.colors.ColorRegisters = {0, 0x0E, 0x94, 0x28, 0xC6, 0x46, 0x1E};
  return doc;
}

// What the view editor paints with the window's top-left corner at map cell
// (left, top), empty cells as the character 0 they show as on the Atari.
PixelBuffer EditorWindow(const Document& doc, bool gfx, int left, int top) {
  Document shown = doc;
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) {
      const bool inside = c + left < kMapColumns && r + top < kMapRows;
      const int cell = inside ? doc.ViewMap[c + left][r + top] : 0;
      shown.ViewMap[c][r] = cell < 0 ? 0 : cell;
    }
  Session session;
  session.CurrentFont = 1;
  session.GfxMode = gfx;
  PixelBuffer canvas;
  PaintViewMap(shown, session, canvas, -1, -1);
  return canvas;
}

// One frame of the emulator's input: the key held (-1: none) and the
// joystick's bits (clear: pushed that way).
struct FrameInput {
  int key = -1;
  int sticks = 0xFF;
};

// The emulator's input, frame by frame, in the form -playback reads.
void WriteInput(const std::string& path, int frames, const std::function<FrameInput(int)>& at) {
  std::ofstream out(path);
  out << "Atari800 event recording, version: 1\n1\n";
  for (int frame = 0; frame < frames; ++frame) {
    const FrameInput in = at(frame);
    out << in.key << " 0 7 \n" << in.sticks << " \n255 \n1 \n1 \n1 \n1 \n0 \n";
  }
}

// The Atari's key codes: letters and digits as the keyboard types them
// (upper case at start), and the few signs of a BASIC line, with Shift
// (0x40) where they need it.
int KeyCode(char c) {
  static const std::map<char, int> codes = {
      {'A', 0x3F}, {'B', 0x15}, {'C', 0x12}, {'D', 0x3A}, {'E', 0x2A}, {'F', 0x38}, {'G', 0x3D},
      {'H', 0x39}, {'I', 0x0D}, {'J', 0x01}, {'K', 0x05}, {'L', 0x00}, {'M', 0x25}, {'N', 0x23},
      {'O', 0x08}, {'P', 0x0A}, {'Q', 0x2F}, {'R', 0x28}, {'S', 0x3E}, {'T', 0x2D}, {'U', 0x0B},
      {'V', 0x10}, {'W', 0x2E}, {'X', 0x16}, {'Y', 0x2B}, {'Z', 0x17}, {'0', 0x32}, {'1', 0x1F},
      {'2', 0x1E}, {'3', 0x1A}, {'4', 0x18}, {'5', 0x1D}, {'6', 0x1B}, {'7', 0x33}, {'8', 0x35},
      {'9', 0x30}, {' ', 0x21}, {'\n', 0x0C}, {',', 0x20}, {'.', 0x22}, {'=', 0x0F},
      {'"', 0x40 | 0x1E}, {':', 0x40 | 0x02}, {'#', 0x40 | 0x1A}};
  const auto it = codes.find(c);
  return it == codes.end() ? -1 : it->second;
}

// Input that types lines, each from its frame on, a key held three frames
// and let go for three; it lasts until frame last.
void WriteTyping(const std::string& path, const std::vector<std::pair<int, std::string>>& lines,
                 int last) {
  std::map<int, int> keys;
  for (const auto& [first, text] : lines)
    for (std::size_t k = 0; k < text.size(); ++k)
      for (int f = 0; f < 3; ++f) keys[first + 6 * int(k) + f] = KeyCode(text[k]);
  WriteInput(path, last, [&](int frame) {
    const auto it = keys.find(frame);
    return FrameInput{it == keys.end() ? -1 : it->second, 0xFF};
  });
}

// What the emulator's input holds for some frames from a first one: a key
// code (-1 none) and the joystick's bits (0xFF at rest).
struct InputEvent {
  int first, count, key, sticks;
};

// The emulator's input for -playback, 1500 frames of these events.
void WritePlayback(const std::string& path, const std::vector<InputEvent>& events) {
  WriteInput(path, 1500, [&](int frame) {
    FrameInput in;
    for (const InputEvent& e : events)
      if (frame >= e.first && frame < e.first + e.count) {
        if (e.key >= 0) in.key = e.key;
        in.sticks &= e.sticks;
      }
    return in;
  });
}

constexpr int kStickUp = 0xFE, kStickDown = 0xFD, kStickLeft = 0xFB, kStickRight = 0xF7;
constexpr int kKeyRight = 0x87, kKeyUp = 0x8E;  // Control + * and Control + -

// The joystick pushed up and left at frame 100 (the window stays at the map's
// corner), the right arrow at frame 150, the joystick down at frame 250, each
// for three frames; then the joystick held right from frame 300 for six
// seconds, far past the map's right edge. The window ends at column 20, row 1
// of the view map.
const std::vector<InputEvent> kViewMapScroll = {{100, 3, -1, kStickUp & kStickLeft},
                                                {150, 3, kKeyRight, 0xFF},
                                                {250, 3, -1, kStickDown},
                                                {300, 300, -1, kStickRight}};

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class EmulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const EmulatorTools tools = FindEmulatorTools();
    if (!tools.missing.empty()) GTEST_SKIP() << tools.missing;
    emulator_ = tools.emulator;
    xvfb_ = std::make_unique<XServer>(tools.xvfb, dir_.Path().string());
    ASSERT_FALSE(xvfb_->Display().empty()) << xvfb_->Why();
    display_ = xvfb_->Display();
  }

  // Runs the executable and waits until the Atari's screen shows the canvas
  // (one Atari pixel to scale x scale of its own), with exact in its very
  // colours; extra: more arguments for the emulator.
  void ExpectShown(const std::vector<uint8_t>& xex, const PixelBuffer& canvas, int scale,
                   const std::vector<std::string>& extra, const std::string& label, bool exact = false) {
    SCOPED_TRACE(label);
    const std::string program = dir_.File(label + ".xex");
    WriteFile(program, xex);
    std::vector<std::string> args = {emulator_, "-config", dir_.File("atari800.cfg"), "-xl",
                                     "-xl-rev", "altirra", "-nobasic", "-nosound"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), {"-run", program});
    const std::string log = dir_.File(label + ".log");
    Child emulator(args, {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}, log);
    ASSERT_TRUE(emulator.Started());
    ClassMatch match;
    Screen screen;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!match.matched && std::chrono::steady_clock::now() < deadline && emulator.Running()) {
      std::this_thread::sleep_for(500ms);
      if (ReadScreen(dir_.File("Xvfb_screen0"), screen)) match = FindWindow(screen, canvas, scale, exact);
    }
    EXPECT_TRUE(match.matched) << match.why << "\nemulator:\n" << ReadText(log).substr(0, 2000);
    if (!match.matched) {
      // The screen and what it should show, for a look at where they differ.
      const fs::path output = fs::path(GLYPH_TEST_OUTPUT) / ("emulator-" + label);
      fs::copy_file(dir_.File("Xvfb_screen0"), output.string() + ".xwd", fs::copy_options::overwrite_existing);
      WriteFile(output.string() + "-expected.png", *EncodePng(canvas));
    } else
      std::cout << "[ emulator ] " << label << ": the window at (" << match.left << ", " << match.top
                << ") equals the editor's painting\n";
  }

  // Runs the executable until the Atari reaches stop, then gives the monitor
  // commands (each line ended) and returns what it wrote; "" after a failure.
  std::string MonitorAt(const std::string& label, const std::vector<uint8_t>& xex, unsigned stop,
                        const std::string& commands) {
    const std::string program = dir_.File(label + ".xex");
    WriteFile(program, xex);
    char at[8];
    std::snprintf(at, sizeof at, "%04X", stop);
    std::ofstream(dir_.File(label + ".in")) << "BPC " << at << "\nCONT\n" << commands << "QUIT\n";
    const std::string log = dir_.File(label + ".log");
    Child emulator({emulator_, "-config", dir_.File("atari800.cfg"), "-xl", "-xl-rev", "altirra",
                    "-nobasic", "-nosound", "-monitor", "-run", program},
                   {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}, log,
                   dir_.File(label + ".in"));
    if (!emulator.Started() || !emulator.Wait(60s)) {
      ADD_FAILURE() << "the monitor did not quit:\n" << ReadText(log).substr(0, 3000);
      return {};
    }
    return ReadText(log);
  }

  // The executable of the view map of doc, as Run on Atari makes it.
  static std::vector<uint8_t> ViewExecutable(const Document& doc, bool gfx) {
    return BuildAtariExecutable(doc.FontBank[1], doc.ViewMap, doc.colors, gfx,
                                DefaultBlankCode(doc.FontBank[1]).code);
  }

  TempDir dir_;
  std::string emulator_, display_;
  std::unique_ptr<XServer> xvfb_;
};

TEST_F(EmulatorTest, TheAtariShowsWhatTheEditorPaints) {
  const Document doc = TestDocument();
  for (const bool gfx : {false, true})
    ExpectShown(ViewExecutable(doc, gfx), EditorWindow(doc, gfx, 0, 0), 2, {}, gfx ? "gfx" : "hires");
}

// With "Atari colours" the view editor paints the Atari's screen class for
// class as it is, empty cells included: hi-res set pixels in BAK's hue (LUM
// $4A on BAK $88 is blue there, not pink), and every empty cell the blank
// code's glyph, character 0 drawn where no glyph of the font is empty.
TEST_F(EmulatorTest, TheAtariShowsTheViewEditorInAtariColours) {
  Document doc = TestDocument();
  doc.colors.ColorRegisters[kLum] = 0x4A;
  doc.colors.ColorRegisters[kBak] = 0x88;
  for (int c = 4; c < 30; ++c)
    for (int r = 14; r < 18; ++r) doc.ViewMap[c][r] = -1;
  Document withEmptyGlyph = doc;
  withEmptyGlyph.FontBank[1][77] = Glyph{};
  ASSERT_FALSE(DefaultBlankCode(doc.FontBank[1]).emptyGlyph);
  ASSERT_EQ(DefaultBlankCode(withEmptyGlyph.FontBank[1]).code, 77);
  ASSERT_NE(doc.FontBank[1][0], Glyph{});
  struct Case {
    const Document& doc;
    bool gfx;
    const char* label;
  };
  for (const Case& c : {Case{doc, false, "atari-colours-hires"}, Case{withEmptyGlyph, false, "atari-colours-blank"},
                        Case{doc, true, "atari-colours-gfx"}}) {
    Session session;
    session.CurrentFont = 1;
    session.GfxMode = c.gfx;
    session.ViewAtariColors = true;
    PixelBuffer canvas;
    PaintViewMap(c.doc, session, canvas, -1, -1);
    ExpectShown(ViewExecutable(c.doc, c.gfx), canvas, 2, {}, c.label);
  }
}

// What the emulator's monitor lists: memory bytes by address, and the
// display list's lines.
struct MonitorDump {
  std::map<unsigned, uint8_t> memory;
  std::vector<std::string> displayList;
  // count bytes from address; false when any was not listed.
  bool Bytes(unsigned address, std::size_t count, std::vector<uint8_t>& out) const {
    out.clear();
    for (std::size_t i = 0; i < count; ++i) {
      const auto it = memory.find(address + unsigned(i));
      if (it == memory.end()) return false;
      out.push_back(it->second);
    }
    return true;
  }
};

MonitorDump ParseMonitor(const std::string& text) {
  MonitorDump dump;
  static const std::regex memoryLine("^([0-9A-F]{4}): ((?:[0-9A-F]{2} ){16})");
  static const std::regex listLine("^[0-9A-F]{4}: (\\d+x 8 BLANK|LMS [0-9A-F]{4} MODE \\d+|JVB [0-9A-F]{4})");
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, memoryLine)) {
      const unsigned address = unsigned(std::stoul(m[1].str(), nullptr, 16));
      for (unsigned i = 0; i < 16; ++i)
        dump.memory[address + i] = uint8_t(std::stoul(m[2].str().substr(3 * i, 2), nullptr, 16));
    } else if (std::regex_search(line, m, listLine)) {
      dump.displayList.push_back(m[1].str());
    }
  }
  return dump;
}

// The address of the viewer's main loop, where it waits for each frame (LDA
// RTCLOK+2, CMP RTCLOK+2): the screen is set up once it is reached.
unsigned ViewerFrameLoop() {
  const std::vector<uint8_t>& program = ViewerProgram();
  const uint8_t loop[] = {0xA5, 0x14, 0xC5, 0x14};
  const auto at = std::search(program.begin(), program.end(), std::begin(loop), std::end(loop));
  return kViewerAddress + unsigned(at - program.begin());
}

// The monitor stops the Atari in the viewer's main loop and lists what the
// machine holds: the display list, the font, the map and the colour registers
// must be the editor's.
TEST_F(EmulatorTest, TheAtariHoldsTheEditorsFontMapColoursAndDisplayList) {
  const Document doc = TestDocument();
  for (const bool gfx : {false, true}) {
    const std::string label = gfx ? "monitor-gfx" : "monitor-hires";
    SCOPED_TRACE(label);
    std::string commands = "M 230\nM 2C4\nM 2F4\nM 4000\nM\nM\nM\nM 5000\n";
    for (int i = 0; i < 9; ++i) commands += "M\n";
    const std::string log = MonitorAt(label, ViewExecutable(doc, gfx), ViewerFrameLoop(), commands + "DLIST 4400\n\n");
    ASSERT_FALSE(log.empty());
    const MonitorDump dump = ParseMonitor(log);

    std::vector<std::string> list = {"3x 8 BLANK"};
    for (int r = 0; r < 24; ++r) {
      char line[32];
      std::snprintf(line, sizeof line, "LMS %04X MODE %d", kViewerMapAddress + 60 * r, gfx ? 4 : 2);
      list.push_back(line);
    }
    list.push_back("JVB 4400");
    EXPECT_EQ(dump.displayList, list);

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(dump.Bytes(0x230, 2, bytes)) << "SDLSTL";
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0x44}));
    ASSERT_TRUE(dump.Bytes(0x2F4, 1, bytes)) << "CHBAS";
    EXPECT_EQ(bytes, (std::vector<uint8_t>{kViewerFontAddress >> 8}));
    ASSERT_TRUE(dump.Bytes(0x2C4, 5, bytes)) << "COLOR0..COLOR4";
    const std::array<uint8_t, 5> colors = ViewerColors(doc.colors, gfx);
    EXPECT_EQ(bytes, std::vector<uint8_t>(colors.begin(), colors.end()));
    ASSERT_TRUE(dump.Bytes(kViewerFontAddress, kFontBytes, bytes)) << "font";
    std::vector<uint8_t> font;
    for (const Glyph& g : doc.FontBank[1]) font.insert(font.end(), g.rows.begin(), g.rows.end());
    EXPECT_EQ(bytes, font);
    ASSERT_TRUE(dump.Bytes(kViewerMapAddress, kAtariMapBytes, bytes)) << "map";
    const std::array<uint8_t, kAtariMapBytes> map = MapBytes(doc.ViewMap, DefaultBlankCode(doc.FontBank[1]).code);
    EXPECT_EQ(bytes, std::vector<uint8_t>(map.begin(), map.end()));
  }
}

TEST_F(EmulatorTest, ArrowKeyAndJoystickScrollTheWindowWithinTheMap) {
  const Document doc = TestDocument();
  WritePlayback(dir_.File("input.txt"), kViewMapScroll);
  ExpectShown(ViewExecutable(doc, false), EditorWindow(doc, false, 20, 1), 2,
              {"-playback", dir_.File("input.txt")}, "scrolled");
}

// A document whose fonts 1 to 3 differ in every glyph, with every pixel pair
// value in use, and whose colours differ from one another.
Document MapDocument() {
  Document doc;
  uint32_t seed = 777;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int font = 1; font <= 3; ++font)
    for (int c = 0; c < kCharCount; ++c)
      for (int y = 0; y < 8; ++y) doc.FontBank[font][c].rows[y] = uint8_t(next());
  doc.colors.ColorRegisters = {0, 0x0E, 0x94, 0x28, 0xC6, 0x46, 0x1E};
  return doc;
}

// A map of width x height cells of every code, inverse and PF3 ones among
// them, whose rows change font on every row and go hi-res, multicolour with
// colours of their own, multicolour again with three of those changed,
// hi-res with colours of its own whose COLPF1 and COLPF2 differ in hue,
// hi-res and multicolour with the document's colours, and again.
AtariMap MixedMap(int width, int height) {
  AtariMap map = AtariMap::Blank(width, height);
  uint32_t seed = 99;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (uint8_t& cell : map.cells) cell = uint8_t(next());
  for (int r = 0; r < height; ++r) {
    MapRow& row = map.rows[r];
    row.font = uint8_t(1 + r % 3);
    const int kind = r % 6;
    row.mode = kind == 1 || kind == 2 || kind == 5 ? RowMode::Multicolor : RowMode::HiRes;
    row.ownColors = kind >= 1 && kind <= 3;
    // Colour numbers that both palettes tell apart: even luminances (the
    // Atari ignores bit 0), none 0 (hues 10 and 12 look alike there).
    for (int i = 0; i < kMapRegisterCount; ++i)
      row.registers[i] = uint8_t(((16 * (3 * r + 5 * i + 1) + 2 * (r + 3 * i)) & 0xFE) | 0x02);
    if (kind == 2) {
      row.registers = map.rows[r - 1].registers;
      for (int i : {kColbk, kColpf1, kColpf2}) row.registers[i] = uint8_t(row.registers[i] + 0x30);
    }
  }
  return map;
}

// What the map editor paints at zoom 1 of the Atari's window from (left,
// top) on, in palette.
PixelBuffer MapEditorWindow(const Document& doc, const AtariMap& map, int left, int top,
                            const Palette& palette = BuiltInPalette()) {
  PixelBuffer canvas(8 * kAtariWindowColumns, 8 * kAtariWindowRows);
  MapPaintOptions options;
  options.zoom = 1;
  options.palette = &palette;
  PaintAtariMap(AtariWindowOf(map, left, top), doc, options, canvas);
  return canvas;
}

TEST_F(EmulatorTest, TheAtariShowsAMapAsTheMapEditorPaintsIt) {
  struct Case {
    std::string label;
    int width, height, column, row;  // the map's size and where the window starts
  };
  const Case cases[] = {
      {"map", 64, 40, 0, 0},
      {"map-started-inside", 300, 30, 217, 5},
      {"map-past-the-edges", 64, 40, 50, 30},
      {"map-smaller-than-the-window", 30, 10, 0, 0},
      {"map-short-and-wide-at-its-right-end", 200, 2, 160, 0},
  };
  const Document doc = MapDocument();
  for (const Case& c : cases) {
    const AtariMap map = MixedMap(c.width, c.height);
    const Result<std::vector<uint8_t>> xex = BuildMapExecutable(doc, map, c.column, c.row);
    ASSERT_TRUE(xex.Ok()) << xex.WhyNot();
    const int left = std::clamp(c.column, 0, std::max(0, c.width - 40));
    const int top = std::clamp(c.row, 0, std::max(0, c.height - 24));
    ExpectShown(*xex, MapEditorWindow(doc, map, left, top), 1, {}, c.label);
  }
}

// In the emulator's own PAL and NTSC colours, and with the palette file and
// system that Run on Atari gives it for each palette of the Palette menu and
// a loaded one, the map editor paints the very RGB of the Atari's screen.
TEST_F(EmulatorTest, TheAtariShowsAMapInTheColoursTheMapEditorPaints) {
  Palette unusual;
  for (int i = 0; i < kPaletteColors; ++i) unusual.colors[i] = MakePixel(255 - 2 * i, (29 * i) & 0xFF, 2 * i);
  struct Case {
    const char* label;
    const Palette& palette;
    bool ntsc;
    bool ownPalette;  // the emulator's default, with no file
  };
  const Case cases[] = {
      {"map-pal", PalPalette(), false, true},          {"map-ntsc", NtscPalette(), true, true},
      {"map-pal-run", PalPalette(), false, false},     {"map-ntsc-run", NtscPalette(), true, false},
      {"map-built-in-run", BuiltInPalette(), false, false},
      {"map-pal-file", unusual, false, false},         {"map-ntsc-file", unusual, true, false},
  };
  const Document doc = MapDocument();
  const AtariMap map = MixedMap(64, 40);
  const Result<std::vector<uint8_t>> xex = BuildMapExecutable(doc, map);
  ASSERT_TRUE(xex.Ok()) << xex.WhyNot();
  for (const Case& c : cases) {
    std::vector<std::string> extra{c.ntsc ? "-ntsc" : "-pal"};
    if (!c.ownPalette) {
      const std::string file = dir_.File(std::string(c.label) + ".act");
      WriteBytes(file, EncodePaletteFile(c.palette));
      extra = PaletteArguments(file, c.ntsc);
    }
    ExpectShown(*xex, MapEditorWindow(doc, map, 0, 0, c.palette), 1, extra, c.label, true);
  }
}

// Between two lines of text there is time to change CHBASE and three
// colours: enough for multicolour rows whose colours all differ from row to
// row when the top pixels of their characters use only COLBK and COLPF0.
TEST_F(EmulatorTest, RowsOfAllNewColoursShowWhenTheirTopPixelsUseFewOfThem) {
  Document doc = MapDocument();
  for (int font = 1; font <= 3; ++font)
    for (Glyph& glyph : doc.FontBank[font]) glyph.rows[0] &= 0x55;
  AtariMap map = MixedMap(50, 30);
  for (MapRow& row : map.rows) {
    row.mode = RowMode::Multicolor;
    row.ownColors = true;
  }
  const Result<std::vector<uint8_t>> xex = BuildMapExecutable(doc, map);
  ASSERT_TRUE(xex.Ok()) << xex.WhyNot();
  ExpectShown(*xex, MapEditorWindow(doc, map, 0, 0), 1, {}, "map-all-new-colours");
}

// A map lower than the window: wherever the window is scrolled, the lines
// below the map show code 0 in its first row's mode and font.
TEST_F(EmulatorTest, TheLinesBelowAShortMapStayBlankScrolledToItsRightEnd) {
  const Document doc = MapDocument();
  const AtariMap map = MixedMap(200, 2);
  const Result<std::vector<uint8_t>> xex = BuildMapExecutable(doc, map, 100, 0);
  ASSERT_TRUE(xex.Ok()) << xex.WhyNot();
  WritePlayback(dir_.File("short-map-input.txt"), {{100, 1300, -1, kStickRight}});
  ExpectShown(*xex, MapEditorWindow(doc, map, 160, 0), 1, {"-playback", dir_.File("short-map-input.txt")},
              "map-short-scrolled-right");
}

// GTIA ignores bit 0 of a colour: a register that differs from the row above
// only there needs no change before the row's first scan line, which leaves
// the time there is to the three that change. Multicolour rows, each with
// COLBK and COLPF2 one off the row above's and COLPF0, COLPF1 and COLPF3 of
// other hues, show whole.
TEST_F(EmulatorTest, RowsShowWholeWhereColoursDifferFromTheRowAboveOnlyInBit0) {
  const Document doc = MapDocument();
  AtariMap map = MixedMap(40, 24);
  for (int r = 0; r < map.height; ++r) {
    MapRow& row = map.rows[r];
    row.mode = RowMode::Multicolor;
    row.ownColors = true;
    const bool odd = r % 2;
    row.registers[kColbk] = uint8_t(0x34 | odd);
    row.registers[kColpf2] = uint8_t(0x78 | odd);
    row.registers[kColpf0] = odd ? 0xC4 : 0x96;
    row.registers[kColpf1] = odd ? 0xEC : 0x2A;
    row.registers[kColpf3] = odd ? 0xB8 : 0x56;
  }
  const Result<std::vector<uint8_t>> xex = BuildMapExecutable(doc, map);
  ASSERT_TRUE(xex.Ok()) << xex.WhyNot();
  ExpectShown(*xex, MapEditorWindow(doc, map, 0, 0), 1, {}, "map-colours-one-off");
}

TEST_F(EmulatorTest, ArrowKeysAndJoystickScrollAMapToItsEdges) {
  // From the top-left corner: up and left go nowhere, the joystick held
  // right and then down runs past the right and bottom edges, three pushes
  // up and an up arrow come back four rows, one push left a column.
  const std::vector<InputEvent> scroll = {{100, 3, -1, kStickUp & kStickLeft},
                                          {150, 400, -1, kStickRight},
                                          {600, 300, -1, kStickDown},
                                          {950, 3, -1, kStickUp},
                                          {1000, 3, -1, kStickUp},
                                          {1050, 3, -1, kStickUp},
                                          {1100, 3, kKeyUp, 0xFF},
                                          {1150, 3, -1, kStickLeft}};
  const Document doc = MapDocument();
  const AtariMap map = MixedMap(70, 35);
  const Result<std::vector<uint8_t>> xex = BuildMapExecutable(doc, map);
  ASSERT_TRUE(xex.Ok()) << xex.WhyNot();
  WritePlayback(dir_.File("map-input.txt"), scroll);
  ExpectShown(*xex, MapEditorWindow(doc, map, 29, 7), 1, {"-playback", dir_.File("map-input.txt")},
              "map-scrolled");
}

// Atari BASIC ENTERs a BASIC listing with ATASCII line ends from a host
// folder (H:) and READs back count values into a file there, whose bytes this
// returns. The keyboard types the ENTER, then one line that READs every value
// and writes it to H:. (The emulator's -run of a listed program loads nothing
// under the AltirraOS the test runs, so the keyboard does the typing.)
std::vector<uint8_t> EnteredAndReadBack(const std::string& emulator, const std::string& display,
                                        const TempDir& dir, const std::vector<uint8_t>& listing,
                                        std::size_t count, const std::string& label) {
  const fs::path host = dir.Path() / "host";
  fs::create_directories(host);
  std::ofstream(host / "MAP.LST", std::ios::binary)
      .write(reinterpret_cast<const char*>(listing.data()), std::streamsize(listing.size()));
  WriteTyping(dir.File("typing.txt"),
              {{300, "ENTER \"H:MAP.LST\"\n"},
               {900, "OPEN #1,8,0,\"H:OUT.DAT\":FOR I=1 TO " + std::to_string(count) +
                         ":READ A:PUT #1,A:NEXT I:CLOSE #1\n"}},
              5400);
  const std::string log = dir.File(label + ".log");
  Child basic({emulator, "-config", dir.File("atari800.cfg"), "-xl", "-xl-rev", "altirra", "-basic",
               "-basic-rev", "altirra", "-nosound", "-H1", host.string(), "-hreadwrite", "-playback",
               dir.File("typing.txt")},
              {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}, log);
  EXPECT_TRUE(basic.Started());
  const fs::path out = host / "OUT.DAT";
  std::vector<uint8_t> read;
  const auto deadline = std::chrono::steady_clock::now() + 150s;
  while (read.size() < count && std::chrono::steady_clock::now() < deadline && basic.Running()) {
    std::this_thread::sleep_for(500ms);
    if (fs::exists(out)) read = ReadBytes(out.string());
  }
  if (read.size() != count) {
    ADD_FAILURE() << label << ": " << read.size() << " of " << count << " bytes read back\nemulator:\n"
                  << ReadText(log).substr(0, 2000);
    fs::copy_file(dir.File("Xvfb_screen0"), fs::path(GLYPH_TEST_OUTPUT) / ("emulator-" + label + ".xwd"),
                  fs::copy_options::overwrite_existing);
  }
  return read;
}

const MapFormat& BasicMapFormat() {
  const auto formats = MapFormats();
  return *std::find_if(formats.begin(), formats.end(),
                       [](const MapFormat& f) { return std::string(f.cliName) == "basic"; });
}

TEST_F(EmulatorTest, AtariBasicEntersTheMapExportAndReadsBackItsBytes) {
  const Document doc = TestDocument();
  const uint8_t blank = DefaultBlankCode(doc.FontBank[1]).code;
  const std::vector<uint8_t> text =
      BuildMapFile(doc.ViewMap, BasicMapFormat(), blank, {kMapFirstLine, LineEnd::Atascii});
  const std::array<uint8_t, kAtariMapBytes> expected = MapBytes(doc.ViewMap, blank);
  EXPECT_EQ(EnteredAndReadBack(emulator_, display_, dir_, text, expected.size(), "basic"),
            std::vector<uint8_t>(expected.begin(), expected.end()));
}

// A map of the map editor: its cells and, numbered after them, its row table
// ENTER together and READ back as their raw exports.
TEST_F(EmulatorTest, AtariBasicEntersAMapsCellsAndRowTable) {
  const Document doc = MapDocument();
  const AtariMap map = MixedMap(24, 6);
  const auto exported = [&](MapExportPart part, const MapFormat& format, int firstLine) {
    const Result<std::vector<uint8_t>> bytes =
        ExportAtariMap(map, doc.colors, part, format, {firstLine, LineEnd::Atascii});
    EXPECT_TRUE(bytes.Ok()) << bytes.WhyNot();
    return bytes.Ok() ? *bytes : std::vector<uint8_t>();
  };
  const MapFormat& raw = MapFormats()[0];
  std::vector<uint8_t> listing = exported(MapExportPart::Cells, BasicMapFormat(), kMapFirstLine);
  const std::vector<uint8_t> rows = exported(MapExportPart::Rows, BasicMapFormat(), 25000);
  listing.insert(listing.end(), rows.begin(), rows.end());
  std::vector<uint8_t> expected = exported(MapExportPart::Cells, raw, 0);
  const std::vector<uint8_t> rawRows = exported(MapExportPart::Rows, raw, 0);
  expected.insert(expected.end(), rawRows.begin(), rawRows.end());
  EXPECT_EQ(EnteredAndReadBack(emulator_, display_, dir_, listing, expected.size(), "basic-map"), expected);
}

// An executable of the unpacker and one packed stream, run on load.
std::vector<uint8_t> UnpackerExecutable(const UnpackerProgram& unpacker, const std::vector<uint8_t>& packed) {
  std::vector<uint8_t> xex = {0xFF, 0xFF};
  auto segment = [&](uint16_t at, const std::vector<uint8_t>& bytes) {
    const uint16_t last = uint16_t(at + bytes.size() - 1);
    xex.insert(xex.end(), {uint8_t(at & 0xFF), uint8_t(at >> 8), uint8_t(last & 0xFF), uint8_t(last >> 8)});
    xex.insert(xex.end(), bytes.begin(), bytes.end());
  };
  segment(kUnpackerAddress, unpacker.code);
  segment(kPackedAddress, packed);
  segment(0x2E0, {uint8_t(kUnpackerAddress & 0xFF), uint8_t(kUnpackerAddress >> 8)});  // RUNAD
  return xex;
}

// A level's cells: blank sky, rows of ground, platforms, a few stars.
AtariMap LevelMap(int width, int height) {
  AtariMap map = AtariMap::Blank(width, height);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) {
      uint8_t& cell = map.cells[std::size_t(r * width + c)];
      if (r % 12 >= 10) cell = uint8_t(0x40 + c % 4 + (r % 12 - 10) * 4);
      else if (r % 12 == 6 && (c / 5) % 3 == 1) cell = uint8_t(0x50 + c % 5);
      else if ((r * 7 + c * 13) % 61 == 0) cell = 0x21;
    }
  return map;
}

// The monitor stops the Atari where the unpacker waits when it is done and
// lists what it unpacked: the bytes the compressor was given.
TEST_F(EmulatorTest, TheAtariUnpacksTheZx0ExportsOfAFontAndAMap) {
  const Document doc = Document::StartUp();
  std::vector<uint8_t> font;
  for (const Glyph& g : doc.FontBank[1]) font.insert(font.end(), g.rows.begin(), g.rows.end());
  const Result<std::vector<uint8_t>> cells =
      ExportAtariMap(LevelMap(40, 48), doc.colors, MapExportPart::Cells, MapFormats()[0]);
  ASSERT_TRUE(cells.Ok()) << cells.WhyNot();
  const UnpackerProgram unpacker = Zx0Unpacker();
  for (const auto& [label, bytes] : {std::pair{std::string("zx0-font"), font}, std::pair{std::string("zx0-map"), *cells}}) {
    SCOPED_TRACE(label);
    const std::vector<uint8_t> packed = CompressZx0(bytes);
    ASSERT_LT(packed.size(), bytes.size());
    std::ostringstream commands;
    commands << "M " << std::hex << kUnpackedAddress << "\n";
    for (std::size_t shown = 256; shown < bytes.size(); shown += 256) commands << "M\n";
    const std::string log = MonitorAt(label, UnpackerExecutable(unpacker, packed), unpacker.done, commands.str());
    ASSERT_FALSE(log.empty());
    std::vector<uint8_t> unpacked;
    ASSERT_TRUE(ParseMonitor(log).Bytes(kUnpackedAddress, bytes.size(), unpacked)) << log.substr(0, 3000);
    EXPECT_EQ(unpacked, bytes);
  }
}

}  // namespace
