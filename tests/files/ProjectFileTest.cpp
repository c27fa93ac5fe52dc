/*
 * Checks that saving and loading a whole project keep to one fixed layout of 22374 bytes, and that
 * refused or cancelled commands leave the editor as it was. A test sets values in doc or session
 * directly, queues an answer for the file dialog, runs the command on a temporary folder and then
 * compares bytes, model, status line and messages. The expected bytes come from StartUpProject,
 * which is put together without the encoder, so a mistake in the encoder cannot hide in both
 * sides. Tests that change a cell patch those bytes at the matching section offset.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FileTestKit.h"
#include "files/BinaryFile.h"
#include "files/Codecs.h"
#include "support/Invariants.h"

namespace {

// Section offsets of a project file.
constexpr std::size_t kSets = 10244, kRegisters = 12744, kDisplay = 12750, kMap = 12774;

// Six one-byte registers, then six colours of four bytes each, red first and a zero last: 6 + 24 =
// 30 bytes, the distance from kRegisters to kMap.
const Bytes kDefaultColors = Bytes{14, 0, 24, 184, 134, 68} +
                             Bytes{255, 255, 255, 0, 0, 0, 0, 0, 194, 119, 31, 0,
                                   71, 183, 27, 0, 44, 119, 207, 0, 149, 20, 123, 0};

// The parts add up to the whole file: 4 + 1024 + 9216 + 2500 + 30 + 9600 = 22374. Font 1 is the
// default font and the other nine are blank. The 255s are empty cells: one byte each in the sets,
// four bytes each in the map, where they form a 32-bit -1.
Bytes StartUpProject() {
  return Text("FPRJ") + Bytes(DefaultFont, DefaultFont + 1024) + Repeat(9216, 0) +
         Repeat(2500, 255) + kDefaultColors + Repeat(9600, 255);
}

class ProjectFileTest : public FileCommandTest {
 protected:
  // The answer has to be queued before the save asks for it; with none queued the save counts as
  // cancelled.
  void SaveAs(const std::string& name) {
    Answer(dir.File(name));
    SaveProject(editor.ed, SaveMode::SaveAs);
  }
  void LoadBytes(const Bytes& file) {
    WriteBytes(dir.File("in.proj"), file);
    Load(FileKind::Project, dir.File("in.proj"));
  }
};

TEST_F(ProjectFileTest, AProjectSavedAtStartUpHoldsTheDefaults) {
  SaveAs("start");
  const Bytes file = ReadBytes(dir.File("start.proj"));
  EXPECT_EQ(file.size(), 22374u);
  EXPECT_EQ(file, StartUpProject());
}

TEST_F(ProjectFileTest, EachTableHasItsPlace) {
  doc.FontBank[3][1].Set(0, 2, true);
  doc.SetTable[2][3] = 65;
  doc.colors.ColorRegisters[kPf3] = 200;
  doc.colors.DisplayColors[kPf0] = ColorRef(9, 8, 7);
  doc.ViewMap[1][0] = 33;
  doc.ViewMap[59][39] = 127;
  SaveAs("places.proj");
  Bytes expected = StartUpProject();
  // Font 3 is the third block of 1024 bytes and character 1 its second block of 8, so row 2 lies
  // at 4 + 2048 + 8 + 2 = 2062. Column 0 is the high bit.
  expected[4 + 2 * 1024 + 8 + 2] = 0x80;
  expected[kSets + 25 + 3] = 65;
  expected[kRegisters + 5] = 200;
  std::copy_n(Bytes{9, 8, 7, 0}.begin(), 4, expected.begin() + kDisplay + 8);
  // Map cells run along a row: column 1 of row 0 follows column 0 directly, and (59, 39) is the
  // last cell of the file.
  std::copy_n(Bytes{33, 0, 0, 0}.begin(), 4, expected.begin() + kMap + 4);
  std::copy_n(Bytes{127, 0, 0, 0}.begin(), 4, expected.end() - 4);
  EXPECT_EQ(ReadBytes(dir.File("places.proj")), expected);
}

TEST_F(ProjectFileTest, TheWholeWorkComesBackAsItWas) {
  // The values differ by index, so a swapped font, set, register or column would show. They also
  // stay in range: font 10 marks character 110, and set 100 holds the value 100.
  for (int f = 1; f <= kFontCount; ++f) doc.FontBank[f][f * 11].Set(f % 8, (f * 3) % 8, true);
  for (int s = 1; s <= kSetCount; ++s) doc.SetTable[s][s % 25] = s;
  for (int k = kLum; k <= kPf3; ++k) {
    doc.colors.ColorRegisters[k] = 40 * k;
    doc.colors.DisplayColors[k] = ColorRef(k, 2 * k, 3 * k);
  }
  for (int c = 0; c < kMapColumns; ++c) doc.ViewMap[c][c % kMapRows] = c;
  SaveAs("work");
  const Snapshot saved = Now();

  // Without this reset the comparison below would pass even if Load did nothing.
  doc = Document::StartUp();
  session.ProjectPath.clear();
  Load(FileKind::Project, dir.File("work.proj"));
  EXPECT_TRUE(Now() == saved);
}

TEST_F(ProjectFileTest, SaveAsRemembersTheFileForSave) {
  SaveAs("work");
  EXPECT_EQ(session.ProjectPath, dir.File("work.proj"));
  EXPECT_EQ(ui.status[2], "Project: work.proj");
  EXPECT_EQ(ui.fileDialogs.size(), 1u);

  doc.SetTable[1][0] = 7;
  SaveProject(editor.ed, SaveMode::Save);
  // Still one dialog: Save went straight to the remembered path.
  EXPECT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ReadBytes(dir.File("work.proj"))[kSets], 7);
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{"work.proj"});
}

TEST_F(ProjectFileTest, SaveWithoutAProjectDoesNothing) {
  SaveProject(editor.ed, SaveMode::Save);
  EXPECT_TRUE(ui.fileDialogs.empty());
  EXPECT_TRUE(ui.messages.empty());
  // Asking for the count does not create the entry, as indexing a standard map would.
  EXPECT_EQ(ui.status.count(2), 0u);
  EXPECT_EQ(session.ProjectPath, "");
}

TEST_F(ProjectFileTest, ACancelledSaveAsKeepsTheProject) {
  SaveAs("work");
  SaveProject(editor.ed, SaveMode::SaveAs);  // no answer: cancelled
  EXPECT_EQ(session.ProjectPath, dir.File("work.proj"));
  EXPECT_EQ(ui.status[2], "Project: work.proj");
}

TEST_F(ProjectFileTest, LoadingNamesTheProjectAndKeepsTheSelections) {
  WriteBytes(dir.File("demo.proj"), StartUpProject());
  session.CurrentFont = 4;
  session.CurrentSet = 9;
  session.CurrentChar = 33;
  session.GfxMode = true;
  session.LeftColor = kPf1;
  // Drops earlier painting, so a painted swatch can only come from the load.
  ui.painted.clear();
  Load(FileKind::Project, dir.File("demo.proj"));
  EXPECT_EQ(session.ProjectPath, dir.File("demo.proj"));
  EXPECT_EQ(ui.status[2], "Project: demo.proj");
  EXPECT_EQ(std::vector<int>({session.CurrentFont, session.CurrentSet, session.CurrentChar,
                              session.GfxMode, session.LeftColor}),
            std::vector<int>({4, 9, 33, 1, kPf1}));
  EXPECT_TRUE(Painted(Canvas::Pf3Swatch));

  doc.SetTable[5][5] = 5;
  SaveProject(editor.ed, SaveMode::Save);
  // Save follows the path that Load set. Set 5 starts 4 * 25 = 100 bytes into the sets, so its
  // cell 5 is at kSets + 105.
  EXPECT_EQ(ReadBytes(dir.File("demo.proj"))[kSets + 4 * 25 + 5], 5);
}

TEST_F(ProjectFileTest, MissingBytesReadAsZero) {
  // The signature, then font 1's first character and half of its second.
  LoadBytes(Text("FPRJ") + Repeat(12, 0xFF));
  EXPECT_EQ(EncodeFont(doc.FontBank[1]), Repeat(12, 0xFF) + Repeat(1012, 0));
  for (int f = 2; f <= kFontCount; ++f)
    EXPECT_EQ(EncodeFont(doc.FontBank[f]), Repeat(1024, 0)) << "font " << f;
  // A missing cell becomes character 0, which is not the same as an empty cell, -1.
  EXPECT_EQ(doc.SetTable[1][0], 0);
  EXPECT_EQ(doc.SetTable[100][24], 0);
  EXPECT_EQ(doc.colors.ColorRegisters[kLum], 0);
  EXPECT_EQ(doc.colors.DisplayColors[kLum], 0u);
  EXPECT_EQ(doc.ViewMap[0][0], 0);
  EXPECT_EQ(doc.ViewMap[59][39], 0);
}

TEST_F(ProjectFileTest, APartlyPresentMapCellKeepsItsBytes) {
  Bytes file = StartUpProject();
  file.resize(kMap + 4 + 1);  // cell (0,0) whole, then one byte of cell (1,0)
  // This is the low byte of a little-endian cell. Its three missing bytes count as zero, so the
  // cell reads 33; dropping the incomplete cell would give 0, as in (2,0).
  file.back() = 33;
  LoadBytes(file);
  EXPECT_EQ(doc.ViewMap[0][0], -1);
  EXPECT_EQ(doc.ViewMap[1][0], 33);
  EXPECT_EQ(doc.ViewMap[2][0], 0);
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
  // Valid cells are -1 and 0 to 127. A check of the low byte alone would take 0x80000000 for
  // character 0, so the whole 32-bit value has to be tested.
  const std::pair<int, uint32_t> cells[] = {
      {0, 128}, {1, uint32_t(-2)}, {2, 0x7FFFFFFF}, {3, 0x80000000}, {4, 1000}, {5, 127}, {6, 0}};
  for (const auto& [c, v] : cells) std::copy_n(LittleEndian(v).begin(), 4, file.begin() + kMap + 4 * c);
  LoadBytes(file);
  EXPECT_EQ(std::vector<int>({doc.SetTable[1][0], doc.SetTable[1][1], doc.SetTable[1][2]}),
            std::vector<int>({-1, -1, 127}));
  const int expected[] = {-1, -1, -1, -1, -1, 127, 0};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(doc.ViewMap[c][0], expected[c]) << "column " << c;
  EXPECT_EQ(CheckModelInvariants(doc, session), "");
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the fixture's own.
class ForeignProjectTest : public ProjectFileTest, public ::testing::WithParamInterface<Bytes> {};

TEST_P(ForeignProjectTest, IsRefusedAndChangesNothing) {
  SaveAs("earlier");
  ui.painted.clear();
  const Snapshot before = Now();
  LoadBytes(GetParam());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error!");
  EXPECT_EQ(ui.messages[0].text, "This file is not project QVX!");
  EXPECT_TRUE(Now() == before);
  EXPECT_EQ(ui.status[2], "Project: earlier.proj");
  EXPECT_TRUE(ui.painted.empty());
}

// Other signatures, nothing at all, three bytes of the right signature, and a file of the full
// 22374 bytes whose signature is in small letters: neither the length nor the letters alone make a
// project.
INSTANTIATE_TEST_SUITE_P(Files, ForeignProjectTest,
                         ::testing::Values(Text("QVXC") + kDefaultColors, Text("LVXS") + Repeat(2500, 255),
                                           Text("QVXS") + Repeat(25, 255), Bytes{}, Text("FPR"),
                                           Text("fprj") + Repeat(22370, 0)));

TEST_F(ProjectFileTest, ALoadThatCannotOpenItsFileSaysSoAndChangesNothing) {
  const Snapshot before = Now();
  Load(FileKind::Project, dir.File("missing.proj"));
  // A folder exists but is no readable file, and it has to end in the same message as a missing
  // one.
  Load(FileKind::Project, dir.Path().string());
  EXPECT_TRUE(Now() == before);
  ASSERT_EQ(ui.messages.size(), 2u);
  for (const auto& m : ui.messages) EXPECT_EQ(m.text.rfind("Cannot open ", 0), 0u) << m.text;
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

// The ending is compared without regard to case and only at the very end of the name. "roj" is
// shorter than the extension, so the comparison must cope with names of fewer than five
// characters.
INSTANTIATE_TEST_SUITE_P(Names, ProjectNameTest,
                         ::testing::Values(NameCase{"work", "work.proj"},
                                           NameCase{"work.PROJ", "work.PROJ"},
                                           NameCase{"work.proj.bak", "work.proj.bak.proj"},
                                           NameCase{"roj", "roj.proj"}));

// Both separators count on every platform, even mixed in one path. A path that ends in a separator
// has an empty name.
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
