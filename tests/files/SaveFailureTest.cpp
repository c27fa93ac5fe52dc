/*
 * Runs each way of saving into two failures, a folder that does not exist and a write that stops
 * part way, and expects one error message and an unchanged project. kKinds pairs a label and file
 * name with a function that performs the save, so both tests are written once. In each test
 * ShowEarlierProject must come before the save, because it records the path that
 * ExpectProjectUnchanged compares with afterwards.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "FileTestKit.h"
#include "app/dialogs/FontRangeDialog.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

// One way of saving: entered is the name typed into the save dialog; the
// name keeps its extension so the file lands exactly there.
struct SaveKind {
  // Serves as the test's name suffix, so it must be unique and made of letters, digits or
  // underscores; ShowEarlierProject also looks for "ProjectSave" here.
  const char* label;
  const char* fileName;
  std::function<void(FreshEditor&, const std::string& entered)> save;
};

void Answering(ScriptedUi& ui, const std::string& name) { ui.fileAnswers.push_back({name, 0}); }

std::function<void(FreshEditor&, const std::string&)> Saving(FileKind kind) {
  // kind is captured by value because the function outlives this call.
  return [kind](FreshEditor& e, const std::string& n) {
    Answering(e.ui, n);
    SaveFile(e.ed, kind);
  };
}

const SaveKind kKinds[] = {
    {"Font", "x.fnt", Saving(FileKind::Font)},
    {"FontRange", "x.fnt",
     [](FreshEditor& e, const std::string& n) {
       FontRangeDialog dialog(e.ed, 300, 200, 300, 50);
       Answering(e.ui, n);
       dialog.SaveClicked();
       // A failed save leaves the dialog open; both tests that run this make the save fail.
       EXPECT_FALSE(dialog.Closed());
     }},
    {"Set", "x.set", Saving(FileKind::Set)},
    {"AllSets", "x.sets", Saving(FileKind::Sets)},
    {"Colors", "x.col", Saving(FileKind::Colors)},
    {"View", "x.ved", Saving(FileKind::View)},
    {"ProjectSaveAs", "x.proj",
     [](FreshEditor& e, const std::string& n) {
       Answering(e.ui, n);
       SaveProject(e.ed, SaveMode::SaveAs);
     }},
    {"ProjectSave", "x.proj",
     [](FreshEditor& e, const std::string& n) {
       // Plain Save asks for no name, so the target is handed over as the current project.
       e.session.ProjectPath = n;
       SaveProject(e.ed, SaveMode::Save);
     }},
};

class SaveFailureTest : public ::testing::TestWithParam<SaveKind> {
 protected:
  FreshEditor editor;
  // Refers into editor, so it has to be declared after it.
  ScriptedUi& ui = editor.ui;
  TempDir dir;
  std::string path;

  // The project shown before the failed save: the target itself for Save.
  void ShowEarlierProject(const std::string& target) {
    // Made a std::string so that the text is compared, not the pointer.
    const bool save = std::string(GetParam().label) == "ProjectSave";
    editor.session.ProjectPath = save ? target : "/home/ann/art/earlier.proj";
    ui.status[2] = save ? "Project: x.proj" : "Project: earlier.proj";
    path = editor.session.ProjectPath;
  }
  void ExpectReported(const std::string& target, int err) {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Error!");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_NE(ui.messages[0].text.find(target), std::string::npos) << ui.messages[0].text;
    EXPECT_NE(ui.messages[0].text.find(std::strerror(err)), std::string::npos) << ui.messages[0].text;
  }
  void ExpectProjectUnchanged() {
    EXPECT_EQ(editor.session.ProjectPath, path);
    EXPECT_EQ(ui.status[2], editor.session.ProjectPath == "/home/ann/art/earlier.proj" ? "Project: earlier.proj"
                                                                    : "Project: x.proj");
  }
};

TEST_P(SaveFailureTest, AFolderThatDoesNotExistIsReported) {
  const std::string target = dir.File(std::string("missing/") + GetParam().fileName);
  ShowEarlierProject(target);
  GetParam().save(editor, target);
  ExpectReported(target, ENOENT);
  ExpectProjectUnchanged();
  // Neither the file nor the missing folder has been created.
  EXPECT_TRUE(FolderListing(dir.Path().string()).empty());
}

TEST_P(SaveFailureTest, AWriteThatFailsPartWayKeepsTheOldFile) {
  const std::string target = dir.File(GetParam().fileName);
  const Bytes old = Repeat(40, 0x5A);
  // Written before the limit applies, since its 40 bytes are themselves more than 16.
  WriteBytes(target, old);
  ShowEarlierProject(target);
  {
    FileSizeLimit limit(16);  // smaller than any of the files saved here
    GetParam().save(editor, target);
  }
  ExpectReported(target, EFBIG);
  ExpectProjectUnchanged();
  // A save that emptied or overwrote the target before it was sure of the new bytes would fail
  // here. The listing then shows that no partial file stays beside it.
  EXPECT_EQ(ReadBytes(target), old);
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{GetParam().fileName});
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveFailureTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
