// Prints the emulator's default PAL and NTSC palettes as measured from its
// screen, in the form of the tables of src/color/MeasuredPalettes.cpp.
//   measure_palette [ATARI800]
#include <cstdio>
#include <iostream>

#include "emulator/PaletteMeasure.h"
#include "support/TempDir.h"

int main(int argc, char** argv) {
  const std::string emulator = argc > 1 ? argv[1] : FindEmulator(GLYPH_ATARI800_ROOT);
  const std::string xvfb = FindOnPath("Xvfb");
  if (emulator.empty() || xvfb.empty()) {
    std::cerr << "measure_palette: needs atari800 (scripts/fetch-atari800.sh) and Xvfb\n";
    return 1;
  }
  TempDir dir;
  const XServer server(xvfb, dir.Path().string());
  if (server.Display().empty()) {
    std::cerr << "measure_palette: " << server.Why() << "\n";
    return 1;
  }
  for (const char* system : {"pal", "ntsc"}) {
    const Result<Palette> palette = MeasurePalette(emulator, server, dir.Path().string(), {std::string("-") + system}, system);
    if (!palette.Ok()) {
      std::cerr << "measure_palette: " << palette.WhyNot() << "\n";
      return 1;
    }
    std::cout << "// " << system << ": hues 0..15, luminances 0, 2, ..., 14\n" << PaletteRows(*palette);
  }
  return 0;
}
