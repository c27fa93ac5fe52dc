/*
 * Builds the built-in palette once, on first use, and lists the palettes known by name.
 */
#include "color/Palette.h"

#include "color/AtariPalette.h"

const Palette& BuiltInPalette() {
  static const Palette palette = [] {
    Palette p;
    // Entry i is even number 2i: entry 67 is 134, hue 8, luminance 6.
    for (int i = 0; i < kPaletteColors; ++i) p.colors[i] = AtariColorOfNumber(2 * i);
    return p;
  }();
  return palette;
}

std::span<const PaletteChoice> PaletteChoices() {
  static const PaletteChoice choices[] = {
      {"Built-in", "built-in", BuiltInPalette},
      {"PAL", "pal", PalPalette},
      {"NTSC", "ntsc", NtscPalette},
  };
  return choices;
}
