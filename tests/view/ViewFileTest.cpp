/*
 * Checks saving and loading the view map through the file dialogs, and the file's exact bytes: the
 * signature VEDT, then 60 x 40 cells of four bytes each, 9604 in all. The fixture queues a
 * scripted dialog answer, presses the button, and the test then looks at the file, the map or the
 * messages shown. The answer has to be queued before the press, since a dialog without one counts
 * as cancelled. A wrong signature refuses the file and keeps the map, but behind a good signature
 * missing bytes read as 0 and codes out of range as empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <random>

#include "app/core/FileCommands.h"
#include "app/view/ViewEditor.h"
#include "files/Codecs.h"
#include "files/FileLayout.h"
#include "support/FileSizeLimit.h"
#include "support/Invariants.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kFilters = "View Editor data (*.ved)|*.ved|All files (*.*)|*";

// The cast to uint32_t makes a negative value shift as its two's complement bits: -1 gives four
// bytes FF, and 999 (0x3E7) gives E7 03 00 00.
Bytes LittleEndian(std::initializer_list<int32_t> values) {
  Bytes b;
  for (int32_t v : values)
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
  return b;
}

Bytes VedHeader() { return {'V', 'E', 'D', 'T'}; }

class ViewFile : public ::testing::Test {
 protected:
  void SetUp() override { OpenViewEditor(editor.ed); }
  // The index counts the entries of kFilters from 0: 0 is the *.ved filter, 1 is all files.
  void ChooseFile(const std::string& name, int filterIndex = 0) {
    editor.ui.fileAnswers.push_back({name, filterIndex});
  }
  // Give a name that already ends in .ved. Otherwise the save adds the extension, and reading back
  // the name as given finds no file and returns no bytes.
  Bytes Save(const std::string& name) {
    ChooseFile(dir.File(name));
    editor.View(Event::Press(Gadget::ViewSaveButton));
    return ReadBytes(dir.File(name));
  }
  void Load(const std::string& name) {
    ChooseFile(dir.File(name));
    editor.View(Event::Press(Gadget::ViewLoadButton));
  }
  // painted keeps growing, so a test clears it before the action whose painting it wants to see.
  bool MapPainted() const {
    return std::count(editor.ui.painted.begin(), editor.ui.painted.end(), Canvas::ViewMap) > 0;
  }
  void FillMap(int value) {
    for (int c = 0; c < 60; ++c)
      for (int r = 0; r < 40; ++r) doc.ViewMap[c][r] = value;
  }
  FreshEditor editor;
  Document& doc = editor.doc;
  Session& session = editor.session;
  TempDir dir;
};

// An empty cell is -1, stored as four bytes FF, so all 9600 bytes after the signature are FF.
TEST_F(ViewFile, EmptyMapIsTheSignatureAndAllCellsFF) {
  const Bytes b = Save("empty.ved");
  ASSERT_EQ(b.size(), 9604u);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), VedHeader());
  EXPECT_TRUE(std::all_of(b.begin() + 4, b.end(), [](unsigned char x) { return x == 0xFF; }));
  ASSERT_EQ(editor.ui.fileDialogs.size(), 1u);
  EXPECT_TRUE(editor.ui.fileDialogs[0].save);
  EXPECT_EQ(editor.ui.fileDialogs[0].title, "Save View Editor data (.ved)");
  EXPECT_EQ(editor.ui.fileDialogs[0].filters, kFilters);
  EXPECT_TRUE(editor.ui.messages.empty());
}

// A cell starts at byte 4 + 4 * (60 * row + column): column 1 of row 0 at 8, column 0 of row 1 at
// 4 + 240 = 244, and the last cell at 4 + 4 * 2399 = 9600.
TEST_F(ViewFile, CellsAreStoredRowByRowLittleEndian) {
  doc.ViewMap[1][0] = 33;
  doc.ViewMap[0][1] = 127;   // row 1 starts after the 60 cells of row 0
  doc.ViewMap[59][39] = 0;
  const Bytes b = Save("cells.ved");
  ASSERT_EQ(b.size(), 9604u);
  EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 8), LittleEndian({-1}));
  EXPECT_EQ(Bytes(b.begin() + 8, b.begin() + 12), (Bytes{0x21, 0, 0, 0}));
  EXPECT_EQ(Bytes(b.begin() + 244, b.begin() + 248), (Bytes{0x7F, 0, 0, 0}));
  EXPECT_EQ(Bytes(b.begin() + 9600, b.end()), (Bytes{0, 0, 0, 0}));
}

TEST_F(ViewFile, SaveClearLoadRestoresEveryCell) {
  std::mt19937 random(11);
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) doc.ViewMap[c][r] = int(random() % 129) - 1;
  const MapCells saved = doc.ViewMap;
  Save("round.ved");
  // Without clearing in between, a load that did nothing would pass.
  editor.View(Event::Press(Gadget::ViewClearButton));
  ASSERT_EQ(doc.ViewMap[0][0], -1);
  editor.ui.painted.clear();
  Load("round.ved");
  EXPECT_EQ(doc.ViewMap, saved);
  EXPECT_TRUE(MapPainted());
  EXPECT_EQ(editor.ui.fileDialogs.back().title, "Load View Editor data (.ved)");
  EXPECT_EQ(editor.ui.fileDialogs.back().filters, kFilters);
  EXPECT_FALSE(editor.ui.fileDialogs.back().save);
}

struct ForeignCase {
  const char* what;
  Bytes bytes;
};

class ForeignFile : public ViewFile, public ::testing::WithParamInterface<ForeignCase> {};

// The name has no extension, so the refusal rests on the bytes alone. The map is filled with 9
// beforehand to show that a refused file does not clear or partly overwrite it.
TEST_P(ForeignFile, IsRefusedAndTheMapStays) {
  WriteBytes(dir.File("foreign"), GetParam().bytes);
  FillMap(9);
  editor.ui.painted.clear();
  Load("foreign");
  ASSERT_EQ(editor.ui.messages.size(), 1u);
  EXPECT_EQ(editor.ui.messages[0].title, "Error...");
  EXPECT_EQ(editor.ui.messages[0].text, "This file not View Editor data!");
  EXPECT_EQ(editor.ui.messages[0].buttons, MessageButtons::Ok);
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) ASSERT_EQ(doc.ViewMap[c][r], 9);
  EXPECT_FALSE(MapPainted());
}

// The first two are shorter than the signature; the other two have its length but the wrong
// letters, and case counts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignFile,
    ::testing::Values(ForeignCase{"empty", {}}, ForeignCase{"three letters", {'V', 'E', 'D'}},
                      ForeignCase{"lower case", {'v', 'e', 'd', 't', 1, 0, 0, 0}},
                      ForeignCase{"set file", {'Q', 'V', 'X', 'S', 1, 0, 0, 0}}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so "three letters"
      // becomes three_letters.
      std::string n = info.param.what;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

TEST_F(ViewFile, ColourFileIsRefused) {
  editor.ui.fileAnswers.push_back({dir.File("colours.col"), 0});
  SaveFile(editor.ed, FileKind::Colors);
  // If the file were absent, the load would fail for another reason and the test would prove
  // nothing about its contents.
  ASSERT_TRUE(std::filesystem::exists(dir.File("colours.col")));
  FillMap(9);
  Load("colours.col");
  ASSERT_EQ(editor.ui.messages.size(), 1u);
  EXPECT_EQ(editor.ui.messages[0].text, "This file not View Editor data!");
  EXPECT_EQ(doc.ViewMap[0][0], 9);
  EXPECT_EQ(doc.ViewMap[59][39], 9);
}

// The file holds three whole cells and one byte of a fourth. The lone 7 is the lowest byte and the
// other three count as 0, so that cell reads 7. The 9s put in beforehand show that the remaining
// zeros come from the load.
TEST_F(ViewFile, ShortFileLeavesZeroInTheCellsItDoesNotHold) {
  Bytes b = VedHeader();
  for (unsigned char x : LittleEndian({5, -1, 127})) b.push_back(x);
  b.push_back(7);   // a cell cut after its first byte
  WriteBytes(dir.File("short.ved"), b);
  FillMap(9);
  Load("short.ved");
  EXPECT_TRUE(editor.ui.messages.empty());
  EXPECT_EQ(doc.ViewMap[0][0], 5);
  EXPECT_EQ(doc.ViewMap[1][0], -1);
  EXPECT_EQ(doc.ViewMap[2][0], 127);
  EXPECT_EQ(doc.ViewMap[3][0], 7);
  EXPECT_EQ(doc.ViewMap[4][0], 0);
  EXPECT_EQ(doc.ViewMap[59][39], 0);
}

// The same rule at its limit: no cell bytes at all still loads, and gives character 0 in each
// cell, not empty ones.
TEST_F(ViewFile, SignatureAloneGivesAMapOfZeros) {
  WriteBytes(dir.File("header.ved"), VedHeader());
  Load("header.ved");
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) ASSERT_EQ(doc.ViewMap[c][r], 0);
}

TEST_F(ViewFile, CellsOutsideTheCharacterCodesReadAsEmpty) {
  // The whole 32-bit value is judged, not just its low byte: 0x100 ends in a zero byte and would
  // pass as character 0 otherwise.
  const int32_t values[] = {-1, 0, 127, 128, -2, 255, 0x7FFFFFFF, INT_MIN, 0x100, 65};
  const int32_t expected[] = {-1, 0, 127, -1, -1, -1, -1, -1, -1, 65};
  Bytes b = VedHeader();
  for (int32_t v : values)
    for (unsigned char x : LittleEndian({v})) b.push_back(x);
  // Fills the remaining cells with 0 up to the full file size, so that the 999 added next lies
  // just past the last cell.
  b.resize(9604, 0);
  for (unsigned char x : LittleEndian({999})) b.push_back(x);   // beyond the 2400 cells: ignored
  WriteBytes(dir.File("damaged.ved"), b);
  Load("damaged.ved");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(doc.ViewMap[i][0], expected[i]) << values[i];
  EXPECT_EQ(doc.ViewMap[59][39], 0);
  EXPECT_EQ(CheckModelInvariants(doc, session), "");
  EXPECT_EQ(CheckCanvasColors(editor.ed), "");
}

TEST_F(ViewFile, UnreadableFileLeavesTheMapUnchanged) {
  FillMap(9);
  editor.ui.painted.clear();
  Load("missing.ved");
  ASSERT_EQ(editor.ui.messages.size(), 1u) << "the load says why";
  // rfind with position 0 can match only at the start, so this tests that the text begins with
  // "Cannot open ".
  EXPECT_EQ(editor.ui.messages[0].text.rfind("Cannot open ", 0), 0u) << editor.ui.messages[0].text;
  EXPECT_EQ(doc.ViewMap[30][20], 9);
  EXPECT_FALSE(MapPainted()) << "nothing changed to show";
}

// No answers are queued, so both dialogs open and are cancelled: no change, no painting and no
// file.
TEST_F(ViewFile, CancelledDialogsDoNothing) {
  FillMap(9);
  editor.ui.painted.clear();
  editor.View(Event::Press(Gadget::ViewLoadButton));
  editor.View(Event::Press(Gadget::ViewSaveButton));
  EXPECT_EQ(editor.ui.fileDialogs.size(), 2u);
  EXPECT_EQ(doc.ViewMap[30][20], 9);
  EXPECT_FALSE(MapPainted());
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

struct NameCase {
  const char* typed;
  int filterIndex;
  const char* written;
};

class SaveName : public ViewFile, public ::testing::WithParamInterface<NameCase> {};

// The folder listing must hold exactly the one expected name, so a second file under the typed
// name would also fail.
TEST_P(SaveName, GetsTheExtensionOnlyWithTheViewFilter) {
  const NameCase c = GetParam();
  ChooseFile(dir.File(c.typed), c.filterIndex);
  editor.View(Event::Press(Gadget::ViewSaveButton));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{c.written});
  EXPECT_EQ(ReadBytes(dir.File(c.written)).size(), 9604u);
}

// With the *.ved filter the extension is added unless the name ends in it, whatever the case.
// "screen.ved.bak" ends in something else and "ved" has no dot, so both get it. With all files the
// typed name is kept.
INSTANTIATE_TEST_SUITE_P(Names, SaveName,
                         ::testing::Values(NameCase{"screen", 0, "screen.ved"},
                                           NameCase{"screen.VeD", 0, "screen.VeD"},
                                           NameCase{"screen", 1, "screen"},
                                           NameCase{"screen.txt", 1, "screen.txt"},
                                           NameCase{"screen.ved.bak", 0, "screen.ved.bak.ved"},
                                           NameCase{"ved", 0, "ved.ved"}));

TEST_F(ViewFile, FailedSaveIsReportedAndTheOldFileStays) {
  const Bytes old = {'o', 'l', 'd'};
  WriteBytes(dir.File("screen.ved"), old);
  doc.ViewMap[0][0] = 1;
  {
    // 1000 bytes is less than the 9604 a save needs, so the write cannot finish. The braces end
    // the limit before the checks.
    FileSizeLimit limit(1000);
    ChooseFile(dir.File("screen.ved"));
    editor.View(Event::Press(Gadget::ViewSaveButton));
  }
  ASSERT_EQ(editor.ui.messages.size(), 1u);
  EXPECT_EQ(editor.ui.messages[0].title, "Error!");
  EXPECT_EQ(ReadBytes(dir.File("screen.ved")), old);
  // One entry in the folder means the failed save left no partial file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()), 1);
}

TEST_F(ViewFile, SaveIntoAMissingFolderIsReported) {
  ChooseFile(dir.File("no-such-folder/screen"));
  editor.View(Event::Press(Gadget::ViewSaveButton));
  ASSERT_EQ(editor.ui.messages.size(), 1u);
  EXPECT_EQ(editor.ui.messages[0].title, "Error!");
}

// Works on the codec directly, without editor or files. Column 2 of row 1 is cell 62, at byte 4 +
// 4 * 62 = 252. The other 2399 cells are empty and give four FF each; neither the signature nor
// the stored 0x41 adds one.
TEST(ViewFileBytes, GoldenImageOfASmallMap) {
  Document doc;
  doc.ViewMap[2][1] = 0x41;
  const Bytes b = EncodeViewMap(doc.ViewMap);
  ASSERT_EQ(b.size(), kViewFileSize);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), VedHeader());
  const std::size_t at = 4 + 4 * (60 * 1 + 2);
  EXPECT_EQ(Bytes(b.begin() + at, b.begin() + at + 4), (Bytes{0x41, 0, 0, 0}));
  EXPECT_EQ(std::count(b.begin(), b.end(), 0xFF), 4 * 2399);
  const Result<MapCells> read = DecodeViewMap(b);
  // Must stop the test on failure, because the lines below read the decoded map out of the result.
  ASSERT_TRUE(read.Ok()) << read.WhyNot();
  EXPECT_EQ((*read)[2][1], 0x41);
  EXPECT_EQ(*read, doc.ViewMap);
}

}  // namespace
