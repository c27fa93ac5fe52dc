// ZX0 packing of the editor's raw exports: a font and a font range by their
// save dialog's ZX0 filter, the view map and a map's cells and row table by
// the export dialogs' "Compress (ZX0)". What is written unpacks to exactly
// the bytes the plain export writes; a text format refuses the packing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "app/dialogs/AtariMapExportDialog.h"
#include "app/dialogs/FontRangeDialog.h"
#include "app/dialogs/MapExportDialog.h"
#include "app/map/MapEditor.h"
#include "atari/MapExport.h"
#include "files/Codecs.h"
#include "files/FileLayout.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"
#include "support/Zx0Decoder.h"

namespace {

std::vector<uint8_t> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int FormatIndex(const char* cliName) {
  for (std::size_t i = 0; i < MapFormats().size(); ++i)
    if (std::string(MapFormats()[i].cliName) == cliName) return int(i);
  return -1;
}

class Zx0ExportTest : public ::testing::Test {
 protected:
  Zx0ExportTest() {
    for (int i = 0; i < 8 * 40; ++i) editor.doc.FontBank[1][std::size_t(i / 8)].rows[std::size_t(i % 8)] = uint8_t(i % 5 == 0 ? i : 0);
    for (int c = 0; c < kMapColumns; ++c) editor.doc.ViewMap[std::size_t(c)][3] = c % 9;
  }
  std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }

  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  TempDir dir;
};

// The range dialog's "Compress (ZX0)": over the whole font (as it opens) it
// packs the font, else the range; the name stays as entered.
TEST_F(Zx0ExportTest, AFontAndARangeSavedPackedUnpackToTheirPlainBytes) {
  struct Case {
    int from, to;
    bool compress;
  };
  for (const Case c : {Case{0, 127, true}, Case{5, 20, true}, Case{5, 20, false}}) {
    ui.onFontRangeDialog = [&](FontRangeDialog& d) {
      EXPECT_FALSE(d.Compress()) << "each dialog opens unticked";
      d.SelectFrom(c.from);
      d.SelectTo(c.to);
      d.SetCompress(c.compress);
      d.SaveClicked();
    };
    ui.fileAnswers.push_back({Path("range.fnt"), 0});
    editor.Main(Event::Menu(7));
    const std::vector<uint8_t> plain = EncodeFontRange(editor.doc.FontBank[1], c.from, c.to);
    const std::vector<uint8_t> written = ReadWhole(Path("range.fnt"));
    if (c.compress) {
      EXPECT_LT(written.size(), plain.size());
      EXPECT_EQ(UnpackZx0(written), plain) << c.from << ".." << c.to;
    } else {
      EXPECT_EQ(written, plain);
    }
  }
  EXPECT_EQ(EncodeFontRange(editor.doc.FontBank[1], 0, 127), EncodeFont(editor.doc.FontBank[1]));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Zx0ExportTest, TheMapExportsPackRawBytesAndRefuseToPackText) {
  editor.Main(Event::Press(Gadget::MapEditorButton));
  AtariMap& map = editor.ed.mapEditor.map;
  map = AtariMap::Blank(40, 6);
  for (int c = 0; c < 40; ++c) map.At(c, 2) = uint8_t(c);
  map.rows[4] = {3, RowMode::Multicolor, true, {0x10, 0x22, 0x34, 0x46, 0x58}};

  struct Case {
    const char* name;
    std::function<void()> run;  // the dialog's Export with the answer queued
    std::function<std::vector<uint8_t>(const MapFormat&)> plain;
  };
  bool open = true;
  const auto viewMap = [&] {
    ui.onMapExportDialog = [&](MapExportDialog& d) {
      d.SetCompress(true);
      d.Export();
      open = d.IsOpen();
    };
    editor.Main(Event::Menu(35));
  };
  const auto mapPart = [&](int part) {
    ui.onAtariMapExportDialog = [&, part](AtariMapExportDialog& d) {
      d.SelectPart(part);
      d.SetCompress(true);
      d.Export();
      open = d.IsOpen();
    };
    editor.Map(Event::Menu(kExportMapMenuId));
  };
  const Case cases[] = {
      {"view map", viewMap,
       [&](const MapFormat& f) { return BuildMapFile(editor.doc.ViewMap, f, 0, {kMapFirstLine, LineEnd::CrLf}); }},
      {"map cells", [&] { mapPart(0); },
       [&](const MapFormat& f) { return *ExportAtariMap(map, editor.doc.colors, MapExportPart::Cells, f, {kMapFirstLine, LineEnd::CrLf}); }},
      {"row table", [&] { mapPart(1); },
       [&](const MapFormat& f) { return *ExportAtariMap(map, editor.doc.colors, MapExportPart::Rows, f, {kMapFirstLine, LineEnd::CrLf}); }},
  };
  for (const Case& c : cases) {
    const MapFormat& raw = MapFormats()[std::size_t(FormatIndex("raw"))];
    ui.messages.clear();
    ui.fileAnswers.push_back({Path("packed"), FormatIndex("raw")});
    c.run();
    EXPECT_TRUE(ui.messages.empty()) << c.name;
    EXPECT_FALSE(open) << c.name;
    EXPECT_EQ(UnpackZx0(ReadWhole(Path("packed") + raw.extension)), c.plain(raw)) << c.name;

    // A text format cannot be packed: said, nothing written, the dialog open.
    ui.fileAnswers.push_back({Path("text"), FormatIndex("basic")});
    c.run();
    ASSERT_EQ(ui.messages.size(), 1u) << c.name;
    EXPECT_NE(ui.messages[0].text.find("raw bytes only"), std::string::npos) << ui.messages[0].text;
    EXPECT_TRUE(open) << c.name;
    EXPECT_FALSE(std::filesystem::exists(Path("text.lst"))) << c.name;
    std::filesystem::remove(Path("packed") + raw.extension);
  }
}

}  // namespace
