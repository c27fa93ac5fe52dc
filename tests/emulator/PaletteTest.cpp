// The emulator's colours: the PAL and NTSC tables the editor keeps are what
// the emulator shows by default, and a palette file the editor writes is what
// the emulator shows when given it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "color/PaletteFile.h"
#include "emulator/EmulatorKit.h"
#include "emulator/PaletteMeasure.h"
#include "support/TempDir.h"

namespace {

// Where two palettes differ: the count and the worst channel's difference.
std::string Difference(const Palette& seen, const Palette& kept) {
  int differing = 0, worst = 0;
  for (int i = 0; i < kPaletteColors; ++i) {
    const Pixel a = seen.colors[i], b = kept.colors[i];
    if (a == b) continue;
    ++differing;
    worst = std::max({worst, std::abs(PixelRed(a) - PixelRed(b)), std::abs(PixelGreen(a) - PixelGreen(b)),
                      std::abs(PixelBlue(a) - PixelBlue(b))});
  }
  return std::to_string(differing) + " colours differ, by up to " + std::to_string(worst) +
         " in a channel; measured now:\n" + PaletteRows(seen);
}

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const EmulatorTools tools = FindEmulatorTools();
    if (!tools.missing.empty()) GTEST_SKIP() << tools.missing;
    emulator_ = tools.emulator;
    server_ = std::make_unique<XServer>(tools.xvfb, dir_.Path().string());
    ASSERT_FALSE(server_->Display().empty()) << server_->Why();
  }

  Result<Palette> Measure(const std::vector<std::string>& extra, const std::string& label) {
    return MeasurePalette(emulator_, *server_, dir_.Path().string(), extra, label);
  }

  TempDir dir_;
  std::string emulator_;
  std::unique_ptr<XServer> server_;
};

TEST_F(PaletteTest, TheKeptTablesAreWhatTheEmulatorShows) {
  struct Case {
    const char* system;
    const Palette& kept;
  };
  for (const Case& c : {Case{"-pal", PalPalette()}, Case{"-ntsc", NtscPalette()}}) {
    SCOPED_TRACE(c.system);
    const Result<Palette> seen = Measure({c.system}, c.system + 1);
    ASSERT_TRUE(seen.Ok()) << seen.WhyNot();
    EXPECT_TRUE(*seen == c.kept) << Difference(*seen, c.kept);
  }
}

// Colours unlike any table's, all different: a red ramp up, a green ramp
// down, blue scattered.
Palette Unusual() {
  Palette p;
  for (int i = 0; i < kPaletteColors; ++i) p.colors[i] = MakePixel(2 * i + 1, 254 - 2 * i, (37 * i) & 0xFF);
  return p;
}

TEST_F(PaletteTest, TheEmulatorShowsAWrittenPaletteFileAsItIs) {
  struct Case {
    const char* system;
    const char* option;
    const Palette& palette;
  };
  const Palette unusual = Unusual();
  for (const Case& c : {Case{"-pal", "-palettep", unusual}, Case{"-ntsc", "-paletten", unusual},
                        Case{"-ntsc", "-paletten", PalPalette()}, Case{"-pal", "-palettep", NtscPalette()}}) {
    const std::string label = std::string(c.system + 1) + "-file-" + std::to_string(&c.palette == &unusual);
    SCOPED_TRACE(label);
    const std::string file = dir_.File(label + ".act");
    WriteBytes(file, EncodePaletteFile(c.palette));
    const Result<Palette> seen = Measure({c.system, c.option, file}, label);
    ASSERT_TRUE(seen.Ok()) << seen.WhyNot();
    EXPECT_TRUE(*seen == c.palette) << Difference(*seen, c.palette);
  }
}

}  // namespace
