// The editor as a desktop program: files dropped on its windows, the command
// line, and the real file dialogs' filters and overwrite question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "MainWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "app/main/MainEvent.h"
#include "files/FileKinds.h"
#include "support/TempDir.h"

namespace {

// Replaces a file already there. Binary mode keeps bytes that look like line ends unchanged.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A file that cannot be opened reads as an empty vector, so the tests that compare sizes or
// contents also notice a missing file.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A drag from a file manager entering the widget and dropped there.
bool DropFiles(QWidget* target, const std::vector<std::string>& paths) {
  // The events keep just a pointer to the mime data, so it must outlive both of them; sendEvent
  // delivers before it returns, which makes a local enough.
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
  data.setUrls(urls);
  const QPointF at = target->rect().center();
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // A drop follows an accepted enter, as on a real desktop; a widget that refuses the enter gets
  // no drop, and the caller sees false.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return true;
}

// Runs a whole main window with a temporary folder as the working folder. Tests write files with
// Saved, hand them to the window by drop or dialog, and compare the live document with a fresh
// Drawn().
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>();
    window->show();
    StartUp(window->Editor());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The file dialogs open in the working folder.
    oldFolder = QDir::currentPath();
    // The former folder is remembered first, so that TearDown can return to it.
    QDir::setCurrent(QString::fromStdString(dir.Path().string()));
  }
  void TearDown() override {
    // Leaves the temporary folder before dir is destroyed, which happens after TearDown, so the
    // process is not left in a folder that is gone.
    QDir::setCurrent(oldFolder);
    // A test's hook captures its locals, which no longer exist here, so it is cleared before the
    // window is torn down.
    QtUi::messageHook = nullptr;
    window.reset();
  }
  Document& Doc() { return window->Editor().doc; }

  // A document with something of its own in each part the files hold.
  static Document Drawn() {
    // Each call builds an equal document, so a test can save one and compare the loaded result
    // with another. Font and set are marked at index 1, the one the tests look at after loading.
    Document d;
    d.FontBank[1][65].Set(2, 3, true);
    d.SetTable[1][0] = 42;
    d.colors.ColorRegisters[kPf0] = 184;
    d.ViewMap[3][4] = 17;
    return d;
  }
  // Encodes d with the kind's own encoder and a default FilePart, and returns the full path, ready
  // to be dropped.
  std::string Saved(FileKind kind, const std::string& name, const Document& d = Drawn()) {
    WriteFile(dir.File(name), InfoOf(kind).encode(d, FilePart{}));
    return dir.File(name);
  }

  TempDir dir;
  QString oldFolder;
  std::unique_ptr<MainWindow> window;
};

TEST_F(DesktopTest, FilesDroppedOnTheMainWindowOpenAsFromTheirDialogs) {
  const Document drawn = Drawn();
  ASSERT_TRUE(DropFiles(window.get(), {Saved(FileKind::Font, "art.fnt"),
                                       Saved(FileKind::Set, "scene.set"),
                                       Saved(FileKind::Colors, "warm.col")}));
  EXPECT_EQ(Doc().FontBank[1], drawn.FontBank[1]);
  EXPECT_EQ(Doc().SetTable[1], drawn.SetTable[1]);
  EXPECT_EQ(Doc().colors.ColorRegisters[kPf0], 184);
  // Comparing the document alone would miss a stale picture, so the canvas shown must match the
  // editor's buffer too.
  EXPECT_TRUE(ShowsBuffer(window->CanvasView(Canvas::SetCanvas),
                          window->Editor().CanvasBuffer(Canvas::SetCanvas)));
}

TEST_F(DesktopTest, AFileThatCannotBeOpenedIsToldAndTheOthersStillOpen) {
  std::vector<std::string> told;
  // The question about unsaved changes is answered with Discard, so that the project can open, and
  // is not recorded. What is left in told is just the two failures.
  QtUi::messageHook = [&](const std::string& title, const std::string& text, MessageButtons b) {
    if (b == MessageButtons::SaveDiscardCancel) return MessageResult::Discard;  // the loaded set
    told.push_back(title + "|" + text);
    return MessageResult::Ok;
  };
  WriteFile(dir.File("broken.set"), std::vector<uint8_t>(2000, 'x'));  // no set's signature
  // The two bad files come first, so the project opens only if a failure does not end the loop
  // over the dropped files.
  ASSERT_TRUE(DropFiles(window.get(), {dir.File("missing.fnt"), dir.File("broken.set"),
                                       Saved(FileKind::Project, "game.proj")}));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], "Error!|Cannot open " + dir.File("missing.fnt") + ": there is no such file");
  // Just the title is pinned for the broken set: rfind from position 0 tests whether the text
  // starts with it.
  EXPECT_EQ(told[1].rfind("Error!|", 0), 0u) << told[1];
  EXPECT_EQ(Doc().ViewMap, Drawn().ViewMap);
  EXPECT_EQ(window->StatusField(2)->text().toStdString(), "Project: game.proj");
}

TEST_F(DesktopTest, AViewMapDroppedOnTheViewEditorOpens) {
  QTest::mouseClick(window->GadgetWidget(Gadget::ViewEditorButton), Qt::LeftButton);
  QWidget* map = window->ViewEditorGadget(Gadget::ViewMapCanvas);
  ASSERT_NE(map, nullptr);
  const PixelBuffer& picture = window->Editor().CanvasBuffer(Canvas::ViewMap);
  // picture refers to the editor's live buffer, so its pixels are copied now; comparing the buffer
  // with itself later would show no change.
  const std::vector<Pixel> before(picture.Data(), picture.Data() + picture.Width() * picture.Height());
  // The drop goes to the top-level window that holds the canvas, not to the main window.
  ASSERT_TRUE(DropFiles(map->window(), {Saved(FileKind::View, "level.ved")}));
  EXPECT_EQ(Doc().ViewMap, Drawn().ViewMap);
  const std::vector<Pixel> after(picture.Data(), picture.Data() + picture.Width() * picture.Height());
  EXPECT_NE(after, before);  // repainted
}

TEST_F(DesktopTest, ADragOfNoFilesIsRefused) {
  QMimeData text;
  text.setText("hello");
  // The enter is sent directly because its answer is the whole test: text without file addresses
  // must not be accepted, so no drop would follow.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

// "All files (*.*)" keeps its caption but lists every file: a range saved
// without an extension too.
TEST_F(DesktopTest, AllFilesListsNamesWithoutADot) {
  WriteFile(dir.File("range"), std::vector<uint8_t>(64, 0x55));
  WriteFile(dir.File("art.fnt"), std::vector<uint8_t>(1024, 0));
  const QString folder = QString::fromStdString(dir.Path().string());
  bool listed = false;
  QString caption;
  ASSERT_TRUE(PressAndScriptDialog(*window, Gadget::LoadFontButton, "Load font (.fnt)", [&](QDialog* d) {
    auto* dialog = qobject_cast<QFileDialog*>(d);
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    dialog->setDirectory(folder);
    // A file the filter does not match is hidden or greyed out.
    auto usable = [&](const char* name) {
      // The folder's index and rows are looked up on every call, because the file system model
      // fills in the folder in the background and rows may arrive between two polls.
      const QModelIndex root = model->index(folder);
      for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex at = model->index(row, 0, root);
        if (at.data().toString() == name) return bool(model->flags(at) & Qt::ItemIsEnabled);
      }
      return false;
    };
    // Waiting for the matching file first proves that the folder has been read. Without it, the
    // next check could pass merely because no file was listed yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return usable("art.fnt"); }));
    EXPECT_FALSE(usable("range"));  // "Font (*.fnt)" is chosen
    // Filter 1 is "All files (*.*)". Applying it is not immediate either, so the result is polled.
    dialog->selectNameFilter(dialog->nameFilters().at(1));
    listed = QTest::qWaitFor([&] { return usable("range"); });
    if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo")) caption = types->currentText();
  }));
  EXPECT_TRUE(listed);
  EXPECT_EQ(caption.toStdString(), "All files (*.*)");
}

// The dialog adds the extension before it looks for the file, so typing a
// name without it asks before replacing the file as much as typing it in full.
struct OverwriteCase {
  // The text put in the name field, with or without an extension.
  const char* typed;
  // An index into the dialog's name filters: 0 is the font filter, 1 is all files.
  int filter;
  // The file put there beforehand, which the question must name and a No must leave unchanged.
  const char* existing;
};

class OverwriteQuestion : public DesktopTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(OverwriteQuestion, ComesHoweverTheNameWasTyped) {
  const OverwriteCase& c = GetParam();
  // Three bytes are far from a real font's size, so a save that went through would show in the
  // comparison at the end.
  const std::vector<uint8_t> old = {1, 2, 3};
  WriteFile(dir.File(c.existing), old);
  const QString folder = QString::fromStdString(dir.Path().string());
  QString asked;
  ASSERT_TRUE(PressAndScriptDialog(*window, Gadget::SaveFontButton, "Save font (.fnt)", [&](QDialog* d) {
    auto* dialog = qobject_cast<QFileDialog*>(d);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(folder);
    dialog->selectNameFilter(dialog->nameFilters().at(c.filter));
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->setText(c.typed);
    QTimer answer;
    // Accepting blocks in the message box's own loop, so a repeating timer looks for the box from
    // inside it. Each tick does nothing until the box is visible; then its text is kept and No is
    // clicked, which lets accept return.
    QObject::connect(&answer, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          asked = box->text();
          box->button(QMessageBox::No)->click();
        }
    });
    answer.start(10);
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);  // as Enter or Save does
    answer.stop();
    EXPECT_TRUE(dialog->isVisible());  // No: the dialog stays for another name
  }));
  EXPECT_TRUE(asked.contains(c.existing)) << asked.toStdString();
  EXPECT_EQ(ReadFile(dir.File(c.existing)), old);
}

// The last two cases are the subtle ones. A font name without an extension gets .fnt even under
// all files, and the dot in "demo.v2" does not count as an extension, so the file looked for is
// demo.v2.fnt.
INSTANTIATE_TEST_SUITE_P(Names, OverwriteQuestion,
                         ::testing::Values(OverwriteCase{"demo.fnt", 0, "demo.fnt"},
                                           OverwriteCase{"demo", 0, "demo.fnt"},
                                           OverwriteCase{"demo", 1, "demo.fnt"},
                                           OverwriteCase{"demo.v2", 0, "demo.v2.fnt"}));

// The filter chosen reaches the naming rules: a view map saved under "All
// files (*.*)" keeps the name as typed.
TEST_F(DesktopTest, TheFilterChosenInTheDialogDecidesTheName) {
  QTest::mouseClick(window->GadgetWidget(Gadget::ViewEditorButton), Qt::LeftButton);
  QWidget* save = window->ViewEditorGadget(Gadget::ViewSaveButton);
  ASSERT_NE(save, nullptr);
  const QString folder = QString::fromStdString(dir.Path().string());
  // The two rounds write different files, "scene" under filter 1 and "scene.ved" under filter 0,
  // so the second does not run into the overwrite question.
  for (int filter : {1, 0}) {
    bool ran = false;
    // Armed before the click, which does not return while the dialog is open. A dialog that accept
    // did not close is rejected, or the test would hang.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(VisibleDialog("Save View Editor data (.ved)"));
      ran = dialog != nullptr;
      if (!dialog) return;
      dialog->setDirectory(folder);
      dialog->selectNameFilter(dialog->nameFilters().at(filter));
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText("scene");
      QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
      if (dialog->isVisible()) dialog->reject();
    });
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(ran);
  }
  // Both files must have the full size of a view map; a missing one would read as size 0.
  EXPECT_EQ(ReadFile(dir.File("scene")).size(), InfoOf(FileKind::View).size);
  EXPECT_EQ(ReadFile(dir.File("scene.ved")).size(), InfoOf(FileKind::View).size);
}

// The real dialogs start where the last one of their kind of file ended: in
// its folder, a save dialog with the name given last.
TEST_F(DesktopTest, AFileDialogStartsInTheLastFolderOfItsKindWithTheLastName) {
  std::filesystem::create_directories(dir.Path() / "fonts");
  const QString fonts = QString::fromStdString((dir.Path() / "fonts").string());
  ASSERT_TRUE(PressAndScriptDialog(*window, Gadget::SaveFontButton, "Save font (.fnt)", [&](QDialog* d) {
    auto* dialog = qobject_cast<QFileDialog*>(d);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(fonts);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText("art");
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
  }));
  // The save must have worked, since the dialogs opened below take their folder and name from it.
  // The typed "art" became art.fnt, and that full name is what comes back.
  ASSERT_EQ(ReadFile((dir.Path() / "fonts" / "art.fnt").string()).size(), InfoOf(FileKind::Font).size);
  // Saving and loading fonts share one remembered folder, but just the save dialog offers the
  // name; the load dialog starts with an empty field.
  const struct { Gadget opener; const char* title; const char* name; } next[] = {
      {Gadget::SaveFontButton, "Save font (.fnt)", "art.fnt"},
      {Gadget::LoadFontButton, "Load font (.fnt)", ""},
  };
  for (const auto& n : next) {
    ASSERT_TRUE(PressAndScriptDialog(*window, n.opener, n.title, [&](QDialog* d) {
      auto* dialog = qobject_cast<QFileDialog*>(d);
      ASSERT_NE(dialog, nullptr);
      // Canonical paths resolve symbolic links, so a temporary folder reached through one still
      // compares equal.
      EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(fonts).canonicalPath()) << n.title;
      EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text().toStdString(), n.name);
    }));
  }
}

// One command line and what it must be read as; files is compared only when the action is Run.
struct ArgumentsCase {
  std::vector<std::string> args;
  StartRequest::Action action;
  std::vector<std::string> files;
};

class StartArguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(StartArguments, AreUnderstood) {
  const StartRequest r = ParseStartArguments(GetParam().args);
  EXPECT_EQ(r.action, GetParam().action);
  if (r.action == StartRequest::Action::Run) {
    EXPECT_EQ(r.files, GetParam().files);
  }
}

using A = StartRequest::Action;
// After "--" everything is a file name, even "--help". Otherwise an option counts after a file
// too, and the first one decides: "--version" before "--bogus" still gives Version, while a
// leading "--bogus" gives Wrong.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartArguments,
    ::testing::Values(ArgumentsCase{{}, A::Run, {}},
                      ArgumentsCase{{"a.proj", "b.fnt"}, A::Run, {"a.proj", "b.fnt"}},
                      ArgumentsCase{{"--", "--help", "-x"}, A::Run, {"--help", "-x"}},
                      ArgumentsCase{{"a.fnt", "--help"}, A::Help, {}},
                      ArgumentsCase{{"-h"}, A::Help, {}},
                      ArgumentsCase{{"--version", "--bogus"}, A::Version, {}},
                      ArgumentsCase{{"--bogus", "a.fnt"}, A::Wrong, {}}));

// rfind with position 0 can match only at the start, so a result of 0 means the text begins with
// that string. The version itself is left open, so a new one does not break the test.
TEST(StartTexts, HelpAndVersionNameTheProgram) {
  EXPECT_EQ(StartHelpText().rfind("Usage: glyphbench [FILE...]\n", 0), 0u);
  EXPECT_NE(StartHelpText().find("GLYPHBENCH_ATARI800"), std::string::npos);
  EXPECT_EQ(StartVersionText().rfind("glyphbench ", 0), 0u);
}

}  // namespace
