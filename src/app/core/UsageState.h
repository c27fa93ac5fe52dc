#pragma once
// The character budget in the editor: the counts of every font's characters,
// kept while nothing they depend on changes, the strip's shading of the
// unused ones, and the Usage window's state and what it was last told.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "map/CharUsage.h"

// View > "Shade unused characters" and Characters > "Usage...".
constexpr int kShadeUnusedMenuId = 44, kUsageMenuId = 45;

// One line of the Usage window's list: a character of the font it lists.
struct UsageLine {
  int count = 0, inverse = 0;
  int duplicateOf = -1;  // the lowest code with the same glyph, or -1
  std::string where;     // "Level 1: rows 0-3; view map; sets 2, 5"
  bool operator==(const UsageLine&) const = default;
};

struct UsageShown {
  int font = 1;
  std::array<UsageLine, kCharCount> lines{};
  int selected = -1;    // the chosen character, -1: none
  std::string summary;  // "Font 2: 87 of 128 characters used, 3 duplicates"
  std::string step;     // the use last stepped to, or how many there are
  bool canStep = false;
  bool operator==(const UsageShown&) const = default;
};

struct UsageState {
  bool shade = false;  // the strip dims the characters nothing uses
  bool open = false;   // the Usage window
  int font = 0;        // the font it lists; 0: the current font
  int selected = -1;
  long step = -1;      // the use of the selected character last shown
  // The counts of every font, and the ids of the maps they were counted
  // over; none when something they depend on changed since.
  std::optional<UsageTable> counts;
  std::vector<int> countedIds;
  int countedViewFont = 0;
  std::optional<UsageShown> shown;
  bool dirty = false;  // what the window shows may have changed since it was told
};
