/*
 * Checks the operations on character sets, which are grids of 25 cells holding character codes,
 * with -1 for an empty cell. A set stores no pixels: clearing and pasting change the glyphs that
 * its codes name in the current font, while placing, erasing and appending change only the codes.
 * Copy keeps the glyphs in the session, so a later paste can go to another font or another set.
 * The tests work on a start-up document and a new session, where font 1 and set 1 are current, and
 * compare whole documents where nothing may change.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>

#include "document/Document.h"
#include "document/Session.h"
#include "font/Sets.h"

namespace {

using Rows = std::array<uint8_t, 8>;

constexpr Rows kBlank{};
constexpr Rows kBox = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF};

class SetsTest : public ::testing::Test {
 protected:
  // Must stay declared before the glyph members below: members are initialised in order of
  // declaration, and GlyphOf reads doc. Those members are copies, so they still hold the original
  // pixels after a test clears the font.
  Document doc = Document::StartUp();
  Session session;
  // The built-in font's "A" (33), "B" (34) and "a" (97).
  const Rows a = GlyphOf(1, 33), b = GlyphOf(1, 34), small = GlyphOf(1, 97);

  Rows GlyphOf(int font, int code) const { return doc.FontBank[font][code].rows; }
  // Fills cells of a set: {cell, code} pairs.
  void Fill(int set, std::initializer_list<std::pair<int, int>> cells) {
    // Stores the code unchecked, which lets a test plant codes that name no character.
    for (auto [cell, code] : cells) doc.SetTable[set][cell] = code;
  }
  void Apply(SetOp op) { ApplySetOp(doc, session, op); }
};

TEST_F(SetsTest, ClearBlanksTheGlyphsOfTheCurrentFontAndKeepsTheCodes) {
  // Font 2 starts blank, so it is filled first; otherwise there would be no glyph there for Clear
  // to spare.
  doc.FontBank[2] = doc.FontBank[1];
  Fill(1, {{0, 33}, {12, 33}, {24, 97}});
  const SetCells cells = doc.SetTable[1];
  Apply(SetOp::Clear);
  EXPECT_EQ(GlyphOf(1, 33), kBlank);
  EXPECT_EQ(GlyphOf(1, 97), kBlank) << "the bottom-right cell counts too";
  EXPECT_EQ(GlyphOf(1, 34), b) << "characters outside the set stay";
  EXPECT_EQ(GlyphOf(2, 33), a) << "other fonts keep their glyphs";
  EXPECT_EQ(doc.SetTable[1], cells);
}

TEST_F(SetsTest, ClearOfAnEmptySetChangesNothing) {
  const Document before = doc;
  Apply(SetOp::Clear);
  EXPECT_EQ(doc, before);
}

TEST_F(SetsTest, CopyInOneFontPasteInAnother) {
  Fill(1, {{0, 33}, {1, 34}});
  Apply(SetOp::Copy);
  session.CurrentFont = 2;
  Apply(SetOp::Paste);
  EXPECT_EQ(GlyphOf(2, 33), a);
  EXPECT_EQ(GlyphOf(2, 34), b);
}

// Cells are matched by position, not by code. Cell 0 carries the "A" from code 33 to code 65,
// because that is what set 2 holds there. Cell 1 of set 2 is empty, so the "B" goes nowhere.
TEST_F(SetsTest, PasteCarriesTheLookCellByCellToAnotherSet) {
  Fill(1, {{0, 33}, {1, 34}});
  Fill(2, {{0, 65}});
  const Rows own66 = GlyphOf(1, 66);
  Apply(SetOp::Copy);
  session.CurrentSet = 2;
  Apply(SetOp::Paste);
  EXPECT_EQ(GlyphOf(1, 65), a);
  EXPECT_EQ(GlyphOf(1, 34), b);
  EXPECT_EQ(GlyphOf(1, 66), own66);
  EXPECT_EQ(doc.SetTable[2][1], -1) << "an empty target cell takes nothing";
}

// Paste goes through the cells in ascending order: cell 0 gives code 65 the "A", then cell 1
// replaces it with the "B".
TEST_F(SetsTest, PasteWhereTwoCellsHoldOneCodeKeepsTheLaterPicture) {
  Fill(1, {{0, 33}, {1, 34}});
  Fill(2, {{0, 65}, {1, 65}});
  Apply(SetOp::Copy);
  session.CurrentSet = 2;
  Apply(SetOp::Paste);
  EXPECT_EQ(GlyphOf(1, 65), b);
}

TEST_F(SetsTest, CopyTakesASnapshotOfTheGlyphs) {
  Fill(1, {{3, 33}});
  Apply(SetOp::Copy);
  doc.FontBank[1][33].rows = kBox;
  Apply(SetOp::Paste);
  EXPECT_EQ(GlyphOf(1, 33), a);
}

// Unlike CharOp::Paste, which clears the glyph when nothing was copied, an empty clipboard cell is
// skipped here.
TEST_F(SetsTest, PasteBeforeAnyCopyChangesNothing) {
  Fill(1, {{0, 33}, {24, 34}});
  const Document before = doc;
  Apply(SetOp::Paste);
  EXPECT_EQ(doc, before);
}

TEST_F(SetsTest, CopyOfAnEmptySetEmptiesTheClipboard) {
  Fill(1, {{0, 33}});
  Fill(2, {{0, 65}});
  Apply(SetOp::Copy);
  // Set 3 is empty, so this second Copy must drop the "A" held from set 1. If it only added to the
  // clipboard, code 65 would turn into an "A" below.
  session.CurrentSet = 3;
  Apply(SetOp::Copy);
  session.CurrentSet = 2;
  const Rows own65 = GlyphOf(1, 65);
  Apply(SetOp::Paste);
  EXPECT_EQ(GlyphOf(1, 65), own65);
}

// Cells may hold anything after a damaged file; only codes 0..127 are characters.
TEST_F(SetsTest, CellsWithoutAValidCodeAreLeftAlone) {
  // The one valid cell shows that bad neighbours are skipped without stopping the operation: 33 is
  // still copied, cleared and restored.
  Fill(1, {{0, 500}, {1, -7}, {2, 128}, {3, 33}});
  Apply(SetOp::Copy);
  Apply(SetOp::Clear);
  EXPECT_EQ(GlyphOf(1, 33), kBlank);
  Apply(SetOp::Paste);
  EXPECT_EQ(GlyphOf(1, 33), a);
  EXPECT_EQ(doc.SetTable[1][0], 500);
}

// A set or font number outside the tables leaves everything as it is.
TEST_F(SetsTest, NothingAtAllWithASetOrFontOutOfRange) {
  Fill(1, {{0, 33}});
  Apply(SetOp::Copy);
  session.PickedChar = 33;
  const Document before = doc;
  const Session held = session;
  // The first three pairs have a bad set number, the last two a bad font number. Sets run from 1
  // to 100 and fonts from 1 to 10.
  for (auto [set, font] : {std::pair{0, 1}, {101, 1}, {-1, 1}, {1, 0}, {1, 11}}) {
    session.CurrentSet = set;
    session.CurrentFont = font;
    for (SetOp op : {SetOp::Clear, SetOp::Copy, SetOp::Paste}) Apply(op);
    PlaceCell(doc, session, 0, Placement::Place);
    PlaceCell(doc, session, 0, Placement::Erase);
    AppendToRow(doc, session, 33, 0x31);
  }
  EXPECT_EQ(doc, before);
  EXPECT_EQ(session.SetClipboard, held.SetClipboard);
}

TEST_F(SetsTest, PlaceCellPutsThePickedCharacterAndErases) {
  session.PickedChar = 33;
  PlaceCell(doc, session, 0, Placement::Place);
  PlaceCell(doc, session, 24, Placement::Place);
  EXPECT_EQ(doc.SetTable[1][0], 33);
  EXPECT_EQ(doc.SetTable[1][24], 33);
  PlaceCell(doc, session, 24, Placement::Erase);
  EXPECT_EQ(doc.SetTable[1][24], -1);
  EXPECT_EQ(GlyphOf(1, 33), a) << "erasing a cell leaves the character's pixels";
  EXPECT_EQ(doc.SetTable[2][0], -1) << "only the current set changes";
}

// Valid cells are 0 to 24. A larger number must not be carried over into the cells of a following
// set.
TEST_F(SetsTest, PlaceCellIgnoresNumbersThatNameNoCell) {
  session.PickedChar = 33;
  const Document before = doc;
  for (Placement placement : {Placement::Place, Placement::Erase})
    for (int n : {-1, 25, 26, 49, 50, 74, 75, 1000}) PlaceCell(doc, session, n, placement);
  EXPECT_EQ(doc, before);
  // Starts at 0 because the table has an unused slot before set 1, and that must stay empty too.
  for (int set = 0; set <= kSetCount; ++set)
    for (int cell = 0; cell < kSetCells; ++cell)
      ASSERT_EQ(doc.SetTable[set][cell], -1) << "set " << set << " cell " << cell;
}

struct Append {
  // The character code of a digit key: 0x31 is "1" and selects cells 0 to 4, 0x35 is "5" and
  // selects cells 20 to 24.
  int key;
  int firstCell;  // the row the key selects starts here; -1: no row
};

class AppendToRowTest : public SetsTest, public ::testing::WithParamInterface<Append> {};

TEST_P(AppendToRowTest, FillsTheRowLeftToRightAndStopsWhenFull) {
  const Append& p = GetParam();
  session.CurrentSet = 7;
  // Occupies the second cell of the row beforehand, so appending has to step over it: 10 goes to
  // the first cell and 11 to the third.
  if (p.firstCell >= 0) doc.SetTable[7][p.firstCell + 1] = 99;
  for (int code : {10, 11, 12, 13, 14}) AppendToRow(doc, session, code, p.key);
  // The whole set is compared, so a code 14 that ran on into the next row would be caught.
  SetCells expected;
  expected.fill(-1);
  if (p.firstCell >= 0) {
    const int row[] = {10, 99, 11, 12, 13};  // 14 finds the row full
    for (int c = 0; c < 5; ++c) expected[p.firstCell + c] = row[c];
  }
  EXPECT_EQ(doc.SetTable[7], expected);
}

INSTANTIATE_TEST_SUITE_P(DigitKeys, AppendToRowTest,
                         ::testing::Values(Append{0x31, 0}, Append{0x32, 5}, Append{0x33, 10},
                                           Append{0x34, 15}, Append{0x35, 20}, Append{0x30, -1},
                                           Append{0x36, -1}, Append{0, -1}));

// The key is a valid one, so the code alone is the reason for refusing.
TEST_F(SetsTest, AppendToRowTakesOnlyCharacterCodes) {
  const Document before = doc;
  for (int code : {-1, 128, 500}) AppendToRow(doc, session, code, 0x31);
  EXPECT_EQ(doc, before);
}

}  // namespace
