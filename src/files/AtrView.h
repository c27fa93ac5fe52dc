#pragma once
// The view files (.atrview) of another Atari font editor: JSON of four
// fonts, colours, one mode and a view with a font per row, in pages. Read,
// the fonts fill fonts 1 to 4, the colours the document's, and the view (or
// each page) becomes a map whose rows show in that mode and their fonts.
// Written, a map becomes its view where it fits: fonts 1 to 4, one mode.
#include <string>
#include <string_view>

#include "files/ForeignScreens.h"

bool LooksLikeAtrView(std::string_view text);
Result<ImportedWork> ReadAtrView(std::string_view text, const Document& base, const std::string& mapName);

struct AtrViewFile {
  std::string json;
  std::vector<std::string> notes;  // what the map held that the file cannot
};
// Fails with the reason where the map does not fit: a row in font 5 to 10,
// or rows of both modes.
Result<AtrViewFile> WriteAtrView(const Document& doc, const AtariMap& map, const std::string& mapName);
