#pragma once
// A palette chosen by name: one the program knows ("built-in", "pal",
// "ntsc"), else the path of a palette file.
#include <string>

#include "color/Palette.h"
#include "document/Result.h"

// The known palette of that name, else the file's palette, or why not
// (the file cannot be read, or its length is not a palette file's).
Result<Palette> LoadPalette(const std::string& nameOrPath);

// True for a name of PaletteChoices rather than a file.
bool IsKnownPaletteName(const std::string& name);
