/*
 * Merges duplicate glyphs of one font, or moves its used characters together, without changing
 * what the maps show. Both build a table from old code to new out of the usage counts, change the
 * glyphs in the font bank and hand the table to RemapReferences. Glyphs and references must change
 * by the same table, as a cell left out could show another character.
 */
#include "map/CharMerge.h"

#include <vector>

#include "map/CharUsage.h"

namespace {

std::span<const AtariMap* const> Readable(std::span<AtariMap* const> maps) {
  return {const_cast<const AtariMap* const*>(maps.data()), maps.size()};
}

}  // namespace

void RemapReferences(Document& doc, std::span<AtariMap* const> maps, int font, int viewFont,
                     const CodeMap& to) {
  std::array<uint8_t, 256> byte;
  // Byte 0x85 with to[5] == 2 becomes 0x82; a table of all 256 bytes leaves one lookup a cell.
  for (int b = 0; b < 256; ++b) byte[std::size_t(b)] = uint8_t((b & 0x80) | to[std::size_t(b & 0x7F)]);
  for (AtariMap* map : maps)
    for (int r = 0; r < map->height; ++r) {
      if (map->rows[std::size_t(r)].font != font) continue;
      uint8_t* cells = map->cells.data() + std::size_t(r) * std::size_t(map->width);
      for (int c = 0; c < map->width; ++c) cells[c] = byte[cells[c]];
    }
  // The view map and the sets hold codes of viewFont, so a change to another font must not touch
  // them.
  if (font != viewFont) return;
  const auto remap = [&](int32_t& code) {
    if (IsCharCode(code)) code = to[std::size_t(code)];
  };
  for (auto& column : doc.ViewMap)
    for (int32_t& code : column) remap(code);
  for (int set = 1; set <= kSetCount; ++set)
    for (int32_t& code : doc.SetTable[std::size_t(set)]) remap(code);
}

int MergeDuplicates(Document& doc, std::span<AtariMap* const> maps, int font, int viewFont) {
  if (!IsFontNumber(font)) return 0;
  Font& glyphs = doc.FontBank[std::size_t(font)];
  const std::array<int, kCharCount> twin = DuplicatesOf(glyphs);
  const FontUsage usage = CountUsage(doc, Readable(maps), viewFont)[std::size_t(font)];
  // The cleared twins are empty glyphs too: the empty glyphs go to the
  // lowest code that is empty once the twins are cleared, so that a second
  // merge finds nothing more to do.
  int lowestEmpty = -1;
  for (int c = 0; c < kCharCount && lowestEmpty < 0; ++c)
    if (glyphs[std::size_t(c)].Bits() == 0 || twin[std::size_t(c)] >= 0) lowestEmpty = c;
  CodeMap to;
  int freed = 0;
  bool any = false;
  for (int c = 0; c < kCharCount; ++c) {
    int lower = twin[std::size_t(c)];
    // With 3 and 7 alike, 20 blank and no blank below 7, 7 goes to 3 and 20 to the cleared 7. Each
    // cell is looked up once, so 20 does not travel on to 3.
    if (glyphs[std::size_t(c)].Bits() == 0 && lowestEmpty < c) lower = lowestEmpty;
    to[std::size_t(c)] = uint8_t(lower < 0 ? c : lower);
    if (lower < 0) continue;
    const bool drawn = glyphs[std::size_t(c)].Bits() != 0;
    if (drawn || usage.chars[std::size_t(c)].count > 0) ++freed;
    any = any || usage.chars[std::size_t(c)].count > 0;
    glyphs[std::size_t(c)] = Glyph{};
  }
  if (any) RemapReferences(doc, maps, font, viewFont, to);
  return freed;
}

int CompactFont(Document& doc, std::span<AtariMap* const> maps, int font, int viewFont, int keepFirst,
                int keepLast) {
  if (!IsFontNumber(font)) return 0;
  const FontUsage usage = CountUsage(doc, Readable(maps), viewFont)[std::size_t(font)];
  const auto kept = [&](int c) { return c == 0 || (c >= keepFirst && c <= keepLast); };
  // The codes that move, used ones first, each group in its order, fill the
  // codes that do not stay, lowest first.
  std::vector<int> moving, places;
  // Both lists hold the same codes in different orders, so the table is a permutation and no glyph
  // is lost. With only 0 kept and 5 and 9 used, these go to 1 and 2, and unused 1 goes to 3.
  for (int pass = 0; pass < 2; ++pass)
    for (int c = 0; c < kCharCount; ++c)
      if (!kept(c) && (usage.chars[std::size_t(c)].count > 0) == (pass == 0)) moving.push_back(c);
  for (int c = 0; c < kCharCount; ++c)
    if (!kept(c)) places.push_back(c);
  CodeMap to;
  for (int c = 0; c < kCharCount; ++c) to[std::size_t(c)] = uint8_t(c);
  int moved = 0;
  for (std::size_t i = 0; i < moving.size(); ++i) {
    to[std::size_t(moving[i])] = uint8_t(places[i]);
    moved += moving[i] != places[i];
  }
  if (moved == 0) return 0;
  Font& glyphs = doc.FontBank[std::size_t(font)];
  // Glyphs are read from a copy, since a destination may hold one that has not moved yet.
  const Font before = glyphs;
  for (int c = 0; c < kCharCount; ++c) glyphs[to[std::size_t(c)]] = before[std::size_t(c)];
  RemapReferences(doc, maps, font, viewFont, to);
  return moved;
}
