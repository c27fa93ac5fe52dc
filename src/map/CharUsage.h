#pragma once
// How often each character of each font is used: by the cells of every map
// row in that font, and by the view map and the sets, which show the font the
// editor has current. A font has 128 characters; this is the budget.
#include <array>
#include <cstdint>
#include <span>

#include "document/AtariMap.h"
#include "document/Document.h"

struct CharCount {
  int count = 0;    // every use, inverse ones included
  int inverse = 0;  // the uses with bit 7 set (map cells only)
  bool operator==(const CharCount&) const = default;
};

struct FontUsage {
  std::array<CharCount, kCharCount> chars{};
  bool used = false;  // something uses a character of this font
  bool operator==(const FontUsage&) const = default;
};

// Indexed by font, 1..10 (entry 0 stays empty).
using UsageTable = std::array<FontUsage, kFontCount + 1>;

// viewFont is the font the view map and the sets count for (1..10; any other
// number: they count for none).
UsageTable CountUsage(const Document& doc, std::span<const AtariMap* const> maps, int viewFont);

// For each code of the font, the lowest code whose glyph is the same, or -1
// when no lower code has it.
std::array<int, kCharCount> DuplicatesOf(const Font& font);
