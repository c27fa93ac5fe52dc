// The character budget: usage counted, duplicates merged, fonts compacted,
// and every map showing exactly what it showed before.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "MapTestKit.h"
#include "map/CharMerge.h"
#include "map/CharUsage.h"
#include "map/MapPaint.h"

namespace {

// What the view map and the sets show: the glyph of each cell in the font
// they count for (an empty cell shows none).
std::vector<Glyph> ViewAndSetsShown(const Document& doc, int font) {
  std::vector<Glyph> shown;
  const auto glyph = [&](int32_t code) { return IsCharCode(code) ? doc.FontBank[font][code] : Glyph{}; };
  for (const auto& column : doc.ViewMap)
    for (int32_t code : column) shown.push_back(glyph(code));
  for (int set = 1; set <= kSetCount; ++set)
    for (int32_t code : doc.SetTable[set]) shown.push_back(glyph(code));
  return shown;
}

// A document whose fonts have twins (a glyph copied to higher codes) and
// several empty glyphs, with view map and sets of random codes, and maps
// whose rows use fonts 1..3 only (so fonts 4..10 are unused).
struct Budget {
  explicit Budget(unsigned seed) : random(seed), doc(RandomDocument(random)) {
    for (int f = 1; f <= kFontCount; ++f) {
      Font& font = doc.FontBank[f];
      for (int k = 0; k < 20; ++k) font[random() % kCharCount] = font[random() % kCharCount];
      for (int k = 0; k < 4; ++k) font[random() % kCharCount] = Glyph{};
    }
    for (auto& column : doc.ViewMap)
      for (int32_t& code : column) code = random() % 4 == 0 ? -1 : int32_t(random() % 60);
    for (int set = 1; set <= kSetCount; ++set)
      for (int32_t& code : doc.SetTable[set]) code = random() % 3 == 0 ? -1 : int32_t(random() % kCharCount);
    for (int m = 0; m < 3; ++m) {
      AtariMap map = RandomMap(random, 10 + int(random() % 30), 5 + int(random() % 20));
      for (MapRow& row : map.rows) row.font = uint8_t(1 + random() % 3);
      // Fewer codes than a font holds, so that some are unused.
      for (uint8_t& cell : map.cells) cell = uint8_t((cell & 0x80) | (cell % 90));
      maps.push_back(std::move(map));
    }
  }
  std::vector<AtariMap*> Pointers() { return MapPointers(maps); }
  std::vector<const AtariMap*> Readable() const { return ReadableMaps(maps); }
  std::vector<PixelBuffer> Pictures() const {
    std::vector<PixelBuffer> pictures;
    for (const AtariMap& m : maps) pictures.push_back(ZoomOnePicture(m, doc));
    return pictures;
  }
  std::mt19937 random;
  Document doc;
  std::vector<AtariMap> maps;
};

TEST(CharUsage, AgreesWithACountOfEveryCell) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Budget b(seed);
    const int viewFont = 1 + int(seed % kFontCount);
    const UsageTable table = CountUsage(b.doc, b.Readable(), viewFont);
    UsageTable literal{};
    for (const AtariMap& map : b.maps)
      for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c) {
          const uint8_t cell = map.At(c, r);
          FontUsage& f = literal[map.rows[r].font];
          ++f.chars[cell & 0x7F].count;
          if (cell & 0x80) ++f.chars[cell & 0x7F].inverse;
          f.used = true;
        }
    for (int c = 0; c < kMapColumns; ++c)
      for (int r = 0; r < kMapRows; ++r)
        if (IsCharCode(b.doc.ViewMap[c][r])) {
          ++literal[viewFont].chars[b.doc.ViewMap[c][r]].count;
          literal[viewFont].used = true;
        }
    for (int set = 1; set <= kSetCount; ++set)
      for (int n = 0; n < kSetCells; ++n)
        if (IsCharCode(b.doc.SetTable[set][n])) {
          ++literal[viewFont].chars[b.doc.SetTable[set][n]].count;
          literal[viewFont].used = true;
        }
    EXPECT_EQ(table, literal) << "seed " << seed;
  }
}

TEST(CharUsage, DuplicatesPointAtTheLowestTwin) {
  Font font{};
  for (int c = 0; c < kCharCount; ++c) font[c].rows[0] = uint8_t(c + 1);
  font[9] = font[3];
  font[70] = font[3];
  font[5] = Glyph{};
  font[6] = Glyph{};
  const std::array<int, kCharCount> twin = DuplicatesOf(font);
  EXPECT_EQ(twin[3], -1);
  EXPECT_EQ(twin[9], 3);
  EXPECT_EQ(twin[70], 3);
  EXPECT_EQ(twin[5], -1);
  EXPECT_EQ(twin[6], 5);
  EXPECT_EQ(twin[4], -1);
}

// The references move to the lowest twin with bit 7 kept, the twin is
// cleared, and only what was used or drawn counts as freed.
TEST(CharMerge, AHandMadeFont) {
  Document doc = Document::StartUp();
  Font& font = doc.FontBank[2];
  for (int c = 0; c < kCharCount; ++c) font[c].rows = {uint8_t(c + 1), 0xAA, 0, 0, 0, 0, 0, 0};
  font[40] = font[33];  // a drawn twin, used below
  font[41] = font[33];  // a drawn twin, unused
  font[50] = Glyph{};
  font[51] = Glyph{};   // an empty twin, unused: free already
  AtariMap map = AtariMap::Blank(4, 2);
  map.rows[0].font = 2;
  map.rows[1].font = 1;  // another font: its 40 is no twin
  map.At(0, 0) = 40;
  map.At(1, 0) = 40 | 0x80;
  map.At(0, 1) = 40;
  doc.ViewMap[0][0] = 40;
  doc.SetTable[3][4] = 41;
  AtariMap* maps[] = {&map};
  EXPECT_EQ(MergeDuplicates(doc, maps, 2, 2), 2);
  EXPECT_EQ(map.At(0, 0), 33);
  EXPECT_EQ(map.At(1, 0), 33 | 0x80);
  EXPECT_EQ(map.At(0, 1), 40);
  EXPECT_EQ(doc.ViewMap[0][0], 33);
  EXPECT_EQ(doc.SetTable[3][4], 33);
  EXPECT_EQ(font[40], Glyph{});
  EXPECT_EQ(font[41], Glyph{});
  EXPECT_EQ(font[33].rows[0], 34);
}

// Merging and compacting keep every map's picture, the view map's and the
// sets' glyphs; the counts say what happened.
TEST(CharMerge, MergeAndCompactKeepEveryPicture) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    Budget b(seed);
    const int viewFont = 1 + int(seed % 3);
    const std::vector<PixelBuffer> before = b.Pictures();
    for (int font = 1; font <= kFontCount; ++font) {
      const std::vector<Glyph> shown = ViewAndSetsShown(b.doc, viewFont);
      MergeDuplicates(b.doc, b.Pointers(), font, viewFont);
      const std::array<int, kCharCount> twins = DuplicatesOf(b.doc.FontBank[font]);
      const UsageTable usage = CountUsage(b.doc, b.Readable(), viewFont);
      for (int c = 0; c < kCharCount; ++c)
        if (twins[c] >= 0) {
          EXPECT_EQ(usage[font].chars[c].count, 0) << "a twin still used: " << c;
        }
      {
        Document again = b.doc;
        std::vector<AtariMap> mapsAgain = b.maps;
        std::vector<AtariMap*> pointers;
        for (AtariMap& m : mapsAgain) pointers.push_back(&m);
        EXPECT_EQ(MergeDuplicates(again, pointers, font, viewFont), 0) << "a second merge frees nothing";
      }
      const int keepFirst = seed % 2 ? 33 : 1, keepLast = seed % 2 ? 58 : 0;
      const Font merged = b.doc.FontBank[font];
      CompactFont(b.doc, b.Pointers(), font, viewFont, keepFirst, keepLast);
      EXPECT_EQ(b.doc.FontBank[font][0], merged[0]) << "code 0 stays";
      for (int c = keepFirst; c <= keepLast; ++c) EXPECT_EQ(b.doc.FontBank[font][c], merged[c]);
      EXPECT_EQ(ViewAndSetsShown(b.doc, viewFont), shown) << "font " << font;
      // The used codes are the lowest ones that do not stay.
      const UsageTable after = CountUsage(b.doc, b.Readable(), viewFont);
      bool unusedSeen = false;
      for (int c = 1; c < kCharCount; ++c) {
        if (c >= keepFirst && c <= keepLast) continue;
        const bool used = after[font].chars[c].count > 0;
        EXPECT_FALSE(used && unusedSeen) << "font " << font << " code " << c;
        unusedSeen = unusedSeen || !used;
      }
    }
    const std::vector<PixelBuffer> now = b.Pictures();
    for (std::size_t m = 0; m < now.size(); ++m) EXPECT_TRUE(SamePixels(before[m], now[m])) << "seed " << seed;
  }
}

// With no twins and nothing unused, nothing changes, byte for byte.
TEST(CharMerge, AFontWithNothingToGiveIsLeftAlone) {
  Document doc = Document::StartUp();
  Font& font = doc.FontBank[1];
  for (int c = 0; c < kCharCount; ++c) font[c].rows = {uint8_t(c), 0x55, 0, 0, 0, 0, 0, 0x81};
  AtariMap map = AtariMap::Blank(kCharCount, 1);
  for (int c = 0; c < kCharCount; ++c) map.At(c, 0) = uint8_t(c);
  const Document docBefore = doc;
  const AtariMap mapBefore = map;
  AtariMap* maps[] = {&map};
  EXPECT_EQ(MergeDuplicates(doc, maps, 1, 1), 0);
  EXPECT_EQ(CompactFont(doc, maps, 1, 1), 0);
  EXPECT_EQ(doc, docBefore);
  EXPECT_EQ(map, mapBefore);
}

}  // namespace
