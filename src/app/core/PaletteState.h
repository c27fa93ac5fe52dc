#pragma once
// The palette the editor paints the Atari's colours in, and the emulator's
// system that shows them.
#include <string>

#include "color/Palette.h"

struct ChosenPalette {
  // A name of PaletteChoices ("built-in", "pal", "ntsc") or a loaded file's path.
  std::string name = "built-in";
  Palette colors = BuiltInPalette();
  // The emulator runs as an NTSC Atari for the NTSC palette, else as a PAL one.
  bool Ntsc() const { return name == "ntsc"; }
};
