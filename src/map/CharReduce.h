#pragma once
// Reduce to N characters: the most alike characters of a font merged until
// at most N distinct ones are used. The plan is worked out without changing
// anything, so that the editor can show what it costs before it is done.
//
// Likeness is counted in screen pixels at zoom 1, where a hi-res pixel is
// one pixel and a multicolour pixel (a pair of bits) two: a bit that differs
// counts 1 on a hi-res row, a pair that differs counts 2 on a multicolour
// row. Merging b into a changes, on the cells that showed b,
//   uses(b, hi-res) * bitsThatDiffer(a, b) + uses(b, multicolour) * 2 * pairsThatDiffer(a, b)
// pixels. Those are the pixels drawn differently; where two of a row's
// colours are the same, some of them still look the same.
//
// The greedy order: the merge that changes the fewest pixels first (exact
// twins cost nothing, so they go first), into the character whose own merge
// would cost more; on a tie into the lower code. A merged group shows the
// glyph of the character it merged into, and its later merges are costed
// for every cell of the group. Code 0, the Atari's blank, is never merged
// away. Bit 7 of every cell is kept.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "document/AtariMap.h"
#include "document/Document.h"
#include "map/CharMerge.h"

constexpr int kReduceBudgetMin = 1, kReduceBudgetMax = kCharCount;

struct ReducePlan {
  int font = 0;      // the font reduced; 0: none (nothing to do)
  int viewFont = 0;  // the font the view map and the sets show, as for CountUsage
  CodeMap to{};      // where each code goes; to[c] == c where it stays
  // Distinct characters of the font used before and after.
  int usedBefore = 0, usedAfter = 0;
  // Screen pixels drawn differently: over everything, in each map (in the
  // order the maps were given), and in the view map and the sets together.
  int64_t pixelsChanged = 0;
  std::vector<int64_t> mapPixels;
  int64_t viewPixels = 0;
  // Pixels drawn differently in one cell showing code c (bit 7 either way):
  // [0] on a hi-res row, [1] on a multicolour row.
  std::array<std::array<uint8_t, kCharCount>, 2> cellPixels{};

  // The plan rewrites something (it may still change no pixel: twins).
  bool Merges() const { return usedAfter < usedBefore; }
};

// The plan for font across maps, the view map and the sets (when viewFont is
// font, shown in viewMode as the editor shows them), to at most budget
// distinct characters (kReduceBudgetMin..kReduceBudgetMax; callers refuse
// others, here they plan nothing). A budget already met plans nothing.
ReducePlan PlanReduce(const Document& doc, std::span<const AtariMap* const> maps, int font, int viewFont,
                      RowMode viewMode, int budget);

// Screen pixels the plan changes in a map cell on row that held cell when
// the plan was made: 0 where it looks the same (it may still be rewritten,
// to a twin). The editor marks the changed cells with it.
int ReducedCellPixels(const ReducePlan& plan, const MapRow& row, uint8_t cell);

// Carries the plan out on what it was planned for: every reference rewritten
// (RemapReferences) and the glyphs merged away cleared. The number of
// characters freed.
int ApplyReduce(Document& doc, std::span<AtariMap* const> maps, const ReducePlan& plan);
