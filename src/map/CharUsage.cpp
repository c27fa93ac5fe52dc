/*
 * Counts how often each code of each font is shown, and finds glyphs that repeat within a font.
 * Map rows name their own font, while the view map and the sets count towards viewFont. Fonts and
 * codes out of range are passed over.
 */
#include "map/CharUsage.h"

#include <unordered_map>

UsageTable CountUsage(const Document& doc, std::span<const AtariMap* const> maps, int viewFont) {
  UsageTable table{};
  for (const AtariMap* map : maps) {
    for (int r = 0; r < map->height; ++r) {
      const int font = map->rows[std::size_t(r)].font;
      if (!IsFontNumber(font)) continue;
      // Counted by byte first: a row is at most 1024 cells, 256 counters.
      std::array<int, 256> bytes{};
      const uint8_t* cells = map->cells.data() + std::size_t(r) * std::size_t(map->width);
      for (int c = 0; c < map->width; ++c) ++bytes[cells[c]];
      FontUsage& usage = table[std::size_t(font)];
      for (int b = 0; b < 256; ++b) {
        if (bytes[std::size_t(b)] == 0) continue;
        // Both bytes of a code share one counter: 0x05 three times and 0x85 twice give count 5,
        // inverse 2.
        CharCount& count = usage.chars[std::size_t(b & 0x7F)];
        count.count += bytes[std::size_t(b)];
        if (b & 0x80) count.inverse += bytes[std::size_t(b)];
        usage.used = true;
      }
    }
  }
  if (IsFontNumber(viewFont)) {
    FontUsage& usage = table[std::size_t(viewFont)];
    const auto use = [&](int32_t code) {
      if (!IsCharCode(code)) return;
      ++usage.chars[std::size_t(code)].count;
      usage.used = true;
    };
    for (const auto& column : doc.ViewMap)
      for (int32_t code : column) use(code);
    for (int set = 1; set <= kSetCount; ++set)
      for (int32_t code : doc.SetTable[std::size_t(set)]) use(code);
  }
  return table;
}

std::array<int, kCharCount> DuplicatesOf(const Font& font) {
  std::array<int, kCharCount> lower;
  std::unordered_map<uint64_t, int> first;
  for (int c = 0; c < kCharCount; ++c) {
    // An existing entry is left alone by emplace, so the lowest code stays: if just 3, 7 and 9 are
    // alike, they give -1, 3 and 3.
    const auto [at, added] = first.emplace(font[std::size_t(c)].Bits(), c);
    lower[std::size_t(c)] = added ? -1 : at->second;
  }
  return lower;
}
