// A map maker's JSON maps (.atrmap), made by hand after the layout: screens
// side by side, a font and display-list colours per line, and damage refused.
#include <gtest/gtest.h>

#include <string>

#include "files/AtrMap.h"

namespace {

// Writes a JSON array without spaces, so {1, 2} gives "[1,2]" and an empty vector "[]".
std::string Numbers(const std::vector<int>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
  return out + "]";
}
// The bytes count up from the seed and wrap after 255: Font(9) starts with 9 and is back at 0 at
// index 247. The first byte is therefore enough to tell which font was read.
std::vector<int> Font(int seed) {
  std::vector<int> font(1024);
  for (int i = 0; i < 1024; ++i) font[std::size_t(i)] = (seed + i) & 0xFF;
  return font;
}

// Two screens of 2 x 2 characters side by side: a 4 x 2 map in two fonts.
std::string TwoScreens(const std::string& dli, const std::string& extra = "") {
  // The map size counts screens and the screen size characters, so the width is 2 x 2 = 4 and the
  // height 1 x 2 = 2. The font mapping lists the lines of screen 0 (0, 1) before those of screen 1
  // (0, 0). Text passed as extra must start with its own comma.
  return "{\"AtrmapVersion\":\"2.0\",\"MapSize\":{\"Width\":2,\"Height\":1},\"MapScreenSize\":{\"Width\":2,\"Height\":2},"
         "\"MapData\":[1,2,3,4,5,6,7,135],\"FontData\":" + Numbers(Font(0)) + ",\"FontDataArray\":[" + Numbers(Font(0)) +
         "," + Numbers(Font(9)) + "],\"Color5\":[40,202,148,70,0],\"FontLineMappingPerScreen\":[0,1,0,0],"
         "\"DliData\":" + dli + extra + "}";
}

TEST(AtrMap, ScreensFontsPerLineAndDisplayListColours) {
  // Screen 0: line 0 without an interrupt, line 1 with PF0..PF3, BAK and four more; screen 1 none.
  const std::string dli = Numbers({255, 0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 30, 40, 50, 1, 2, 3, 4,
                                   255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0});
  const std::string text = TwoScreens(dli);
  ASSERT_TRUE(LooksLikeAtrMap(text));
  const Result<ImportedWork> read = ReadAtrMap(text, Document::StartUp(), "world");
  ASSERT_TRUE(read.Ok()) << read.WhyNot();
  const Workspace& w = read->work;
  const AtariMap& map = w.maps[0].map;
  ASSERT_EQ(map.width, 4);
  ASSERT_EQ(map.height, 2);
  // MapData runs along whole map rows, across both screens, and not screen by screen.
  EXPECT_EQ(map.cells, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 135}));
  EXPECT_EQ(map.rows[0].mode, RowMode::Multicolor);
  // Fonts count from 0 in the file and from 1 in the rows, so mapping entry 0 becomes font 1 and
  // entry 1 font 2.
  EXPECT_EQ(map.rows[0].font, 1);
  EXPECT_FALSE(map.rows[0].ownColors);
  EXPECT_EQ(map.rows[1].font, 2);
  EXPECT_TRUE(map.rows[1].ownColors);
  // The row puts BAK first: the file's 10, 20, 30, 40, 50 become 50, 10, 20, 30, 40, and the four
  // further values are dropped.
  EXPECT_EQ(map.rows[1].registers, (std::array<uint8_t, 5>{50, 10, 20, 30, 40}));
  EXPECT_EQ(w.doc.colors.ColorRegisters[kPf0], 40);
  EXPECT_EQ(w.doc.colors.ColorRegisters[kPf1], 202);
  EXPECT_EQ(w.doc.colors.ColorRegisters[kPf3], 70);
  EXPECT_EQ(w.doc.colors.ColorRegisters[kBak], 0);
  // Bank 2 holds the second entry of FontDataArray, Font(9).
  EXPECT_EQ(EncodeFont(w.doc.FontBank[2])[0], 9);
  ASSERT_EQ(read->notes.size(), 1u) << "line 1 is in font 2 on the left and font 1 on the right";
  EXPECT_NE(read->notes[0].find("leftmost"), std::string::npos);
}

// Older files: one font, five colours a line; a line with no interrupt keeps
// the colours of the line above.
TEST(AtrMap, OlderFilesAndColoursKeptFromTheLineAbove) {
  // Fifteen values over three lines make five a line.
  const std::string text =
      "{\"AtrmapVersion\":\"1.2\",\"MapSize\":{\"Width\":1,\"Height\":1},\"MapScreenSize\":{\"Width\":1,\"Height\":3},"
      "\"MapData\":[1,2,3],\"FontData\":" + Numbers(Font(4)) + ",\"DliData\":" +
      Numbers({1, 2, 3, 4, 5, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0}) + "}";
  const Result<ImportedWork> read = ReadAtrMap(text, Document::StartUp(), "old");
  ASSERT_TRUE(read.Ok()) << read.WhyNot();
  const AtariMap& map = read->work.maps[0].map;
  for (int r = 0; r < 3; ++r) {
    EXPECT_TRUE(map.rows[std::size_t(r)].ownColors) << r;
    EXPECT_EQ(map.rows[std::size_t(r)].registers, (std::array<uint8_t, 5>{5, 1, 2, 3, 4})) << r;
  }
  EXPECT_EQ(EncodeFont(read->work.doc.FontBank[1])[0], 4);
}

TEST(AtrMap, DamageIsRefusedWithTheReason) {
  const std::string none = "[]";
  // A case damages one thing and names a piece of the reason it must give. The 19 characters
  // replaced in "cells" are the whole MapData array, while "value" swaps just "[1" for "[300".
  // Three interrupt values fit neither 9 nor 5 for each of the four screen lines, and "huge" asks
  // for 40 x 40 = 1600 columns.
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"cells", TwoScreens(none).replace(TwoScreens(none).find("[1,2,3,4,5,6,7,135]"), 19, "[1,2]"), "holds 2 cells"},
      {"interrupts", TwoScreens(Numbers({1, 2, 3})), "9 or 5 a line"},
      {"tiles", TwoScreens(none, ",\"IsTilemap\":true"), "tiles"},
      {"value", TwoScreens(none).replace(TwoScreens(none).find("[1,2,3"), 2, "[300"), "not 0 to 255"},
      {"huge", "{\"AtrmapVersion\":\"2.0\",\"MapSize\":{\"Width\":40,\"Height\":1},\"MapScreenSize\":{\"Width\":40,\"Height\":24}}",
       "larger than 1024"},
      {"not a map", "{\"Version\":\"2023\"}", "AtrmapVersion"},
  };
  for (const auto& c : cases) {
    const Result<ImportedWork> read = ReadAtrMap(c.text, Document::StartUp(), "x");
    ASSERT_FALSE(read.Ok()) << c.name;
    EXPECT_NE(read.WhyNot().find(c.reason), std::string::npos) << c.name << ": " << read.WhyNot();
  }
}

}  // namespace
