// Prints the emulator's default PAL and NTSC palettes as measured from its
// screen, in the form of the tables of src/color/MeasuredPalettes.cpp.
//   measure_palette [ATARI800]
#include <cstdio>
#include <iostream>

#include "emulator/PaletteMeasure.h"
#include "support/TempDir.h"

int main(int argc, char** argv) {
  EmulatorTools tools = FindEmulatorTools();
  if (argc > 1) tools.emulator = argv[1];
  if (tools.emulator.empty() || tools.xvfb.empty()) {
    std::cerr << "measure_palette: " << tools.missing << "\n";
    return 1;
  }
  TempDir dir;
  const XServer server(tools.xvfb, dir.Path().string());
  if (server.Display().empty()) {
    std::cerr << "measure_palette: " << server.Why() << "\n";
    return 1;
  }
  for (const char* system : {"pal", "ntsc"}) {
    const Result<Palette> palette =
        MeasurePalette(tools.emulator, server, dir.Path().string(), {std::string("-") + system}, system);
    if (!palette.Ok()) {
      std::cerr << "measure_palette: " << palette.WhyNot() << "\n";
      return 1;
    }
    std::cout << "// " << system << ": hues 0..15, luminances 0, 2, ..., 14\n" << PaletteRows(*palette);
  }
  return 0;
}
