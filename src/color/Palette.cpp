#include "color/Palette.h"

#include "color/AtariPalette.h"

const Palette& BuiltInPalette() {
  static const Palette palette = [] {
    Palette p;
    for (int i = 0; i < kPaletteColors; ++i) p.colors[i] = AtariColorOfNumber(2 * i);
    return p;
  }();
  return palette;
}
