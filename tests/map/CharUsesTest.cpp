// Where characters are used: every use found in the order the Usage window
// steps through them, as many as the counts say, and the places told in words.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "MapTestKit.h"
#include "map/CharUsage.h"
#include "map/CharUses.h"

namespace {

// Reads back the code at the place a use names, so that it can be held against the code asked for.
// A map cell loses bit 7 first, so 0x85 counts as code 5. For a set, map holds the set's number
// and column the cell within it.
int32_t CodeAt(const Document& doc, const std::vector<const AtariMap*>& maps, const CharUse& use) {
  switch (use.place) {
    case CharUse::Place::Map: return maps[use.map]->At(use.column, use.row) & 0x7F;
    case CharUse::Place::ViewMap: return doc.ViewMap[use.column][use.row];
    case CharUse::Place::Set: return doc.SetTable[use.map][use.column];
  }
  return -1;
}

TEST(CharUsesTest, EveryUseIsFoundOnceInOrderAsTheCountsSay) {
  std::mt19937 random(7);
  Document doc = RandomDocument(random);
  for (auto& column : doc.ViewMap)
    for (int32_t& code : column) code = random() % 3 == 0 ? -1 : int32_t(random() % 24);
  for (int set = 1; set <= kSetCount; ++set)
    for (int32_t& code : doc.SetTable[set]) code = random() % 2 ? -1 : int32_t(random() % 24);
  std::vector<AtariMap> owned;
  for (int k = 0; k < 3; ++k) {
    AtariMap map = RandomMap(random, 20 + k, 7);
    // The remainder is taken of the whole byte and bit 7 is put back: 0x85 is 133, 133 % 24 is 13,
    // and the cell becomes 0x8D.
    for (uint8_t& cell : map.cells) cell = uint8_t((cell & 0x80) | (cell % 24));
    owned.push_back(std::move(map));
  }
  const std::vector<const AtariMap*> maps = ReadableMaps(owned);
  for (int viewFont : {1, 2}) {
    const UsageTable table = CountUsage(doc, maps, viewFont);
    for (int font = 1; font <= 3; ++font)
      for (int code = 0; code < 24; ++code) {
        SCOPED_TRACE(testing::Message() << "font " << font << " code " << code << " view font " << viewFont);
        const int count = table[font].chars[code].count;
        std::optional<CharUse> last;
        // Each n below the count has to give a use, and n equal to the count none, which ties
        // NthUse to CountUsage from both sides.
        for (int n = 0; n < count; ++n) {
          const std::optional<CharUse> use = NthUse(doc, maps, viewFont, font, code, n);
          ASSERT_TRUE(use.has_value()) << "use " << n;
          EXPECT_EQ(CodeAt(doc, maps, *use), code);
          if (use->place == CharUse::Place::Map) {
            EXPECT_EQ(maps[use->map]->rows[use->row].font, font);
          }
          if (last) {
            // Within one map, row 2, column 9 sorts before row 3, column 0. A set's use has its
            // row left out of the key, since the set's number and the cell's index already tell
            // it.
            const auto key = [](const CharUse& u) {
              return std::tuple(int(u.place), u.map, u.place == CharUse::Place::Set ? 0 : u.row, u.column);
            };
            EXPECT_LT(key(*last), key(*use)) << "in order, none twice";
          }
          last = use;
        }
        EXPECT_FALSE(NthUse(doc, maps, viewFont, font, code, count).has_value());
      }
  }
}

// Neighbouring rows join into a run, so 0, 1, 2, 3, 7 reads "0-3, 7"; the eight separate rows of
// the last case stop after six. Map numbers index names from 0, while set numbers are written as
// they are.
TEST(CharUsesTest, PlacesAreToldAsRunsOfRows) {
  const std::vector<std::string> names = {"Level 1", "Level 2"};
  const struct {
    WhereUsed where;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{{{0, {3}}}, false, {}}, "Level 1: row 3"},
      {{{{0, {0, 1, 2, 3, 7}}, {1, {5, 6}}}, true, {2}}, "Level 1: rows 0-3, 7; Level 2: rows 5-6; view map; set 2"},
      {{{}, false, {1, 2, 3, 9}}, "sets 1-3, 9"},
      {{{{1, {0, 2, 4, 6, 8, 10, 12, 14}}}, false, {}}, "Level 2: rows 0, 2, 4, 6, 8, 10, ..."},
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeWhere(c.where, names), c.text);
}

}  // namespace
