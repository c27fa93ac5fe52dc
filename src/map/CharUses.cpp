/*
 * Answers where a font's characters are used, walking maps, then view map, then sets. NthUse
 * counts n down at each match and returns the cell where it reaches zero, while WhereEachUsed
 * makes a single pass that gathers the places for every code at once. Both skip map rows of
 * another font, ignore bit 7 of map cells, and stop after the maps when the font is not viewFont.
 * DescribeWhere turns one gathered entry into a line of text.
 */
#include "map/CharUses.h"

namespace {

// "0-3, 7, 9-12", runs of consecutive numbers, at most kMostRuns of them.
std::string Runs(const std::vector<int>& numbers) {
  constexpr int kMostRuns = 6;
  std::string text;
  int runs = 0;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t end = i;
    while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1) ++end;
    // The seventh run ends the text with "..."; numbers must be ascending for neighbours to join,
    // so 0, 1, 2, 5 gives "0-2, 5".
    if (runs++ == kMostRuns) return text + ", ...";
    if (!text.empty()) text += ", ";
    text += std::to_string(numbers[i]);
    if (end > i) text += "-" + std::to_string(numbers[end]);
    i = end + 1;
  }
  return text;
}

}  // namespace

std::optional<CharUse> NthUse(const Document& doc, std::span<const AtariMap* const> maps, int viewFont,
                              int font, int code, long n) {
  // With code known to be a character code, view map and set entries that are none can never match
  // below, so they need no check of their own.
  if (!IsCharCode(code) || n < 0) return std::nullopt;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const AtariMap& map = *maps[i];
    for (int r = 0; r < map.height; ++r) {
      if (map.rows[std::size_t(r)].font != font) continue;
      const uint8_t* cells = map.cells.data() + std::size_t(r) * std::size_t(map.width);
      // n-- runs only when the code matches, so n = 2 passes two matches and returns the third.
      for (int c = 0; c < map.width; ++c)
        if ((cells[c] & 0x7F) == code && n-- == 0) return CharUse{CharUse::Place::Map, int(i), c, r};
    }
  }
  if (font != viewFont) return std::nullopt;
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapColumns; ++c)
      if (doc.ViewMap[std::size_t(c)][std::size_t(r)] == code && n-- == 0)
        return CharUse{CharUse::Place::ViewMap, 0, c, r};
  for (int set = 1; set <= kSetCount; ++set)
    for (int cell = 0; cell < kSetCells; ++cell)
      if (doc.SetTable[std::size_t(set)][std::size_t(cell)] == code && n-- == 0)
        return CharUse{CharUse::Place::Set, set, cell, 0};
  return std::nullopt;
}

std::array<WhereUsed, kCharCount> WhereEachUsed(const Document& doc, std::span<const AtariMap* const> maps,
                                                int viewFont, int font) {
  std::array<WhereUsed, kCharCount> where;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const AtariMap& map = *maps[i];
    for (int r = 0; r < map.height; ++r) {
      if (map.rows[std::size_t(r)].font != font) continue;
      // One flag per code, so a row is listed once however many of its cells hold the character.
      std::array<bool, kCharCount> seen{};
      const uint8_t* cells = map.cells.data() + std::size_t(r) * std::size_t(map.width);
      for (int c = 0; c < map.width; ++c) seen[cells[c] & 0x7F] = true;
      for (int code = 0; code < kCharCount; ++code) {
        if (!seen[std::size_t(code)]) continue;
        auto& rows = where[std::size_t(code)].mapRows;
        // Maps come in ascending order, so looking at the last entry is enough to tell whether
        // this map already has one.
        if (rows.empty() || rows.back().first != int(i)) rows.emplace_back(int(i), std::vector<int>{});
        rows.back().second.push_back(r);
      }
    }
  }
  if (font != viewFont) return where;
  for (const auto& column : doc.ViewMap)
    for (int32_t code : column)
      if (IsCharCode(code)) where[std::size_t(code)].viewMap = true;
  // A set that holds the code in several cells is listed once: sets are visited in order, so a
  // repeat can only be the last one added.
  for (int set = 1; set <= kSetCount; ++set)
    for (int32_t code : doc.SetTable[std::size_t(set)])
      if (IsCharCode(code) && (where[std::size_t(code)].sets.empty() || where[std::size_t(code)].sets.back() != set))
        where[std::size_t(code)].sets.push_back(set);
  return where;
}

std::string DescribeWhere(const WhereUsed& where, std::span<const std::string> names) {
  std::string text;
  const auto part = [&](const std::string& s) { text += (text.empty() ? "" : "; ") + s; };
  for (const auto& [map, rows] : where.mapRows) {
    // A map index beyond names gets a number counted from 1: index 2 becomes "Map 3".
    const std::string name = map < int(names.size()) ? names[std::size_t(map)] : "Map " + std::to_string(map + 1);
    part(name + (rows.size() == 1 ? ": row " : ": rows ") + Runs(rows));
  }
  if (where.viewMap) part("view map");
  if (!where.sets.empty()) part((where.sets.size() == 1 ? "set " : "sets ") + Runs(where.sets));
  return text;
}
