#pragma once
// The Palette menu: the RGB the Atari's colours are shown in, by the map
// window, the view editor's "Atari colours", the palette picker and the
// emulator. The choice is remembered between runs.
#include <span>
#include <string>

#include "app/core/Editor.h"
#include "app/core/Menus.h"

constexpr int kBuiltInPaletteMenuId = 48, kPalPaletteMenuId = 49, kNtscPaletteMenuId = 50,
              kLoadPaletteMenuId = 51;

std::span<const MenuItem> PaletteMenu();

// Shows the palette named ("built-in", "pal", "ntsc" or a palette file's
// path) everywhere and remembers it; a file that cannot be read is reported
// and changes nothing. False when it was not taken.
bool ChoosePalette(Editor& ed, const std::string& name);

// The palette chosen in an earlier run; one whose file has gone since leaves
// the built-in one, without a word.
void RestorePalette(Editor& ed);
