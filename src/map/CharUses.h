#pragma once
// Where the characters of a font are used: the map rows, the view map and
// the sets, in the order the user steps through them. The view map and the
// sets count for viewFont, as in CountUsage.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/AtariMap.h"
#include "document/Document.h"

struct CharUse {
  enum class Place { Map, ViewMap, Set };
  Place place = Place::Map;
  int map = 0;  // the map's index among maps; for a set, its number
  // The cell: a map's or the view map's column and row; a set's cell is column.
  int column = 0, row = 0;
  bool operator==(const CharUse&) const = default;
};

// The n-th use (from 0) of code of font: the maps in their order, each row
// by row, then the view map row by row, then the sets 1..100 cell by cell.
// None when there are n or fewer.
std::optional<CharUse> NthUse(const Document& doc, std::span<const AtariMap* const> maps, int viewFont,
                              int font, int code, long n);

struct WhereUsed {
  std::vector<std::pair<int, std::vector<int>>> mapRows;  // (map index, its rows), maps in order
  bool viewMap = false;
  std::vector<int> sets;
};

// Where each code of font is used.
std::array<WhereUsed, kCharCount> WhereEachUsed(const Document& doc, std::span<const AtariMap* const> maps,
                                                int viewFont, int font);

// "Level 1: rows 0-3, 7; view map; sets 2, 5": the rows as runs, at most a
// few of them for each place and then "...". names[i] names map i.
std::string DescribeWhere(const WhereUsed& where, std::span<const std::string> names);
