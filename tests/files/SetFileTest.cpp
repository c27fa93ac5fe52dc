#include <gtest/gtest.h>

#include "FileTestKit.h"
#include "files/SetFile.h"
#include "support/Invariants.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

class SetFileTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  TempDir dir;

  void SetUp() override { ui.painted.clear(); }
  void Answer(const std::string& name) { ui.fileAnswers.push_back({name, 0}); }
  void Save(int scope, const std::string& name) {
    Answer(dir.File(name));
    SaveSetFile(scope);
  }
  void Load(int scope, const std::string& path) {
    Answer(path);
    LoadSetFile(scope);
  }
  void LoadBytes(int scope, const Bytes& file) {
    WriteBytes(dir.File("in"), file);
    Load(scope, dir.File("in"));
  }
};

TEST_F(SetFileTest, AnEmptySetIsTheSignatureAnd25EmptyCells) {
  Save(1, "empty");
  EXPECT_EQ(ReadBytes(dir.File("empty.set")), Text("QVXS") + Repeat(25, 255));
}

TEST_F(SetFileTest, AllSetsAre2504BytesInSetAndCellOrder) {
  SetTable[1][0] = 0;
  SetTable[2][3] = 65;
  SetTable[100][24] = 127;
  Save(2, "all");
  const Bytes file = ReadBytes(dir.File("all.sets"));
  ASSERT_EQ(file.size(), 2504u);
  Bytes expected = Text("LVXS") + Repeat(2500, 255);
  expected[4] = 0;
  expected[4 + 25 + 3] = 65;
  expected[2503] = 127;
  EXPECT_EQ(file, expected);
}

TEST_F(SetFileTest, ASetSavedFromSet7LandsInTheCurrentSet12) {
  for (int i = 0; i < kSetCells; ++i) SetTable[7][i] = i % 3 == 0 ? -1 : 4 * i;
  CurrentSet = 7;
  Save(1, "seven.set");
  EXPECT_EQ(ReadBytes(dir.File("seven.set")).size(), 29u);
  const ModelPicture saved;

  CurrentSet = 12;
  Load(1, dir.File("seven.set"));
  for (int i = 0; i < kSetCells; ++i) EXPECT_EQ(SetTable[12][i], saved.sets[7][i]) << "cell " << i;
  for (int i = 0; i < kSetCells; ++i) EXPECT_EQ(SetTable[7][i], saved.sets[7][i]);
  EXPECT_EQ(CurrentSet, 12);
  EXPECT_FALSE(ui.painted.empty());
}

TEST_F(SetFileTest, AllSetsComeBackAsTheyWere) {
  for (int s = 1; s <= kSetCount; ++s)
    for (int i = 0; i < kSetCells; ++i) SetTable[s][i] = (s * 7 + i) % 129 - 1;
  Save(2, "all");
  const ModelPicture saved;
  InitTables();
  Load(2, dir.File("all.sets"));
  EXPECT_TRUE(ModelPicture() == saved);
}

struct ForeignCase {
  int scope;
  Bytes file;
  const char* text;
};

class ForeignSetTest : public SetFileTest, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignSetTest, IsRefusedAndChangesNothing) {
  const ModelPicture before;
  LoadBytes(GetParam().scope, GetParam().file);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error!");
  EXPECT_EQ(ui.messages[0].text, GetParam().text);
  EXPECT_TRUE(ModelPicture() == before);
  EXPECT_TRUE(ui.painted.empty());
}

const char kSetText[] = "This file is not QVX set data!";
const char kSetsText[] = "This file is not QVX sets data!";

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignSetTest,
    ::testing::Values(ForeignCase{1, Text("LVXS") + Repeat(2500, 0), kSetText},
                      ForeignCase{2, Text("QVXS") + Repeat(25, 0), kSetsText},
                      ForeignCase{1, Text("QVXC") + Repeat(30, 0), kSetText},
                      ForeignCase{2, Text("FPRJ") + Repeat(100, 0), kSetsText},
                      ForeignCase{1, {}, kSetText}, ForeignCase{2, Text("LVX"), kSetsText},
                      ForeignCase{1, Text("qvxs") + Repeat(25, 0), kSetText}));

TEST_F(SetFileTest, CellsPastTheEndOfAShortFileBecomeCharacterZero) {
  LoadBytes(1, Text("QVXS") + Bytes{5, 255, 6});
  const int32_t expected[5] = {5, -1, 6, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SetTable[1][i], expected[i]);
  EXPECT_EQ(SetTable[1][24], 0);

  LoadBytes(2, Text("LVXS") + Repeat(25, 9));
  EXPECT_EQ(SetTable[1][24], 9);
  EXPECT_EQ(SetTable[2][0], 0);
  EXPECT_EQ(SetTable[100][24], 0);
}

TEST_F(SetFileTest, BytesAfterTheLayoutAreIgnored) {
  LoadBytes(1, Text("QVXS") + Repeat(25, 3) + Repeat(1000, 200));
  EXPECT_EQ(SetTable[1][24], 3);
  EXPECT_EQ(SetTable[2][0], -1);
}

TEST_F(SetFileTest, DamagedCellsReadAsEmpty) {
  Load(1, GLYPH_TEST_DATA "/files-damaged-cells.set");
  const int32_t expected[7] = {0, 127, -1, -1, -1, -1, 65};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(SetTable[1][i], expected[i]) << "cell " << i;
  EXPECT_EQ(CheckModelInvariants(), "");

  LoadBytes(2, Text("LVXS") + Repeat(2500, 128));
  EXPECT_EQ(SetTable[50][10], -1);
  EXPECT_EQ(CheckModelInvariants(), "");
}

TEST_F(SetFileTest, ALoadThatCannotOpenItsFileIsSilent) {
  const ModelPicture before;
  Load(1, dir.File("missing.set"));
  Load(2, dir.File("missing.sets"));
  EXPECT_TRUE(ModelPicture() == before);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.painted.empty());
}

struct NameCase {
  int scope;
  const char* entered;
  const char* written;
};

class SetNameTest : public SetFileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SetNameTest, TheScopesExtensionIsAppendedUnlessTheNameEndsInIt) {
  Save(GetParam().scope, GetParam().entered);
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{GetParam().written});
}

INSTANTIATE_TEST_SUITE_P(OneSet, SetNameTest,
                         ::testing::Values(NameCase{1, "tiles", "tiles.set"},
                                           NameCase{1, "tiles.SET", "tiles.SET"},
                                           NameCase{1, "tiles.sets", "tiles.sets.set"},
                                           NameCase{1, "set", "set.set"}));

INSTANTIATE_TEST_SUITE_P(AllSets, SetNameTest,
                         ::testing::Values(NameCase{2, "tiles", "tiles.sets"},
                                           NameCase{2, "tiles.SETS", "tiles.SETS"},
                                           NameCase{2, "tiles.set", "tiles.set.sets"},
                                           NameCase{2, "sets", "sets.sets"}));

}  // namespace
