#pragma once
// The JSON maps (.atrmap, versions 1.2 and 2.0) of an Atari map maker: a
// grid of screens of ANTIC 4 characters in up to eight fonts, a font per
// character line of each screen and, where a line has a display list
// interrupt, its colours. Read into fonts 1 to 8, the map's default colours
// as the document's, and the whole map as one map, each row with the font
// and colours of its line in the leftmost screen of its band (a line
// without colours of its own keeps the previous line's).
#include <string>
#include <string_view>

#include "files/ForeignScreens.h"

bool LooksLikeAtrMap(std::string_view text);
Result<ImportedWork> ReadAtrMap(std::string_view text, const Document& base, const std::string& mapName);
