#include <gtest/gtest.h>

#include <algorithm>

#include "FileTestKit.h"
#include "color/Colors.h"
#include "files/ProjectFile.h"
#include "font/FontBank.h"
#include "render/Canvases.h"
#include "support/Invariants.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

// Section offsets of a project file.
constexpr std::size_t kSets = 10244, kRegisters = 12744, kDisplay = 12750, kMap = 12774;

const Bytes kDefaultColors = Bytes{14, 0, 184, 184, 134, 68} +
                             Bytes{255, 255, 255, 0, 0, 0, 0, 0, 194, 119, 31, 0,
                                   71, 183, 27, 0, 44, 119, 207, 0, 149, 20, 123, 0};

Bytes StartUpProject() {
  return Text("FPRJ") + Bytes(DefaultFont, DefaultFont + 1024) + Repeat(9216, 0) +
         Repeat(2500, 255) + kDefaultColors + Repeat(9600, 255);
}

class ProjectFileTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  TempDir dir;

  void Answer(const std::string& name) { ui.fileAnswers.push_back({name, 0}); }
  void SaveAs(const std::string& name) {
    Answer(dir.File(name));
    SaveProject("zapiszjako");
  }
  void Load(const std::string& path) {
    Answer(path);
    LoadProject();
  }
  void LoadBytes(const Bytes& file) {
    WriteBytes(dir.File("in.proj"), file);
    Load(dir.File("in.proj"));
  }
};

TEST_F(ProjectFileTest, AProjectSavedAtStartUpHoldsTheDefaults) {
  SaveAs("start");
  const Bytes file = ReadBytes(dir.File("start.proj"));
  EXPECT_EQ(file.size(), 22374u);
  EXPECT_EQ(file, StartUpProject());
}

TEST_F(ProjectFileTest, EachTableHasItsPlace) {
  FontBank[3][1][0][2] = 1;
  SetTable[2][3] = 65;
  ColorRegisters[kPf3] = 200;
  DisplayColors[kPf0] = ColorRef(9, 8, 7);
  ViewMap[1][0] = 33;
  ViewMap[59][39] = 127;
  SaveAs("places.proj");
  Bytes expected = StartUpProject();
  expected[4 + 2 * 1024 + 8 + 2] = 0x80;
  expected[kSets + 25 + 3] = 65;
  expected[kRegisters + 5] = 200;
  std::copy_n(Bytes{9, 8, 7, 0}.begin(), 4, expected.begin() + kDisplay + 8);
  std::copy_n(Bytes{33, 0, 0, 0}.begin(), 4, expected.begin() + kMap + 4);
  std::copy_n(Bytes{127, 0, 0, 0}.begin(), 4, expected.end() - 4);
  EXPECT_EQ(ReadBytes(dir.File("places.proj")), expected);
}

TEST_F(ProjectFileTest, TheWholeWorkComesBackAsItWas) {
  for (int f = 1; f <= kFontCount; ++f) FontBank[f][f * 11][f % 8][(f * 3) % 8] = 1;
  for (int s = 1; s <= kSetCount; ++s) SetTable[s][s % 25] = s;
  for (int k = kLum; k <= kPf3; ++k) {
    ColorRegisters[k] = 40 * k;
    DisplayColors[k] = ColorRef(k, 2 * k, 3 * k);
  }
  for (int c = 0; c < kMapColumns; ++c) ViewMap[c][c % kMapRows] = c;
  SaveAs("work");
  const ModelPicture saved;

  StartUpModel();
  Load(dir.File("work.proj"));
  EXPECT_TRUE(ModelPicture() == saved);
}

TEST_F(ProjectFileTest, SaveAsRemembersTheFileForSave) {
  SaveAs("work");
  EXPECT_EQ(ProjectPath, dir.File("work.proj"));
  EXPECT_EQ(ui.status[2], "Project: work.proj");
  EXPECT_EQ(ui.fileDialogs.size(), 1u);

  SetTable[1][0] = 7;
  SaveProject("zapisz");
  EXPECT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ReadBytes(dir.File("work.proj"))[kSets], 7);
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{"work.proj"});
}

TEST_F(ProjectFileTest, SaveWithoutAProjectDoesNothing) {
  SaveProject("zapisz");
  EXPECT_TRUE(ui.fileDialogs.empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.status.count(2), 0u);
  EXPECT_EQ(ProjectPath, "");
}

TEST_F(ProjectFileTest, ACancelledSaveAsKeepsTheProject) {
  SaveAs("work");
  SaveProject("zapiszjako");  // no answer: cancelled
  EXPECT_EQ(ProjectPath, dir.File("work.proj"));
  EXPECT_EQ(ui.status[2], "Project: work.proj");
}

TEST_F(ProjectFileTest, LoadingNamesTheProjectAndKeepsTheSelections) {
  WriteBytes(dir.File("demo.proj"), StartUpProject());
  CurrentFont = 4;
  CurrentSet = 9;
  CurrentChar = 33;
  GfxMode = 1;
  LeftColor = kPf1;
  ui.painted.clear();
  Load(dir.File("demo.proj"));
  EXPECT_EQ(ProjectPath, dir.File("demo.proj"));
  EXPECT_EQ(ui.status[2], "Project: demo.proj");
  EXPECT_EQ(std::vector<int>({CurrentFont, CurrentSet, CurrentChar, GfxMode, LeftColor}),
            std::vector<int>({4, 9, 33, 1, kPf1}));
  EXPECT_NE(std::find(ui.painted.begin(), ui.painted.end(), Canvas::Pf3Swatch), ui.painted.end());

  SetTable[5][5] = 5;
  SaveProject("zapisz");
  EXPECT_EQ(ReadBytes(dir.File("demo.proj"))[kSets + 4 * 25 + 5], 5);
}

TEST_F(ProjectFileTest, MissingBytesReadAsZero) {
  // The signature, then font 1's first character and half of its second.
  LoadBytes(Text("FPRJ") + Repeat(12, 0xFF));
  PackFont(1);
  EXPECT_EQ(Bytes(ExportBuffer, ExportBuffer + 1024), Repeat(12, 0xFF) + Repeat(1012, 0));
  for (int f = 2; f <= kFontCount; ++f) {
    PackFont(f);
    EXPECT_EQ(Bytes(ExportBuffer, ExportBuffer + 1024), Repeat(1024, 0)) << "font " << f;
  }
  EXPECT_EQ(SetTable[1][0], 0);
  EXPECT_EQ(SetTable[100][24], 0);
  EXPECT_EQ(ColorRegisters[kLum], 0);
  EXPECT_EQ(DisplayColors[kLum], 0u);
  EXPECT_EQ(ViewMap[0][0], 0);
  EXPECT_EQ(ViewMap[59][39], 0);
}

TEST_F(ProjectFileTest, APartlyPresentMapCellKeepsItsBytes) {
  Bytes file = StartUpProject();
  file.resize(kMap + 4 + 1);  // cell (0,0) whole, then one byte of cell (1,0)
  file.back() = 33;
  LoadBytes(file);
  EXPECT_EQ(ViewMap[0][0], -1);
  EXPECT_EQ(ViewMap[1][0], 33);
  EXPECT_EQ(ViewMap[2][0], 0);
}

TEST_F(ProjectFileTest, BytesAfterTheLayoutAreIgnored) {
  LoadBytes(StartUpProject() + Repeat(5000, 0x42));
  SaveAs("again");
  EXPECT_EQ(ReadBytes(dir.File("again.proj")), StartUpProject());
}

TEST_F(ProjectFileTest, DamagedCellsReadAsEmpty) {
  Bytes file = StartUpProject();
  file[kSets] = 128;
  file[kSets + 1] = 254;
  file[kSets + 2] = 127;
  const std::pair<int, uint32_t> cells[] = {
      {0, 128}, {1, uint32_t(-2)}, {2, 0x7FFFFFFF}, {3, 0x80000000}, {4, 1000}, {5, 127}, {6, 0}};
  for (const auto& [c, v] : cells) std::copy_n(LittleEndian(v).begin(), 4, file.begin() + kMap + 4 * c);
  LoadBytes(file);
  EXPECT_EQ(std::vector<int>({SetTable[1][0], SetTable[1][1], SetTable[1][2]}),
            std::vector<int>({-1, -1, 127}));
  const int expected[] = {-1, -1, -1, -1, -1, 127, 0};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(ViewMap[c][0], expected[c]) << "column " << c;
  EXPECT_EQ(CheckModelInvariants(), "");
}

class ForeignProjectTest : public ProjectFileTest, public ::testing::WithParamInterface<Bytes> {};

TEST_P(ForeignProjectTest, IsRefusedAndChangesNothing) {
  SaveAs("earlier");
  ui.painted.clear();
  const ModelPicture before;
  LoadBytes(GetParam());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error!");
  EXPECT_EQ(ui.messages[0].text, "This file is not project QVX!");
  EXPECT_TRUE(ModelPicture() == before);
  EXPECT_EQ(ui.status[2], "Project: earlier.proj");
  EXPECT_TRUE(ui.painted.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignProjectTest,
                         ::testing::Values(Text("QVXC") + kDefaultColors, Text("LVXS") + Repeat(2500, 255),
                                           Text("QVXS") + Repeat(25, 255), Bytes{}, Text("FPR"),
                                           Text("fprj") + Repeat(22370, 0)));

TEST_F(ProjectFileTest, ALoadThatCannotOpenItsFileIsSilent) {
  const ModelPicture before;
  Load(dir.File("missing.proj"));
  Load(dir.Path().string());
  EXPECT_TRUE(ModelPicture() == before);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.status.count(2), 0u);
}

struct NameCase {
  const char* entered;
  const char* written;
};

class ProjectNameTest : public ProjectFileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ProjectNameTest, ProjIsAppendedUnlessTheNameEndsInIt) {
  SaveAs(GetParam().entered);
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{GetParam().written});
  EXPECT_EQ(ui.status[2], std::string("Project: ") + GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Names, ProjectNameTest,
                         ::testing::Values(NameCase{"work", "work.proj"},
                                           NameCase{"work.PROJ", "work.PROJ"},
                                           NameCase{"work.proj.bak", "work.proj.bak.proj"},
                                           NameCase{"roj", "roj.proj"}));

TEST(FileNameOfPathTest, TakesTheTextAfterTheLastSeparatorOfEitherKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/ann/art/demo.proj", "demo.proj"},
      {"C:\\art\\demo.proj", "demo.proj"},
      {"D:\\art/sub\\demo.proj", "demo.proj"},
      {"demo.proj", "demo.proj"},
      {"/home/ann/", ""},
      {"C:\\art\\", ""},
      {"", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(FileNameOfPath(path), name) << path;
}

}  // namespace
