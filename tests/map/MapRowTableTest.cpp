// The row table a user's program builds its display list from: its bytes,
// and its colours being those the map window shows.
#include <gtest/gtest.h>

#include <random>

#include "MapTestKit.h"
#include "color/AtariPalette.h"
#include "map/MapPaint.h"
#include "map/MapRowTable.h"

namespace {

TEST(MapRowTable, IsModeFontAndTheFiveColoursOfEachRowTopToBottom) {
  Colors colors;  // LUM, BAK, PF0..PF3 all different
  colors.ColorRegisters = {0, 0x1E, 0x22, 0x34, 0x46, 0x58, 0x6A};
  AtariMap map = AtariMap::Blank(3, 4);
  // Registers of a row without colours of its own are kept but not shown.
  map.rows[0] = {1, RowMode::HiRes, false, {9, 9, 9, 9, 9}};
  map.rows[1] = {3, RowMode::Multicolor, false, {9, 9, 9, 9, 9}};
  map.rows[2] = {10, RowMode::HiRes, true, {0x0F, 0x10, 0x0E, 0x94, 0xFE}};
  map.rows[3] = {7, RowMode::Multicolor, true, {0, 24, 184, 134, 68}};
  const std::vector<uint8_t> golden = {
      2, 1,  0x22, 0x34, 0x1E, 0x22, 0x6A,  // hi-res: COLPF1 = LUM, COLPF2 = COLBK = BAK
      4, 3,  0x22, 0x34, 0x46, 0x58, 0x6A,  // multicolour: BAK, PF0..PF3
      2, 10, 0x0F, 0x10, 0x0E, 0x94, 0xFE,
      4, 7,  0,    24,   184,  134,  68,
  };
  EXPECT_EQ(MapRowTable(map, colors), golden);
  EXPECT_EQ(MapRowTable(AtariMap::Blank(1024, 1), colors).size(), 7u);
}

// A glyph whose first row holds every pixel pair, 00 01 10 11, on random
// rows of random documents: the table's colours are the painter's.
TEST(MapRowTable, HoldsTheColoursTheMapIsPaintedWith) {
  std::mt19937 random(33);
  for (int trial = 0; trial < 20; ++trial) {
    Document doc = RandomDocument(random);
    const AtariMap map = RandomMap(random, 2, 16);
    for (int f = 1; f <= kFontCount; ++f) doc.FontBank[f][5].rows[0] = 0b00011011;
    const std::vector<uint8_t> table = MapRowTable(map, doc.colors);
    ASSERT_EQ(table.size(), 16u * 7);
    for (int r = 0; r < map.height; ++r) {
      const MapRow& row = map.rows[std::size_t(r)];
      const uint8_t* entry = &table[std::size_t(r) * 7];
      SCOPED_TRACE(testing::Message() << "trial " << trial << " row " << r);
      EXPECT_EQ(entry[0], uint8_t(row.mode));
      EXPECT_EQ(entry[1], row.font);
      const int colbk = entry[2], colpf0 = entry[3], colpf1 = entry[4], colpf2 = entry[5], colpf3 = entry[6];
      if (row.mode == RowMode::Multicolor) {
        const int shown[] = {colbk, colpf0, colpf1, colpf2};
        for (int pair = 0; pair < 4; ++pair)
          EXPECT_EQ(MapPixelColorNumber(row, doc, 5, 2 * pair, 0), shown[pair]) << "pair " << pair;
        EXPECT_EQ(MapPixelColorNumber(row, doc, 0x80 | 5, 6, 0), colpf3);
      } else {
        EXPECT_EQ(MapPixelColorNumber(row, doc, 5, 0, 0), colpf2);
        EXPECT_EQ(MapPixelColorNumber(row, doc, 5, 7, 0), HiResSetColorNumber(colpf1, colpf2));
      }
    }
  }
}

}  // namespace
