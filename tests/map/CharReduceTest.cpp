// Reduce to N characters: the plan says which merges, and every map then
// differs from before in exactly the pixels and the cells the plan named.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "MapTestKit.h"
#include "color/AtariPalette.h"
#include "map/CharReduce.h"
#include "map/CharUsage.h"
#include "map/MapPaint.h"

namespace {

// Registers whose colours all look different, in hi-res and in multicolour
// (BAK, PF0, PF1, PF2, PF3; a hi-res set pixel takes PF2's hue), so that
// every pixel drawn differently looks different.
constexpr std::array<uint8_t, kMapRegisterCount> kDistinct{0x00, 0x36, 0x8A, 0xC4, 0x1E};

std::vector<int> Used(const Document& doc, const std::vector<const AtariMap*>& maps, int font, int viewFont) {
  const FontUsage usage = CountUsage(doc, maps, viewFont)[font];
  std::vector<int> used;
  for (int c = 0; c < kCharCount; ++c)
    if (usage.chars[c].count > 0) used.push_back(c);
  return used;
}

// Screen pixels drawn differently between glyphs a and b in a cell, pixel by
// pixel: in multicolour both pixels of a pair show the pair.
int LiteralPixels(const Glyph& a, const Glyph& b, RowMode mode) {
  int n = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      n += mode == RowMode::HiRes ? a.At(x, y) != b.At(x, y) : a.Pair(x, y) != b.Pair(x, y);
  return n;
}

// Random fonts with twins and near twins (a glyph copied with a bit or two
// changed), maps of random rows in fonts 1..3 with colours that all look
// different, and a view map and sets of random codes.
struct Workload {
  explicit Workload(unsigned seed) : random(seed), doc(RandomDocument(random)) {
    for (int f = 1; f <= kFontCount; ++f) {
      Font& font = doc.FontBank[f];
      for (int k = 0; k < 40; ++k) {
        Glyph g = font[random() % kCharCount];
        for (int flips = int(random() % 3); flips > 0; --flips) g.rows[random() % 8] ^= uint8_t(1 << random() % 8);
        font[random() % kCharCount] = g;
      }
    }
    for (auto& column : doc.ViewMap)
      for (int32_t& code : column) code = random() % 4 == 0 ? -1 : int32_t(random() % 70);
    for (int set = 1; set <= kSetCount; ++set)
      for (int32_t& code : doc.SetTable[set]) code = random() % 3 == 0 ? -1 : int32_t(random() % kCharCount);
    for (int m = 0; m < 3; ++m) {
      AtariMap map = RandomMap(random, 8 + int(random() % 30), 4 + int(random() % 20));
      for (MapRow& row : map.rows) {
        row.font = uint8_t(1 + random() % 3);
        row.ownColors = true;
        row.registers = kDistinct;
      }
      for (uint8_t& cell : map.cells) cell = uint8_t((cell & 0x80) | (cell % 100));
      maps.push_back(std::move(map));
    }
  }
  std::vector<AtariMap*> Pointers() { return MapPointers(maps); }
  std::vector<const AtariMap*> Readable() const { return ReadableMaps(maps); }
  std::mt19937 random;
  Document doc;
  std::vector<AtariMap> maps;
};

TEST(CharReduce, TheTestColoursAllLookDifferent) {
  std::set<Pixel> shown;
  for (int r : kDistinct) shown.insert(AtariColorOfNumber(ShownColorNumber(r)));
  shown.insert(AtariColorOfNumber(ShownColorNumber(HiResSetColorNumber(kDistinct[kColpf1], kDistinct[kColpf2]))));
  EXPECT_EQ(shown.size(), kDistinct.size() + 1);
}

// Every map painted at zoom 1 differs from before in exactly the pixels the
// plan counts, cell for cell; the view map and the sets change their glyphs
// by the pixels the plan counts for them; the budget is met, code 0 stays,
// bit 7 of every cell stays.
TEST(CharReduce, EveryMapChangesWhereThePlanSays) {
  const struct { int budget; RowMode viewMode; bool viewInFont; } cases[] = {
      {1, RowMode::HiRes, true},       {2, RowMode::Multicolor, false}, {10, RowMode::Multicolor, true},
      {40, RowMode::HiRes, true},      {64, RowMode::HiRes, false},     {90, RowMode::Multicolor, true},
      {100, RowMode::HiRes, false},
  };
  for (unsigned seed = 1; seed <= 6; ++seed)
    for (const auto& c : cases) {
      Workload w(seed);
      const int font = 1 + int(seed % 3);
      const int viewFont = c.viewInFont ? font : font % 3 + 1;
      const std::vector<int> usedBefore = Used(w.doc, w.Readable(), font, viewFont);
      const ReducePlan plan = PlanReduce(w.doc, w.Readable(), font, viewFont, c.viewMode, c.budget);
      SCOPED_TRACE(::testing::Message() << "seed " << seed << ", budget " << c.budget);
      EXPECT_EQ(plan.usedBefore, int(usedBefore.size()));
      EXPECT_EQ(plan.usedAfter, std::min(c.budget, plan.usedBefore));

      const Document docBefore = w.doc;
      const std::vector<AtariMap> mapsBefore = w.maps;
      std::vector<PixelBuffer> before;
      for (const AtariMap& m : w.maps) before.push_back(ZoomOnePicture(m, w.doc));
      EXPECT_EQ(ApplyReduce(w.doc, w.Pointers(), plan), plan.usedBefore - plan.usedAfter);

      int64_t mapTotal = 0;
      for (std::size_t m = 0; m < w.maps.size(); ++m) {
        const AtariMap& map = w.maps[m];
        const PixelBuffer after = ZoomOnePicture(map, w.doc);
        int64_t differing = 0;
        for (int r = 0; r < map.height; ++r)
          for (int col = 0; col < map.width; ++col) {
            int inCell = 0;
            for (int y = 8 * r; y < 8 * r + 8; ++y)
              for (int x = 8 * col; x < 8 * col + 8; ++x) inCell += before[m].Row(y)[x] != after.Row(y)[x];
            EXPECT_EQ(inCell, ReducedCellPixels(plan, map.rows[r], mapsBefore[m].At(col, r)))
                << "map " << m << " cell " << col << ", " << r;
            differing += inCell;
            EXPECT_EQ(map.At(col, r) & 0x80, mapsBefore[m].At(col, r) & 0x80) << "bit 7 kept";
          }
        EXPECT_EQ(differing, plan.mapPixels[m]) << "map " << m;
        mapTotal += differing;
      }

      // The view map and the sets, glyph against glyph in the view's mode.
      int64_t viewDiffering = 0;
      const auto compare = [&](int32_t was, int32_t now) {
        ASSERT_EQ(IsCharCode(was), IsCharCode(now));
        if (!IsCharCode(was)) return;
        const Glyph& then = docBefore.FontBank[viewFont][was];
        const Glyph& shown = w.doc.FontBank[viewFont][now];
        if (viewFont != font) {
          EXPECT_EQ(was, now);
        }
        viewDiffering += LiteralPixels(then, shown, c.viewMode);
      };
      for (int col = 0; col < kMapColumns; ++col)
        for (int r = 0; r < kMapRows; ++r) compare(docBefore.ViewMap[col][r], w.doc.ViewMap[col][r]);
      for (int set = 1; set <= kSetCount; ++set)
        for (int n = 0; n < kSetCells; ++n) compare(docBefore.SetTable[set][n], w.doc.SetTable[set][n]);
      EXPECT_EQ(viewDiffering, plan.viewPixels);
      EXPECT_EQ(mapTotal + viewDiffering, plan.pixelsChanged);

      const std::vector<int> usedAfter = Used(w.doc, w.Readable(), font, viewFont);
      EXPECT_EQ(int(usedAfter.size()), plan.usedAfter);
      EXPECT_LE(int(usedAfter.size()), c.budget);
      EXPECT_EQ(w.doc.FontBank[font][0], docBefore.FontBank[font][0]) << "code 0 stays";
      if (!usedBefore.empty() && usedBefore[0] == 0) {
        EXPECT_EQ(usedAfter[0], 0) << "code 0 still used";
      }
      for (int code = 0; code < kCharCount; ++code)
        if (plan.to[code] != code) {
          EXPECT_EQ(w.doc.FontBank[font][code], Glyph{}) << "merged away and cleared";
        }
      for (int f = 1; f <= kFontCount; ++f)
        if (f != font) {
          EXPECT_EQ(w.doc.FontBank[f], docBefore.FontBank[f]) << "another font";
        }
    }
}

// Nothing to do is nothing done: every byte stays.
TEST(CharReduce, ABudgetAlreadyMetChangesNothing) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    Workload w(seed);
    const int used = int(Used(w.doc, w.Readable(), 1, 1).size());
    for (const int budget : {used, used + 1, kReduceBudgetMax}) {
      const Document docBefore = w.doc;
      const std::vector<AtariMap> mapsBefore = w.maps;
      const ReducePlan plan = PlanReduce(w.doc, w.Readable(), 1, 1, RowMode::HiRes, budget);
      EXPECT_FALSE(plan.Merges());
      EXPECT_EQ(plan.pixelsChanged, 0);
      EXPECT_EQ(ApplyReduce(w.doc, w.Pointers(), plan), 0);
      EXPECT_EQ(w.doc, docBefore) << "budget " << budget;
      EXPECT_EQ(w.maps, mapsBefore) << "budget " << budget;
    }
  }
}

Glyph Rows(uint8_t r0, uint8_t r1 = 0) { return Glyph{{r0, r1, 0, 0, 0, 0, 0, 0}}; }

// Hand-made fonts whose best merges are plain to see: which code goes
// where, and the pixels that cost.
TEST(CharReduce, MergesTheMostAlikeFirst) {
  struct Use {
    int code, count;
    RowMode mode;
  };
  const struct {
    const char* what;
    std::vector<std::pair<int, Glyph>> glyphs;  // the rest of the font empty
    std::vector<Use> uses;
    int budget;
    std::vector<std::pair<int, int>> merged;  // from, into; the others stay
    int64_t pixels;
  } cases[] = {
      {"twins first, at no cost",
       {{1, Rows(0x0F)}, {2, Rows(0x0F)}, {3, Rows(0x0E)}},
       {{1, 1, RowMode::HiRes}, {2, 1, RowMode::HiRes}, {3, 9, RowMode::HiRes}},
       2, {{2, 1}}, 0},
      {"the one on fewer cells goes",
       {{1, Rows(0xF0)}, {2, Rows(0xF7)}, {3, Rows(0xFF, 0xFF)}},
       {{1, 5, RowMode::HiRes}, {2, 1, RowMode::HiRes}, {3, 1, RowMode::HiRes}},
       2, {{2, 1}}, 3},
      {"the same cost either way: into the lower code",
       {{4, Rows(0x01)}, {9, Rows(0x02)}},
       {{4, 2, RowMode::HiRes}, {9, 2, RowMode::HiRes}},
       1, {{9, 4}}, 4},
      {"code 0 stays, however little it is used",
       {{0, Rows(0x01)}, {5, Rows(0x03)}},
       {{0, 1, RowMode::HiRes}, {5, 100, RowMode::HiRes}},
       1, {{5, 0}}, 100},
      {"a multicolour pair that differs counts two pixels, however many of its bits differ",
       {{1, Rows(0xC0)}, {2, Rows(0x40)}, {3, Rows(0x00)}},
       {{1, 4, RowMode::Multicolor}, {2, 3, RowMode::Multicolor}, {3, 1, RowMode::Multicolor}},
       2, {{3, 1}}, 2},
      {"hi-res rows count bits: the same glyphs merge the other way",
       {{1, Rows(0xC0)}, {2, Rows(0x40)}, {3, Rows(0x00)}},
       {{1, 1, RowMode::HiRes}, {2, 3, RowMode::HiRes}, {3, 3, RowMode::HiRes}},
       2, {{1, 2}}, 1},
      {"a merged group is costed for all its cells",
       {{1, Rows(0x00)}, {2, Rows(0x01)}, {3, Rows(0x03)}, {4, Rows(0xFF, 0xFF)}},
       {{1, 10, RowMode::HiRes}, {2, 1, RowMode::HiRes}, {3, 1, RowMode::HiRes}, {4, 10, RowMode::HiRes}},
       2, {{2, 1}, {3, 1}}, 3},
      {"unused codes play no part",
       {{1, Rows(0x01)}, {2, Rows(0x01)}, {3, Rows(0x80)}, {4, Rows(0x81)}},
       {{1, 1, RowMode::HiRes}, {3, 1, RowMode::HiRes}, {4, 1, RowMode::HiRes}},
       2, {{4, 1}}, 1},
  };
  for (const auto& c : cases) {
    Document doc;
    for (const auto& [code, glyph] : c.glyphs) doc.FontBank[3][code] = glyph;
    // A map of one row for each use, in the use's mode, half its cells inverse.
    std::vector<AtariMap> owned;
    for (const Use& u : c.uses) {
      AtariMap map = AtariMap::Blank(u.count, 1);
      map.rows[0] = MapRow{3, u.mode};
      for (int k = 0; k < u.count; ++k) map.At(k, 0) = uint8_t(u.code | (k % 2 ? 0x80 : 0));
      owned.push_back(std::move(map));
    }
    std::vector<const AtariMap*> maps;
    for (const AtariMap& m : owned) maps.push_back(&m);
    const ReducePlan plan = PlanReduce(doc, maps, 3, 1, RowMode::HiRes, c.budget);
    CodeMap expected;
    for (int k = 0; k < kCharCount; ++k) expected[k] = uint8_t(k);
    for (const auto& [from, into] : c.merged) expected[from] = uint8_t(into);
    EXPECT_EQ(plan.to, expected) << c.what;
    EXPECT_EQ(plan.pixelsChanged, c.pixels) << c.what;
  }
}

}  // namespace
