// Project > Import... and files opened from outside: the raw fonts of other
// font editors become fonts 1 to 4, as one step of the history; a file of
// another size is refused with the reason and changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/OpenFiles.h"
#include "app/history/Undo.h"
#include "app/main/Commands.h"
#include "app/map/MapEditor.h"
#include "files/Codecs.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

class ImportTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = (dir.Path() / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  // count fonts, font f's byte i being (i * (f + 3)) & 0xFF.
  static std::vector<uint8_t> RawFonts(int count) {
    std::vector<uint8_t> bytes;
    for (int f = 0; f < count; ++f)
      for (int i = 0; i < 1024; ++i) bytes.push_back(uint8_t(i * (f + 3)));
    return bytes;
  }
  void ExpectFonts(const std::vector<uint8_t>& raw) {
    for (std::size_t f = 0; f * 1024 < raw.size(); ++f)
      EXPECT_EQ(EncodeFont(editor.doc.FontBank[f + 1]),
                std::vector<uint8_t>(raw.begin() + long(1024 * f), raw.begin() + long(1024 * (f + 1)))) << f + 1;
  }
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  TempDir dir;
};

TEST_F(ImportTest, AnFn2FromTheMenuFillsFontsOneAndTwoAsOneUndoStep) {
  const Document before = editor.doc;
  const std::vector<uint8_t> fn2 = RawFonts(2);
  ui.fileAnswers.push_back({Write("pair.fn2", fn2), 0});
  editor.Main(Event::Menu(kImportMenuId));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.fileDialogs.back().filters.rfind("Other editors' files (*.atrview;*.atrmap;*.fn2;*.dat;", 0), 0u);
  ExpectFonts(fn2);
  EXPECT_EQ(editor.doc.FontBank[3], before.FontBank[3]);
  editor.Main(Event::Menu(kUndoMenuId));
  EXPECT_EQ(editor.doc, before);
}

TEST_F(ImportTest, FourFontsOpenedFromOutsideFillFontsOneToFour) {
  const std::vector<uint8_t> four = RawFonts(4);
  OpenFiles(editor.ed, {Write("all.dat", four)});
  EXPECT_TRUE(ui.messages.empty());
  ExpectFonts(four);
}

// An ANTIC 4 screen joins the workspace's maps, opened in the map window,
// with what it could not bring said; its font comes from the .fnt beside it.
TEST_F(ImportTest, AnAntic4ScreenBecomesAMapOfTheWorkspace) {
  const std::vector<uint8_t> screen = {2, 1, 0x00, 0x28, 0xCA, 0x94, 0x46, 1, 2, 3, 0x81, 0x82, 0x83};
  ui.fileAnswers.push_back({Write("title.an4", screen), 0});
  Write("title.fnt", RawFonts(1));
  editor.Main(Event::Menu(kImportMenuId));
  const MapEditorState& m = editor.ed.mapEditor;
  EXPECT_TRUE(m.open);
  ASSERT_EQ(m.maps.size(), 2u) << "after the map the window opened with";
  EXPECT_EQ(m.maps[1].name, "title");
  EXPECT_EQ(m.current, 1);
  EXPECT_EQ(m.map.width, 3);
  EXPECT_EQ(m.map.cells, (std::vector<uint8_t>{1, 2, 3, 0x81, 0x82, 0x83}));
  ExpectFonts(RawFonts(1));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("title.fnt"), std::string::npos) << ui.messages[0].text;
}

// Fonts 1 and 2 out as a .fn2 and back in: byte for byte.
TEST_F(ImportTest, FontsOneAndTwoExportAsAnFn2AndComeBack) {
  const std::vector<uint8_t> fn2 = RawFonts(2);
  ui.fileAnswers.push_back({Write("in.fn2", fn2), 0});
  editor.Main(Event::Menu(kImportMenuId));
  const std::string out = (dir.Path() / "out").string();
  ui.fileAnswers.push_back({out, 0});
  editor.Main(Event::Menu(kExportFontPairMenuId));
  std::ifstream in(out + ".fn2", std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), fn2);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImportTest, AFileOfAnotherSizeIsRefusedAndChangesNothing) {
  const Document before = editor.doc;
  std::vector<uint8_t> cut = RawFonts(2);
  cut.pop_back();
  for (const std::vector<uint8_t>& bytes : {cut, RawFonts(3), std::vector<uint8_t>(5000, 1)}) {
    ui.messages.clear();
    ui.fileAnswers.push_back({Write("odd.fn2", bytes), 0});
    editor.Main(Event::Menu(kImportMenuId));
    ASSERT_EQ(ui.messages.size(), 1u) << bytes.size();
    EXPECT_NE(ui.messages[0].text.find("odd.fn2"), std::string::npos) << ui.messages[0].text;
    EXPECT_EQ(editor.doc, before) << bytes.size();
  }
}

}  // namespace
