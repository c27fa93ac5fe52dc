#pragma once
// A palette: the RGB each of the Atari's 128 colours shows as. The painters
// take one, so the editor can show the colours of the built-in table, of a
// PAL or an NTSC Atari as the emulator shows them, or of a loaded file.
#include <array>
#include <span>

#include "pixels/PixelBuffer.h"

constexpr int kPaletteColors = 128;  // colour numbers 0, 2, ..., 254

struct Palette {
  // colors[N / 2] is colour number N.
  std::array<Pixel, kPaletteColors> colors{};

  // The colour a register's value shows as; an odd number as the even one
  // below it (GTIA ignores bit 0).
  Pixel Of(int number) const { return colors[(number & 0xFF) >> 1]; }
  bool operator==(const Palette&) const = default;
};

// Today's table of the palette picker (AtariPalette.h), the default.
const Palette& BuiltInPalette();
// The emulator's default palettes of a PAL and an NTSC Atari, measured from
// its screen (tests/emulator/MeasurePalette.cpp measures them again).
const Palette& PalPalette();
const Palette& NtscPalette();

// The palettes the program knows by name, the built-in one first: the
// choice's label and its name on the command line.
struct PaletteChoice {
  const char* label;
  const char* cliName;
  const Palette& (*palette)();
};
std::span<const PaletteChoice> PaletteChoices();
