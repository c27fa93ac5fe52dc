// What a row is shown with, and the map the view map becomes.
#include <gtest/gtest.h>

#include "map/MapRegisters.h"

namespace {

// LUM 14, BAK 0, PF0 24, PF1 184, PF2 134, PF3 68, made distinct.
Colors DocumentColors() {
  Colors c;
  c.ColorRegisters = {0, 0x1E, 0x22, 0x34, 0x46, 0x58, 0x6A};
  return c;
}

struct RegistersCase {
  const char* name;
  MapRow row;
  RowRegisters expected;  // COLBK, COLPF0, COLPF1, COLPF2, COLPF3
};

const RegistersCase kRegisters[] = {
    // Hi-res reads LUM for the set pixels and BAK for the rest and the border.
    {"HiResOfTheDocument", {1, RowMode::HiRes, false, {9, 9, 9, 9, 9}}, {0x22, 0x34, 0x1E, 0x22, 0x6A}},
    {"MulticolourOfTheDocument", {1, RowMode::Multicolor, false, {9, 9, 9, 9, 9}}, {0x22, 0x34, 0x46, 0x58, 0x6A}},
    {"HiResOfItsOwn", {3, RowMode::HiRes, true, {1, 2, 3, 4, 5}}, {1, 2, 3, 4, 5}},
    {"MulticolourOfItsOwn", {10, RowMode::Multicolor, true, {250, 0, 7, 128, 255}}, {250, 0, 7, 128, 255}},
};

class RowRegistersOf : public ::testing::TestWithParam<RegistersCase> {};

TEST_P(RowRegistersOf, FollowTheModeOrTheRow) {
  EXPECT_EQ(EffectiveRegisters(GetParam().row, DocumentColors()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowRegistersOf, ::testing::ValuesIn(kRegisters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImportedViewMap, ShowsCodeZeroWhereTheViewMapIsEmpty) {
  MapCells view;
  for (auto& column : view) column.fill(-1);
  view[0][0] = 65;
  view[59][0] = 127;
  view[0][39] = 1;
  view[59][39] = 0;
  view[30][20] = 99;
  const AtariMap map = AtariMapOfViewMap(view);
  ASSERT_EQ(map.width, 60);
  ASSERT_EQ(map.height, 40);
  EXPECT_EQ(map.rows, std::vector<MapRow>(40, MapRow{1, RowMode::HiRes, false}));
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 60; ++c)
      EXPECT_EQ(map.At(c, r), view[c][r] < 0 ? 0 : view[c][r]) << c << ", " << r;
}

}  // namespace
