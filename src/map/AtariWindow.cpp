/*
 * Cuts a window of fixed size out of a map, first pulling the requested corner back onto the map.
 */
#include "map/AtariWindow.h"

#include <algorithm>

int AtariWindowLeft(const AtariMap& map, int column) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow;
  // width 100 turns column 70 into 60.
  return std::clamp(column, 0, std::max(0, map.width - kAtariWindowColumns));
}

int AtariWindowTop(const AtariMap& map, int row) {
  return std::clamp(row, 0, std::max(0, map.height - kAtariWindowRows));
}

AtariMap AtariWindowOf(const AtariMap& map, int column, int row) {
  const int left = AtariWindowLeft(map, column), top = AtariWindowTop(map, row);
  AtariMap window = AtariMap::Blank(kAtariWindowColumns, kAtariWindowRows);
  for (int r = 0; r < kAtariWindowRows; ++r) {
    window.rows[r] = map.rows[top + r < map.height ? top + r : 0];
    for (int c = 0; c < kAtariWindowColumns; ++c)
      if (map.Holds(left + c, top + r)) window.At(c, r) = map.At(left + c, top + r);
  }
  return window;
}
