#include "emulator/PaletteMeasure.h"

#include <cstdio>
#include <fstream>
#include <thread>

#include "atari/AtariExecutable.h"

using namespace std::chrono_literals;

namespace {

constexpr uint16_t kBandAddress = 0x3000;
constexpr int kAroundBand = 0x0E;

// Where the band lies on the screen: its first line and a column of it.
struct Band {
  bool found = false;
  int x = 0, y = 0;
};

// The 128 lines of the band, each one colour over 32 pixels, between lines of
// the colour the band shows at its eighth line ($0E), two above and two below.
bool BandAt(const Screen& s, int x, int y) {
  const uint32_t around = s.At(x, y - 1);
  if (s.At(x, y - 2) != around || s.At(x, y) == around || s.At(x, y + 7) != around ||
      s.At(x, y + kPaletteColors) != around || s.At(x, y + kPaletteColors + 1) != around)
    return false;
  for (int line = y - 2; line < y + kPaletteColors + 2; ++line)
    for (int dx = 1; dx < 32; ++dx)
      if (s.At(x + dx, line) != s.At(x, line)) return false;
  return true;
}

Band FindBand(const Screen& s) {
  for (int x = 0; x + 32 <= s.width; x += 4)
    for (int y = 2; y + kPaletteColors + 2 <= s.height; ++y)
      if (BandAt(s, x, y)) return {true, x, y};
  return {};
}

}  // namespace

std::vector<uint8_t> ColourBandExecutable() {
  // clang-format off
  const std::vector<uint8_t> program = {
      0x78,                    //        SEI            no interrupt may delay a line
      0xA9, 0x00,              //        LDA #0
      0x8D, 0x00, 0xD4,        //        STA DMACTL     no playfield: COLBK fills the lines
      0x8D, 0x2F, 0x02,        //        STA SDMCTL
      0xAD, 0x0B, 0xD4,        // frame: LDA VCOUNT
      0xC9, 0x10,              //        CMP #16        scan line 32
      0xD0, 0xF9,              //        BNE frame
      0xA2, 0x00,              //        LDX #0
      0x8A,                    // line:  TXA
      0x0A,                    //        ASL A          colour number 2X
      0x8D, 0x0A, 0xD4,        //        STA WSYNC
      0x8D, 0x1A, 0xD0,        //        STA COLBK
      0xE8,                    //        INX
      0x10, 0xF5,              //        BPL line       128 lines
      0xA9, kAroundBand,       //        LDA #$0E
      0x8D, 0x0A, 0xD4,        //        STA WSYNC
      0x8D, 0x1A, 0xD0,        //        STA COLBK      until line 32 of the next frame
      0x4C, 0x09, 0x30,        //        JMP frame
  };
  // clang-format on
  std::vector<uint8_t> out = {0xFF, 0xFF};
  PutLoadSegment(out, kBandAddress, program);
  PutRunAddress(out, kBandAddress);
  return out;
}

Result<Palette> MeasurePalette(const std::string& emulator, const XServer& server, const std::string& folder,
                               const std::vector<std::string>& extra, const std::string& label) {
  const std::string program = folder + "/" + label + ".xex";
  const std::vector<uint8_t> xex = ColourBandExecutable();
  std::ofstream(program, std::ios::binary)
      .write(reinterpret_cast<const char*>(xex.data()), std::streamsize(xex.size()));
  std::vector<std::string> args = {emulator, "-config", folder + "/atari800.cfg", "-xl", "-xl-rev", "altirra",
                                   "-nobasic", "-nosound"};
  args.insert(args.end(), extra.begin(), extra.end());
  args.insert(args.end(), {"-run", program});
  const std::string log = folder + "/" + label + ".log";
  Child run(args, server.Environment(), log);
  if (!run.Started()) return Fail("atari800 did not start");
  // The band read twice alike, half a second apart, is the settled screen.
  Palette last;
  bool seen = false;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < deadline && run.Running()) {
    std::this_thread::sleep_for(500ms);
    Screen screen;
    if (!ReadScreen(server.ScreenFile(), screen)) continue;
    const Band band = FindBand(screen);
    if (!band.found) {
      seen = false;
      continue;
    }
    Palette now;
    for (int i = 0; i < kPaletteColors; ++i) {
      const uint32_t rgb = screen.At(band.x, band.y + i);
      now.colors[i] = MakePixel(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
    }
    if (seen && now == last) return now;
    last = now;
    seen = true;
  }
  return Fail("the colour band did not show on the emulator's screen (" + label + "):\n" +
              ReadText(log).substr(0, 2000));
}

std::string PaletteRows(const Palette& palette) {
  std::string text;
  for (int hue = 0; hue < 16; ++hue) {
    text += "   ";
    for (int lum = 0; lum < 8; ++lum) {
      char entry[16];
      std::snprintf(entry, sizeof entry, " 0x%06X,", unsigned(palette.colors[8 * hue + lum] & 0xFFFFFF));
      text += entry;
    }
    text += "\n";
  }
  return text;
}
