#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "app/State.h"
#include "font/Sets.h"
#include "support/GlyphRows.h"
#include "support/ScriptedUi.h"

namespace {

// Fills cells of a set: {cell, code} pairs.
void Fill(int set, std::initializer_list<std::pair<int, int>> cells) {
  for (auto [cell, code] : cells) SetTable[set][cell] = code;
}

std::array<int32_t, kSetCells> Cells(int set) {
  std::array<int32_t, kSetCells> cells;
  std::memcpy(cells.data(), SetTable[set], sizeof cells);
  return cells;
}

constexpr Rows kBlank{};
constexpr Rows kBox = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF};

class SetsTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  // The built-in font's "A" (33), "B" (34) and "a" (97).
  const Rows a = GlyphRows(1, 33), b = GlyphRows(1, 34), small = GlyphRows(1, 97);
};

TEST_F(SetsTest, ClearBlanksTheGlyphsOfTheCurrentFontAndKeepsTheCodes) {
  std::memcpy(FontBank[2], FontBank[1], sizeof FontBank[1]);
  Fill(1, {{0, 33}, {12, 33}, {24, 97}});
  const auto cells = Cells(1);
  ApplySetOp(kSetClear);
  EXPECT_EQ(GlyphRows(1, 33), kBlank);
  EXPECT_EQ(GlyphRows(1, 97), kBlank) << "the bottom-right cell counts too";
  EXPECT_EQ(GlyphRows(1, 34), b) << "characters outside the set stay";
  EXPECT_EQ(GlyphRows(2, 33), a) << "other fonts keep their glyphs";
  EXPECT_EQ(Cells(1), cells);
}

TEST_F(SetsTest, ClearOfAnEmptySetChangesNothing) {
  static uint8_t bank[sizeof FontBank];
  std::memcpy(bank, FontBank, sizeof FontBank);
  ApplySetOp(kSetClear);
  EXPECT_EQ(std::memcmp(bank, FontBank, sizeof FontBank), 0);
}

TEST_F(SetsTest, CopyInOneFontPasteInAnother) {
  Fill(1, {{0, 33}, {1, 34}});
  ApplySetOp(kSetCopy);
  CurrentFont = 2;
  ApplySetOp(kSetPaste);
  EXPECT_EQ(GlyphRows(2, 33), a);
  EXPECT_EQ(GlyphRows(2, 34), b);
}

TEST_F(SetsTest, PasteCarriesTheLookCellByCellToAnotherSet) {
  Fill(1, {{0, 33}, {1, 34}});
  Fill(2, {{0, 65}});
  const Rows own66 = GlyphRows(1, 66);
  ApplySetOp(kSetCopy);
  CurrentSet = 2;
  ApplySetOp(kSetPaste);
  EXPECT_EQ(GlyphRows(1, 65), a);
  EXPECT_EQ(GlyphRows(1, 34), b);
  EXPECT_EQ(GlyphRows(1, 66), own66);
  EXPECT_EQ(SetTable[2][1], -1) << "an empty target cell takes nothing";
}

TEST_F(SetsTest, PasteWhereTwoCellsHoldOneCodeKeepsTheLaterPicture) {
  Fill(1, {{0, 33}, {1, 34}});
  Fill(2, {{0, 65}, {1, 65}});
  ApplySetOp(kSetCopy);
  CurrentSet = 2;
  ApplySetOp(kSetPaste);
  EXPECT_EQ(GlyphRows(1, 65), b);
}

TEST_F(SetsTest, CopyTakesASnapshotOfTheGlyphs) {
  Fill(1, {{3, 33}});
  ApplySetOp(kSetCopy);
  SetGlyph(1, 33, kBox);
  ApplySetOp(kSetPaste);
  EXPECT_EQ(GlyphRows(1, 33), a);
}

TEST_F(SetsTest, PasteBeforeAnyCopyChangesNothing) {
  Fill(1, {{0, 33}, {24, 34}});
  static uint8_t bank[sizeof FontBank];
  std::memcpy(bank, FontBank, sizeof FontBank);
  ApplySetOp(kSetPaste);
  EXPECT_EQ(std::memcmp(bank, FontBank, sizeof FontBank), 0);
}

TEST_F(SetsTest, CopyOfAnEmptySetEmptiesTheClipboard) {
  Fill(1, {{0, 33}});
  Fill(2, {{0, 65}});
  ApplySetOp(kSetCopy);
  CurrentSet = 3;
  ApplySetOp(kSetCopy);
  CurrentSet = 2;
  const Rows own65 = GlyphRows(1, 65);
  ApplySetOp(kSetPaste);
  EXPECT_EQ(GlyphRows(1, 65), own65);
}

// Cells may hold anything after a damaged file; only codes 0..127 are characters.
TEST_F(SetsTest, CellsWithoutAValidCodeAreLeftAlone) {
  Fill(1, {{0, 500}, {1, -7}, {2, 128}, {3, 33}});
  ApplySetOp(kSetCopy);
  ApplySetOp(kSetClear);
  EXPECT_EQ(GlyphRows(1, 33), kBlank);
  ApplySetOp(kSetPaste);
  EXPECT_EQ(GlyphRows(1, 33), a);
  EXPECT_EQ(SetTable[1][0], 500);
}

TEST_F(SetsTest, PlaceCellPutsThePickedCharacterAndErases) {
  PickedChar = 33;
  PlaceCell(0);
  PlaceCell(24);
  EXPECT_EQ(SetTable[1][0], 33);
  EXPECT_EQ(SetTable[1][24], 33);
  PlaceCell(24 + 50);
  EXPECT_EQ(SetTable[1][24], -1);
  EXPECT_EQ(GlyphRows(1, 33), a) << "erasing a cell leaves the character's pixels";
  EXPECT_EQ(SetTable[2][0], -1) << "only the current set changes";
}

TEST_F(SetsTest, PlaceCellIgnoresNumbersThatNameNoCell) {
  PickedChar = 33;
  for (int n : {-1, 25, 26, 49, 75, 1000}) PlaceCell(n);
  for (int set = 0; set <= kSetCount; ++set)
    for (int cell = 0; cell < kSetCells; ++cell)
      ASSERT_EQ(SetTable[set][cell], -1) << "set " << set << " cell " << cell;
}

struct Append {
  int key;
  int firstCell;  // the row the key selects starts here; -1: no row
};

class AppendToRowTest : public SetsTest, public ::testing::WithParamInterface<Append> {};

TEST_P(AppendToRowTest, FillsTheRowLeftToRightAndStopsWhenFull) {
  const Append& p = GetParam();
  CurrentSet = 7;
  if (p.firstCell >= 0) SetTable[7][p.firstCell + 1] = 99;
  for (int code : {10, 11, 12, 13, 14}) AppendToRow(code, p.key);
  std::array<int32_t, kSetCells> expected;
  expected.fill(-1);
  if (p.firstCell >= 0) {
    const int row[] = {10, 99, 11, 12, 13};  // 14 finds the row full
    for (int c = 0; c < 5; ++c) expected[p.firstCell + c] = row[c];
  }
  EXPECT_EQ(Cells(7), expected);
}

INSTANTIATE_TEST_SUITE_P(DigitKeys, AppendToRowTest,
                         ::testing::Values(Append{0x31, 0}, Append{0x32, 5}, Append{0x33, 10},
                                           Append{0x34, 15}, Append{0x35, 20}, Append{0x30, -1},
                                           Append{0x36, -1}, Append{0, -1}));

}  // namespace
