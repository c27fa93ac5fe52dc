// The map editor's File > Export...: the cells or the row table in any
// format and line ends, the BASIC refusal, cancelling, and the name the save
// dialog's filter gives the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/dialogs/AtariMapExportDialog.h"
#include "app/map/MapEditor.h"
#include "atari/MapExport.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

// The filter index of a map export format by its command line name.
int Filter(const std::string& cliName) {
  const std::span<const MapFormat> formats = MapFormats();
  for (std::size_t i = 0; i < formats.size(); ++i)
    if (formats[i].cliName == cliName) return int(i);
  ADD_FAILURE() << "no format " << cliName;
  return 0;
}

std::vector<uint8_t> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class AtariMapExportTest : public ::testing::Test {
 protected:
  AtariMapExportTest() {
    editor.Main(Event::Press(Gadget::MapEditorButton));
    // Rows in both modes, other fonts, own colours and the document's.
    AtariMap& map = Map();
    map = AtariMap::Blank(5, 3);
    map.cells = {0x41, 0x00, 0xC1, 0x7F, 0x80, 1, 2, 3, 4, 5, 0x9B, 0x20, 0x21, 0x22, 0xFF};
    map.rows[1] = {3, RowMode::Multicolor, false, {}};
    map.rows[2] = {10, RowMode::HiRes, true, {0x10, 0x22, 0x34, 0x46, 0x58}};
    editor.doc.colors.ColorRegisters[kBak] = 0x94;
  }

  AtariMap& Map() { return editor.ed.mapEditor.map; }
  std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }
  void Export() { editor.Map(Event::Menu(kExportMapMenuId)); }
  // Export... with the dialog set to part and line end, the file dialog
  // answering name and the filter of format.
  void ExportAs(MapExportPart part, LineEnd end, const std::string& name, const std::string& format) {
    ui.onAtariMapExportDialog = [&](AtariMapExportDialog& dialog) {
      for (std::size_t i = 0; i < AtariMapExportDialog::Parts().size(); ++i)
        if (AtariMapExportDialog::Parts()[i].part == part) dialog.SelectPart(int(i));
      dialog.SelectLineEnd(LineEndIndexOf(end));
      dialog.Export();
    };
    ui.fileAnswers.push_back({Path(name), Filter(format)});
    Export();
    ui.onAtariMapExportDialog = nullptr;
  }

  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  TempDir dir;
};

TEST_F(AtariMapExportTest, OpensWithTheCellsAndCrLfAndListsBothParts) {
  int part = -1, lineEnd = -1;
  ui.onAtariMapExportDialog = [&](AtariMapExportDialog& dialog) {
    part = dialog.PartIndex();
    lineEnd = dialog.LineEndIndex();
    dialog.Close();
  };
  Export();
  ASSERT_EQ(AtariMapExportDialog::Parts().size(), 2u);
  EXPECT_EQ(AtariMapExportDialog::Parts()[0].part, MapExportPart::Cells);
  EXPECT_STREQ(AtariMapExportDialog::Parts()[0].caption, "Cells");
  EXPECT_EQ(AtariMapExportDialog::Parts()[1].part, MapExportPart::Rows);
  EXPECT_STREQ(AtariMapExportDialog::Parts()[1].caption, "Row table");
  EXPECT_EQ(part, 0);
  EXPECT_EQ(lineEnd, LineEndIndexOf(LineEnd::CrLf));
}

// Every part, format and line end writes what ExportAtariMap gives, under
// the name with the format's extension.
TEST_F(AtariMapExportTest, WritesThePartInTheFormatOfTheFilterWithTheLineEndsChosen) {
  const struct {
    MapExportPart part;
    const char* title;
  } parts[] = {{MapExportPart::Cells, "Export map"}, {MapExportPart::Rows, "Export map row table"}};
  for (const auto& p : parts)
    for (const MapFormat& format : MapFormats())
      for (const LineEndChoice& end : LineEndChoices()) {
        const std::string written = Path("level1") + format.extension;
        std::filesystem::remove(written);
        ExportAs(p.part, end.end, "level1", format.cliName);
        const Result<std::vector<uint8_t>> expected =
            ExportAtariMap(Map(), editor.doc.colors, p.part, format, {kMapFirstLine, end.end});
        ASSERT_TRUE(expected.Ok());
        EXPECT_EQ(ReadWhole(written), *expected) << p.title << " " << format.cliName << " " << end.cliName;
        EXPECT_EQ(ui.fileDialogs.back().title, p.title);
      }
  EXPECT_TRUE(ui.messages.empty());
  // The line end is BASIC's only: the other formats end in CR LF whatever is chosen.
  ExportAs(MapExportPart::Rows, LineEnd::Atascii, "rows.s", "ca65");
  const std::vector<uint8_t> ca65 = ReadWhole(Path("rows.s"));
  EXPECT_EQ(std::vector<uint8_t>(ca65.end() - 2, ca65.end()), (std::vector<uint8_t>{'\r', '\n'}));
  ExportAs(MapExportPart::Rows, LineEnd::Atascii, "rows.lst", "basic");
  EXPECT_EQ(ReadWhole(Path("rows.lst")).back(), 0x9B);
}

// BASIC numbers its lines up to 32767: a map whose cells need more lines is
// refused with the reason and nothing is written; its row table, a line a
// row, still goes.
TEST_F(AtariMapExportTest, ABasicExportPast32767IsRefusedWithItsReasonAndWritesNothing) {
  Map() = AtariMap::Blank(1024, 1024);
  const struct {
    MapExportPart part;
    bool refused;
  } cases[] = {{MapExportPart::Cells, true}, {MapExportPart::Rows, false}};
  for (const auto& c : cases) {
    ui.messages.clear();
    bool open = false;
    ui.onAtariMapExportDialog = [&](AtariMapExportDialog& dialog) {
      dialog.SelectPart(c.part == MapExportPart::Rows ? 1 : 0);
      EXPECT_EQ(dialog.Export(), !c.refused);
      open = dialog.IsOpen();
    };
    ui.fileAnswers.push_back({Path("big.lst"), Filter("basic")});
    Export();
    EXPECT_EQ(std::filesystem::exists(Path("big.lst")), !c.refused);
    EXPECT_EQ(open, c.refused) << "a refusal leaves the dialog open for another format";
    if (c.refused) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].title, "Export map");
      EXPECT_NE(ui.messages[0].text.find("past 32767"), std::string::npos) << ui.messages[0].text;
    } else {
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

TEST_F(AtariMapExportTest, CancellingTheDialogOrTheFileDialogWritesNothing) {
  ui.onAtariMapExportDialog = [](AtariMapExportDialog& dialog) { dialog.Close(); };
  Export();
  EXPECT_TRUE(ui.fileDialogs.empty());
  bool exported = true, open = false;
  ui.onAtariMapExportDialog = [&](AtariMapExportDialog& dialog) {
    exported = dialog.Export();  // no answer: the file dialog is cancelled
    open = dialog.IsOpen();
  };
  Export();
  EXPECT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_FALSE(exported);
  EXPECT_TRUE(open);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  EXPECT_TRUE(ui.messages.empty());
}

// The save dialog offers the name given last; another filter chosen gives it
// that filter's extension instead of adding it to the old one.
TEST_F(AtariMapExportTest, TheFilterChosenReplacesTheExtensionOfTheNameOffered) {
  ExportAs(MapExportPart::Cells, LineEnd::CrLf, "level1.asm", "asm-hex");
  ASSERT_TRUE(std::filesystem::exists(Path("level1.asm")));
  const struct {
    const char* answered;
    const char* format;
    const char* written;
  } cases[] = {
      {"level1.asm", "raw", "level1.map"},   {"level1.map", "basic", "level1.lst"},
      {"level1.lst", "ca65", "level1.s"},    {"level1.S", "asm-dec", "level1.asm"},
      {"level1.MAP", "raw", "level1.MAP"},   {"level1.v2", "raw", "level1.v2.map"},
      {"level1", "action-dec", "level1.act"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    ExportAs(MapExportPart::Cells, LineEnd::CrLf, c.answered, c.format);
    EXPECT_TRUE(std::filesystem::exists(Path(c.written))) << c.answered << " as " << c.format;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << c.answered;
  }
  // What was written is offered next time.
  ExportAs(MapExportPart::Rows, LineEnd::CrLf, "level1.asm", "raw");
  Export();
  EXPECT_EQ(ui.fileDialogs.back().name, "level1.map");
}

}  // namespace
