/*
 * Plans and carries out a lossy merge of a font's characters down to a budget. PlanReduce counts
 * the uses of each code by row mode in the maps, the view map and the sets, lets MergeMostAlike
 * join groups greedily until the budget is met, then prices the result per cell, per map and in
 * total. ReducedCellPixels reads those prices, and ApplyReduce clears the merged glyphs and
 * rewrites the references. The plan holds codes, not glyphs, so it fits only the document and maps
 * as they were when planned.
 */
#include "map/CharReduce.h"

#include <bit>
#include <tuple>

namespace {

enum { kHiRes = 0, kMulti = 1 };

// Uses of each code of one font, by the mode of the row that shows it.
using ModeUses = std::array<std::array<int64_t, kCharCount>, 2>;

int ModeIndex(RowMode mode) { return mode == RowMode::Multicolor ? kMulti : kHiRes; }

ModeUses CountMapUses(const AtariMap& map, int font) {
  // By byte first, folded once: one increment a cell.
  std::array<std::array<int64_t, 256>, 2> bytes{};
  for (int r = 0; r < map.height; ++r) {
    const MapRow& row = map.rows[std::size_t(r)];
    if (row.font != font) continue;
    std::array<int64_t, 256>& counts = bytes[std::size_t(ModeIndex(row.mode))];
    const uint8_t* cells = map.cells.data() + std::size_t(r) * std::size_t(map.width);
    for (int c = 0; c < map.width; ++c) ++counts[cells[c]];
  }
  ModeUses uses{};
  // Bytes 0x05 and 0x85 both add to code 5, as bit 7 does not change which glyph a cell refers to.
  for (int m = 0; m < 2; ++m)
    for (int b = 0; b < 256; ++b) uses[std::size_t(m)][std::size_t(b & 0x7F)] += bytes[std::size_t(m)][std::size_t(b)];
  return uses;
}

ModeUses CountViewUses(const Document& doc, RowMode viewMode) {
  ModeUses uses{};
  std::array<int64_t, kCharCount>& counts = uses[std::size_t(ModeIndex(viewMode))];
  const auto use = [&](int32_t code) {
    if (IsCharCode(code)) ++counts[std::size_t(code)];
  };
  for (const auto& column : doc.ViewMap)
    for (int32_t code : column) use(code);
  for (int set = 1; set <= kSetCount; ++set)
    for (int32_t code : doc.SetTable[std::size_t(set)]) use(code);
  return uses;
}

// Screen pixels at zoom 1 drawn differently in a cell showing a rather than
// b: [0] bits on a hi-res row, [1] pairs, two pixels each, on a multicolour row.
std::array<int, 2> PixelsBetween(const Glyph& a, const Glyph& b) {
  const uint64_t d = a.Bits() ^ b.Bits();
  // The shift folds each pair onto its lower bit and the mask keeps one bit a pair, so a pair
  // differing in both bits counts once. For d = 1101 in binary that is 3 hi-res pixels, and 2
  // pairs or 4 multicolour pixels.
  return {std::popcount(d), 2 * std::popcount((d | d >> 1) & 0x5555555555555555ull)};
}

int64_t PixelsOf(const ModeUses& uses, const ReducePlan& plan) {
  int64_t pixels = 0;
  for (int m = 0; m < 2; ++m)
    for (int c = 0; c < kCharCount; ++c)
      pixels += uses[std::size_t(m)][std::size_t(c)] * plan.cellPixels[std::size_t(m)][std::size_t(c)];
  return pixels;
}

// The greedy merges over the used codes; returns where each code goes.
CodeMap MergeMostAlike(const Font& glyphs, const ModeUses& uses, const std::vector<int>& used, int budget) {
  // cost[r][t]: pixels drawn differently over every cell of r's group were
  // they all to show t. Merging group r into t adds cost[r][t] - cost[r][r].
  std::vector<std::array<int64_t, kCharCount>> cost(kCharCount);
  for (const int r : used)
    for (int t = 0; t < kCharCount; ++t) {
      const std::array<int, 2> px = PixelsBetween(glyphs[std::size_t(r)], glyphs[std::size_t(t)]);
      cost[std::size_t(r)][std::size_t(t)] =
          uses[kHiRes][std::size_t(r)] * px[kHiRes] + uses[kMulti][std::size_t(r)] * px[kMulti];
    }
  std::array<int, kCharCount> into;
  for (int c = 0; c < kCharCount; ++c) into[std::size_t(c)] = c;
  std::vector<int> roots = used;
  while (int(roots.size()) > budget) {
    // Tuples compare in order: fewest added pixels, then the lower kept code, then the lower
    // merged code, so the order of roots does not matter.
    std::tuple<int64_t, int, int> best{INT64_MAX, 0, 0};  // added pixels, kept code, merged code
    for (const int r : roots) {
      // Code 0 can take others in but not go itself. Of two or more roots one is still free to go,
      // so the loop ends even at budget 1.
      if (r == 0) continue;
      const std::array<int64_t, kCharCount>& row = cost[std::size_t(r)];
      for (const int t : roots)
        if (t != r) best = std::min(best, std::tuple{row[std::size_t(t)] - row[std::size_t(r)], t, r});
    }
    const auto [added, keep, gone] = best;
    into[std::size_t(gone)] = keep;
    // Costs are measured from the original glyphs: after a goes into b, moving b's group to c
    // prices a's cells by a against c, not by the steps between.
    for (int x = 0; x < kCharCount; ++x) cost[std::size_t(keep)][std::size_t(x)] += cost[std::size_t(gone)][std::size_t(x)];
    std::erase(roots, gone);
  }
  CodeMap to;
  // Merges can chain: 9 into 5 and later 5 into 2 sends 9 to 2. A merged code leaves roots, so no
  // cycle forms; an unused code is its own root.
  for (int c = 0; c < kCharCount; ++c) {
    int root = c;
    while (into[std::size_t(root)] != root) root = into[std::size_t(root)];
    to[std::size_t(c)] = uint8_t(root);
  }
  return to;
}

}  // namespace

ReducePlan PlanReduce(const Document& doc, std::span<const AtariMap* const> maps, int font, int viewFont,
                      RowMode viewMode, int budget) {
  ReducePlan plan;
  // Set before the early returns: a zeroed map would send every code to 0.
  for (int c = 0; c < kCharCount; ++c) plan.to[std::size_t(c)] = uint8_t(c);
  plan.mapPixels.assign(maps.size(), 0);
  if (!IsFontNumber(font)) return plan;
  plan.font = font;
  plan.viewFont = viewFont;
  std::vector<ModeUses> mapUses;
  ModeUses all = font == viewFont ? CountViewUses(doc, viewMode) : ModeUses{};
  const ModeUses viewUses = all;
  for (const AtariMap* map : maps) {
    mapUses.push_back(CountMapUses(*map, font));
    for (int m = 0; m < 2; ++m)
      for (int c = 0; c < kCharCount; ++c) all[std::size_t(m)][std::size_t(c)] += mapUses.back()[std::size_t(m)][std::size_t(c)];
  }
  std::vector<int> used;
  for (int c = 0; c < kCharCount; ++c)
    if (all[kHiRes][std::size_t(c)] + all[kMulti][std::size_t(c)] > 0) used.push_back(c);
  plan.usedBefore = plan.usedAfter = int(used.size());
  if (budget < kReduceBudgetMin || budget > kReduceBudgetMax || plan.usedBefore <= budget) return plan;

  const Font& glyphs = doc.FontBank[std::size_t(font)];
  plan.to = MergeMostAlike(glyphs, all, used, budget);
  plan.usedAfter = budget;
  for (int c = 0; c < kCharCount; ++c) {
    const std::array<int, 2> px = PixelsBetween(glyphs[std::size_t(c)], glyphs[plan.to[std::size_t(c)]]);
    // At most 64 in either mode, so a byte is enough.
    plan.cellPixels[kHiRes][std::size_t(c)] = uint8_t(px[kHiRes]);
    plan.cellPixels[kMulti][std::size_t(c)] = uint8_t(px[kMulti]);
  }
  for (std::size_t m = 0; m < maps.size(); ++m) plan.mapPixels[m] = PixelsOf(mapUses[m], plan);
  plan.viewPixels = PixelsOf(viewUses, plan);
  plan.pixelsChanged = PixelsOf(all, plan);
  return plan;
}

int ReducedCellPixels(const ReducePlan& plan, const MapRow& row, uint8_t cell) {
  if (row.font != plan.font) return 0;
  return plan.cellPixels[std::size_t(ModeIndex(row.mode))][std::size_t(cell & 0x7F)];
}

int ApplyReduce(Document& doc, std::span<AtariMap* const> maps, const ReducePlan& plan) {
  if (!IsFontNumber(plan.font)) return 0;
  Font& glyphs = doc.FontBank[std::size_t(plan.font)];
  int freed = 0;
  // A code that others go to maps to itself, so its glyph is not cleared.
  for (int c = 0; c < kCharCount; ++c)
    if (plan.to[std::size_t(c)] != c) {
      glyphs[std::size_t(c)] = Glyph{};
      ++freed;
    }
  if (freed > 0) RemapReferences(doc, maps, plan.font, plan.viewFont, plan.to);
  return freed;
}
