/*
 * Checks the two set files: one set of 25 cells behind QVXS, and all 100 sets behind LVXS. Tests
 * fill doc.SetTable or hand-made bytes, run Save or Load through the fixture, and compare the file
 * or the table with values worked out here. A single set is saved from and loaded into
 * session.CurrentSet, so that selection decides which row of the table is touched. Refused loads
 * must leave the whole snapshot and the screen alone.
 */
#include <gtest/gtest.h>

#include "FileTestKit.h"
#include "support/Invariants.h"

namespace {

class SetFileTest : public FileCommandTest {};

TEST_F(SetFileTest, AnEmptySetIsTheSignatureAnd25EmptyCells) {
  Save(FileKind::Set, "empty");
  EXPECT_EQ(ReadBytes(dir.File("empty.set")), Text("QVXS") + Repeat(25, 255));
}

// Cell i of set s is at 4 + 25 * (s - 1) + i. Set 2, cell 3 is therefore byte 32, and set 100,
// cell 24 is byte 2503, the last.
TEST_F(SetFileTest, AllSetsAre2504BytesInSetAndCellOrder) {
  doc.SetTable[1][0] = 0;
  doc.SetTable[2][3] = 65;
  doc.SetTable[100][24] = 127;
  Save(FileKind::Sets, "all");
  const Bytes file = ReadBytes(dir.File("all.sets"));
  ASSERT_EQ(file.size(), 2504u);
  Bytes expected = Text("LVXS") + Repeat(2500, 255);
  expected[4] = 0;
  expected[4 + 25 + 3] = 65;
  expected[2503] = 127;
  EXPECT_EQ(file, expected);
}

TEST_F(SetFileTest, ASetSavedFromSet7LandsInTheCurrentSet12) {
  // Every third cell is empty and the others hold 4 * i, at most 92, so both kinds of cell make
  // the trip.
  for (int i = 0; i < kSetCells; ++i) doc.SetTable[7][i] = i % 3 == 0 ? -1 : 4 * i;
  session.CurrentSet = 7;
  Save(FileKind::Set, "seven.set");
  EXPECT_EQ(ReadBytes(dir.File("seven.set")).size(), 29u);
  const Snapshot saved = Now();

  session.CurrentSet = 12;
  Load(FileKind::Set, dir.File("seven.set"));
  for (int i = 0; i < kSetCells; ++i) EXPECT_EQ(doc.SetTable[12][i], saved.doc.SetTable[7][i]) << "cell " << i;
  // Set 7 must stay as it was: the file does not carry the number of the set it came from, and the
  // load goes by the current set alone.
  for (int i = 0; i < kSetCells; ++i) EXPECT_EQ(doc.SetTable[7][i], saved.doc.SetTable[7][i]);
  EXPECT_EQ(session.CurrentSet, 12);
  EXPECT_FALSE(ui.painted.empty());
}

TEST_F(SetFileTest, AllSetsComeBackAsTheyWere) {
  for (int s = 1; s <= kSetCount; ++s)
    for (int i = 0; i < kSetCells; ++i) doc.SetTable[s][i] = (s * 7 + i) % 129 - 1;
  Save(FileKind::Sets, "all");
  const Snapshot saved = Now();
  // Puts a fresh table in place, so the equality below has to come from the load.
  doc.SetTable = Document().SetTable;
  Load(FileKind::Sets, dir.File("all.sets"));
  EXPECT_TRUE(Now() == saved);
}

struct ForeignCase {
  FileKind kind;
  Bytes file;
  const char* text;
};

// The parameter names the command as well as the bytes, because the same file can be right for one
// kind and foreign to the other.
class ForeignSetTest : public SetFileTest, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignSetTest, IsRefusedAndChangesNothing) {
  const Snapshot before = Now();
  LoadBytes(GetParam().kind, GetParam().file);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error!");
  EXPECT_EQ(ui.messages[0].text, GetParam().text);
  EXPECT_TRUE(Now() == before);
  EXPECT_TRUE(ui.painted.empty());
}

const char kSetText[] = "This file is not QVX set data!";
const char kSetsText[] = "This file is not QVX sets data!";

// The first two cases swap the two set files. Each is a complete, well-formed file of the other
// kind, so only the signature tells them apart. The rest cover other kinds, an empty file, a
// signature of three bytes and one in small letters.
INSTANTIATE_TEST_SUITE_P(
    Files, ForeignSetTest,
    ::testing::Values(ForeignCase{FileKind::Set, Text("LVXS") + Repeat(2500, 0), kSetText},
                      ForeignCase{FileKind::Sets, Text("QVXS") + Repeat(25, 0), kSetsText},
                      ForeignCase{FileKind::Set, Text("QVXC") + Repeat(30, 0), kSetText},
                      ForeignCase{FileKind::Sets, Text("FPRJ") + Repeat(100, 0), kSetsText},
                      ForeignCase{FileKind::Set, {}, kSetText},
                      ForeignCase{FileKind::Sets, Text("LVX"), kSetsText},
                      ForeignCase{FileKind::Set, Text("qvxs") + Repeat(25, 0), kSetText}));

TEST_F(SetFileTest, CellsPastTheEndOfAShortFileBecomeCharacterZero) {
  LoadBytes(FileKind::Set, Text("QVXS") + Bytes{5, 255, 6});
  // The file holds three cells, of which 255 means empty; from the fourth on the missing bytes
  // read as 0, which is character zero and not an empty cell.
  const int32_t expected[5] = {5, -1, 6, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(doc.SetTable[1][i], expected[i]);
  EXPECT_EQ(doc.SetTable[1][24], 0);

  // 25 cells fill exactly set 1, so sets 2 to 100 are missing and become zeros.
  LoadBytes(FileKind::Sets, Text("LVXS") + Repeat(25, 9));
  EXPECT_EQ(doc.SetTable[1][24], 9);
  EXPECT_EQ(doc.SetTable[2][0], 0);
  EXPECT_EQ(doc.SetTable[100][24], 0);
}

TEST_F(SetFileTest, BytesAfterTheLayoutAreIgnored) {
  LoadBytes(FileKind::Set, Text("QVXS") + Repeat(25, 3) + Repeat(1000, 200));
  EXPECT_EQ(doc.SetTable[1][24], 3);
  // The surplus bytes must not run on into the next set, which is still empty.
  EXPECT_EQ(doc.SetTable[2][0], -1);
}

TEST_F(SetFileTest, DamagedCellsReadAsEmpty) {
  Load(FileKind::Set, GLYPH_TEST_DATA "/files-damaged-cells.set");
  const int32_t expected[7] = {0, 127, -1, -1, -1, -1, 65};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(doc.SetTable[1][i], expected[i]) << "cell " << i;
  EXPECT_EQ(CheckModelInvariants(doc, session), "");

  // 128 is the first value past the last character, 127, and has to become -1 like the other
  // invalid ones.
  LoadBytes(FileKind::Sets, Text("LVXS") + Repeat(2500, 128));
  EXPECT_EQ(doc.SetTable[50][10], -1);
  EXPECT_EQ(CheckModelInvariants(doc, session), "");
}

TEST_F(SetFileTest, ALoadThatCannotOpenItsFileSaysSoAndChangesNothing) {
  const Snapshot before = Now();
  Load(FileKind::Set, dir.File("missing.set"));
  Load(FileKind::Sets, dir.File("missing.sets"));
  EXPECT_TRUE(Now() == before);
  ASSERT_EQ(ui.messages.size(), 2u);
  // rfind from position 0 can only match at the start, so this tests the prefix.
  for (const auto& m : ui.messages) EXPECT_EQ(m.text.rfind("Cannot open ", 0), 0u) << m.text;
  EXPECT_TRUE(ui.painted.empty());
}

// The unnamed namespace keeps this type apart from the NameCase of the project tests, which has
// other fields.
struct NameCase {
  FileKind kind;
  const char* entered;
  const char* written;
};

class SetNameTest : public SetFileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SetNameTest, TheScopesExtensionIsAppendedUnlessTheNameEndsInIt) {
  Save(GetParam().kind, GetParam().entered);
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{GetParam().written});
}

// "tiles.sets" does not end in ".set", so it gets a second extension. "set" lacks the dot and is a
// plain name.
INSTANTIATE_TEST_SUITE_P(OneSet, SetNameTest,
                         ::testing::Values(NameCase{FileKind::Set, "tiles", "tiles.set"},
                                           NameCase{FileKind::Set, "tiles.SET", "tiles.SET"},
                                           NameCase{FileKind::Set, "tiles.sets", "tiles.sets.set"},
                                           NameCase{FileKind::Set, "set", "set.set"}));

// The same rule the other way round: ".set" is no ending for all sets, so "tiles.set" becomes
// "tiles.set.sets".
INSTANTIATE_TEST_SUITE_P(AllSets, SetNameTest,
                         ::testing::Values(NameCase{FileKind::Sets, "tiles", "tiles.sets"},
                                           NameCase{FileKind::Sets, "tiles.SETS", "tiles.SETS"},
                                           NameCase{FileKind::Sets, "tiles.set", "tiles.set.sets"},
                                           NameCase{FileKind::Sets, "sets", "sets.sets"}));

}  // namespace
