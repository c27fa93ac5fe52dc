// The map editor's export window headless: its gadgets, the part and line
// ends it passes on, the BASIC refusal, and the real save dialog whose
// filter gives the file its extension.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "MapEditorWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "app/dialogs/AtariMapExportDialog.h"
#include "app/map/MapEditor.h"
#include "atari/MapExport.h"
#include "support/TempDir.h"
#include "support/Zx0Decoder.h"

namespace {

// Before Qt reads any settings: the configuration folder is the test's, so
// the name the save dialog offers is the one given here.
const TempDir& ConfigHome() {
  // A function-local static is built on first call, so the folder exists by the time the
  // initializer of kConfigHomeSet asks for its path, and it lasts until the program ends.
  static const TempDir home;
  return home;
}
// The call runs while the namespace's variables are initialized and replaces a value already set
// in the environment. Its result is kept so that SetUp can stop a test whose settings would come
// from elsewhere.
const bool kConfigHomeSet = setenv("XDG_CONFIG_HOME", ConfigHome().Path().c_str(), 1) == 0;

// Turns a format's cliName into its index in MapFormats(), which is also the index of its filter
// in the save dialog. An unknown name gives 0, the same as the first format, so a misspelt name
// does not fail here.
int Filter(const std::string& cliName) {
  const std::span<const MapFormat> formats = MapFormats();
  for (std::size_t i = 0; i < formats.size(); ++i)
    if (formats[i].cliName == cliName) return int(i);
  return 0;
}

// The visible file dialog, or null.
QFileDialog* VisibleFileDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// Opens the map editor over the main window and gives it a small map whose bytes are known. The
// tests drive the export dialog through OpenAndRun and compare the files written to dir_ with what
// the export functions return.
class AtariMapExportWindowTest : public ShownMainWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kConfigHomeSet);
    ShownMainWindow::SetUp();
    QTest::mouseClick(window_->GadgetWidget(Gadget::MapEditorButton), Qt::LeftButton);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* map = dynamic_cast<MapEditorWindow*>(w); map && map->isVisible()) map_ = map;
    ASSERT_NE(map_, nullptr);
    AtariMap& map = Map();
    // Four by two makes eight cells, so the list assigned next must hold exactly eight bytes. Row
    // 1 is then set apart from row 0, so that the row table has two different entries.
    map = AtariMap::Blank(4, 2);
    map.cells = {0x41, 0x42, 0xC3, 0, 1, 2, 3, 0x9B};
    map.rows[1] = {2, RowMode::Multicolor, true, {0x10, 0x22, 0x34, 0x46, 0x58}};
  }
  void TearDown() override {
    // The hooks are static and the tests' lambdas capture locals by reference, so a hook left set
    // would reach into a finished test.
    QtUi::fileDialogHook = nullptr;
    QtUi::messageHook = nullptr;
    ShownMainWindow::TearDown();
  }

  // This is the editor's live map, not a copy: what a test assigns is what the dialog exports, and
  // the expected bytes are computed from the same object.
  AtariMap& Map() const { return window_->Editor().mapEditor.map; }
  std::string Path(const std::string& name) const { return (dir_.Path() / name).string(); }

  // File > Export... of the map window, with script run in the dialog it opens.
  bool OpenAndRun(const std::function<void(QDialog*)>& script) {
    bool ran = false;
    // The timer is armed before the menu action because trigger() does not return until the dialog
    // closes. The zero timeout fires inside the dialog's own event loop, and the captured locals
    // are still alive then.
    QTimer::singleShot(0, [&] {
      QDialog* dialog = VisibleDialog(AtariMapExportDialog::kTitle);
      ran = dialog != nullptr;
      if (dialog) script(dialog);
      // The script may have closed the dialog, so it is looked up again instead of reusing the
      // pointer. One still open, for example after a failed ASSERT in the script, is rejected, or
      // trigger() would not return.
      if (QDialog* left = VisibleDialog(AtariMapExportDialog::kTitle)) left->reject();
    });
    map_->MenuAction(kExportMapMenuId)->trigger();
    return ran;
  }

  MapEditorWindow* map_ = nullptr;
  TempDir dir_;
};

TEST_F(AtariMapExportWindowTest, OpensOverTheMapWindowWithTheCellsAndCrLf) {
  ASSERT_TRUE(OpenAndRun([&](QDialog* dialog) {
    EXPECT_FALSE(map_->isEnabled());
    auto* parts = Child<QComboBox>(dialog, "mapPart");
    ASSERT_EQ(parts->count(), 2);
    EXPECT_EQ(parts->itemText(0), "Cells");
    EXPECT_EQ(parts->itemText(1), "Row table");
    EXPECT_EQ(parts->currentIndex(), 0);
    EXPECT_EQ(Child<QLabel>(dialog, "mapPartLabel")->text(), "Export");
    auto* lineEnds = Child<QComboBox>(dialog, "mapLineEnd");
    ASSERT_EQ(lineEnds->count(), int(LineEndChoices().size()));
    EXPECT_EQ(lineEnds->currentText(), "CR LF");
    EXPECT_EQ(Child<QPushButton>(dialog, "mapExportSave")->text(), "Export...");
    EXPECT_EQ(Child<QPushButton>(dialog, "mapExportCancel")->text(), "Cancel");
    EXPECT_FALSE(Child<QLabel>(dialog, "mapPartNote")->text().isEmpty());
  }));
  // The dialog disabled the map window while it ran; closing it must give the window back.
  EXPECT_TRUE(map_->isEnabled());
}

TEST_F(AtariMapExportWindowTest, ExportsThePartWithTheLineEndsChosenAndCloses) {
  std::string asked;
  // Stands in for the file dialog. The name it returns has no extension, so finding rows.lst
  // afterwards shows that the export added the one belonging to the chosen filter.
  QtUi::fileDialogHook = [&](bool save, const std::string& title, const std::string&) {
    EXPECT_TRUE(save);
    asked = title;
    return FileChoice{Path("rows"), Filter("basic")};
  };
  ASSERT_TRUE(OpenAndRun([&](QDialog* dialog) {
    auto* parts = Child<QComboBox>(dialog, "mapPart");
    parts->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends just for a choice made by the user,
    // so the test emits it by hand here and for the line ends.
    emit parts->activated(1);
    auto* lineEnds = Child<QComboBox>(dialog, "mapLineEnd");
    const int atascii = LineEndIndexOf(LineEnd::Atascii);
    lineEnds->setCurrentIndex(atascii);
    emit lineEnds->activated(atascii);
    QTest::mouseClick(Child<QPushButton>(dialog, "mapExportSave"), Qt::LeftButton);
    // Checked inside the script, before OpenAndRun rejects a dialog left open, so the closing is
    // the export's own doing.
    EXPECT_EQ(VisibleDialog(AtariMapExportDialog::kTitle), nullptr) << "closed once written";
  }));
  EXPECT_EQ(asked, AtariMapExportDialog::kRowsFileTitle);
  // The expected bytes come from the same export function, called with the choices made in the
  // dialog. The test thus checks that the choices are passed on, not the format itself.
  const Result<std::vector<uint8_t>> expected =
      ExportAtariMap(Map(), window_->Editor().doc.colors, MapExportPart::Rows,
                     MapFormats()[std::size_t(Filter("basic"))], {kMapFirstLine, LineEnd::Atascii});
  ASSERT_TRUE(expected.Ok());
  const std::vector<unsigned char> written = ReadBytes(Path("rows.lst"));
  EXPECT_EQ(written, std::vector<unsigned char>(expected->begin(), expected->end()));
}

// Ticked, "Compress (ZX0)" packs the raw cells.
TEST_F(AtariMapExportWindowTest, CompressPacksTheRawCells) {
  QtUi::fileDialogHook = [&](bool, const std::string&, const std::string&) {
    return FileChoice{Path("cells"), Filter("raw")};
  };
  ASSERT_TRUE(OpenAndRun([&](QDialog* dialog) {
    auto* compress = Child<QCheckBox>(dialog, "mapCompress");
    EXPECT_EQ(compress->text(), "Compress (ZX0)");
    EXPECT_FALSE(compress->isChecked());
    // click() acts as the user would, toggling the box and emitting clicked.
    compress->click();
    QTest::mouseClick(Child<QPushButton>(dialog, "mapExportSave"), Qt::LeftButton);
  }));
  const Result<std::vector<uint8_t>> expected =
      ExportAtariMap(Map(), window_->Editor().doc.colors, MapExportPart::Cells,
                     MapFormats()[std::size_t(Filter("raw"))], {kMapFirstLine, LineEnd::CrLf});
  ASSERT_TRUE(expected.Ok());
  // Unpacking the file must give back the uncompressed export, so the test does not depend on how
  // the packer chose its matches.
  EXPECT_EQ(UnpackZx0(ReadBytes(Path("cells") + MapFormats()[std::size_t(Filter("raw"))].extension)), *expected);
}

TEST_F(AtariMapExportWindowTest, ARefusalIsShownAndTheWindowStaysOpen) {
  // 1024 by 1024 is 1048576 cells, far more than the BASIC listing can take, so the export must
  // refuse.
  Map() = AtariMap::Blank(1024, 1024);
  QtUi::fileDialogHook = [&](bool, const std::string&, const std::string&) {
    return FileChoice{Path("big.lst"), Filter("basic")};
  };
  std::string told;
  QtUi::messageHook = [&](const std::string&, const std::string& text, MessageButtons buttons) {
    told = text;
    return SafeAnswer(buttons);
  };
  ASSERT_TRUE(OpenAndRun([&](QDialog* dialog) {
    QTest::mouseClick(Child<QPushButton>(dialog, "mapExportSave"), Qt::LeftButton);
    EXPECT_EQ(VisibleDialog(AtariMapExportDialog::kTitle), dialog);
    QTest::mouseClick(Child<QPushButton>(dialog, "mapExportCancel"), Qt::LeftButton);
    EXPECT_EQ(VisibleDialog(AtariMapExportDialog::kTitle), nullptr);
  }));
  EXPECT_NE(told.find("32767"), std::string::npos) << told;
  // The refusal must leave nothing behind, not even an empty file.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

// The real save dialog: the name given last is offered with the extension of
// the filter it opens with, and every filter chosen after gives it its own.
TEST_F(AtariMapExportWindowTest, TheSaveDialogsNameFollowsTheFilterChosen) {
  const QString folder = QString::fromStdString(dir_.Path().string());
  // Answers the real save dialog: script sees it and may accept it.
  auto exportThrough = [&](const std::function<void(QFileDialog*)>& script) {
    return OpenAndRun([&](QDialog* dialog) {
      bool seen = false;
      // A second timer nested in the first: the click below blocks in the file dialog's loop,
      // which runs inside the export dialog's loop. Rejecting a dialog the script left open lets
      // the click return.
      QTimer::singleShot(0, [&] {
        QFileDialog* files = VisibleFileDialog();
        seen = files != nullptr;
        if (!files) return;
        files->setDirectory(folder);
        script(files);
        if (files->isVisible()) files->reject();
      });
      QTest::mouseClick(Child<QPushButton>(dialog, "mapExportSave"), Qt::LeftButton);
      EXPECT_TRUE(seen);
    });
  };
  auto field = [](QFileDialog* files) { return files->findChild<QLineEdit*>("fileNameEdit"); };
  ASSERT_TRUE(exportThrough([&](QFileDialog* files) {
    files->selectNameFilter(files->nameFilters().at(Filter("asm-hex")));
    field(files)->setText("level1.asm");
    // accept is a protected slot, so it is called by name through the meta object. The direct
    // connection runs it at once, before the visibility check that follows the script.
    QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
  }));
  // The second half builds on this export, since its name is the one offered next.
  ASSERT_TRUE(std::filesystem::exists(Path("level1.asm")));

  QString offered, afterFilters;
  ASSERT_TRUE(exportThrough([&](QFileDialog* files) {
    offered = field(files)->text();  // opened with the first filter, raw bytes
    // As the user picks them from the list of types.
    auto* types = files->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    // A user's pick emits both activated and textActivated, but setCurrentIndex emits neither, so
    // both are sent by hand for each filter.
    types->setCurrentIndex(Filter("ca65"));
    emit types->activated(Filter("ca65"));
    emit types->textActivated(types->currentText());
    afterFilters = field(files)->text();
    types->setCurrentIndex(Filter("raw"));
    emit types->activated(Filter("raw"));
    emit types->textActivated(types->currentText());
    QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
  }));
  EXPECT_EQ(offered, "level1.map");
  EXPECT_EQ(afterFilters, "level1.s");
  EXPECT_TRUE(std::filesystem::exists(Path("level1.map")));
  // The new extension replaces the old one; appending it to the remembered level1.asm would give
  // this name.
  EXPECT_FALSE(std::filesystem::exists(Path("level1.asm.map")));
  EXPECT_FALSE(std::filesystem::exists(Path("level1.s")));
  EXPECT_EQ(ReadBytes(Path("level1.map")).size(), Map().cells.size());
}

}  // namespace
