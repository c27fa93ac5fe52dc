#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <tuple>

#include "FaultKit.h"
#include "SavePaths.h"
#include "app/core/Ui.h"
#include "app/history/Unsaved.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

enum class FaultKind { MissingFolder, SizeLimit, FullDevice };

struct Fault {
  const char* label;
  FaultKind kind;
  int error;  // what the write fails with, as the message names it
};

const Fault kFaults[] = {
    {"MissingFolder", FaultKind::MissingFolder, ENOENT},
    {"SizeLimitHalfway", FaultKind::SizeLimit, EFBIG},
    {"FullDevice", FaultKind::FullDevice, ENOSPC},
};

void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.label; }

// Bytes a previous save left, which a failed save must keep.
const std::vector<unsigned char> kOldBytes = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e', 0, 255, 1, 2};

// An editor with work in it, and an earlier project shown in the status bar;
// project "Save" shows the target as its project.
class SaveFixture {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  TempDir dir;

  void PutWorkIn(const SavePath& save, const std::string& target) {
    Document& doc = editor.doc;
    Session& session = editor.session;
    doc.FontBank[2][65].Set(3, 4, true);
    doc.SetTable[session.CurrentSet][7] = 65;
    doc.SetTable[42][24] = 127;
    doc.colors.ColorRegisters[3] = 0x46;
    doc.colors.DisplayColors[3] = 0x123456;
    doc.ViewMap[10][5] = 33;
    session.PickedChar = 65;
    session.ProjectPath = save.writesProjectPath ? target : dir.File("earlier.proj");
    ui.SetStatusText(2, "Project: " + FileNameOf(session.ProjectPath));
    ShowModified(editor.ed);  // as the event that made the work would have
  }

  static std::string FileNameOf(const std::string& path) { return fs::path(path).filename(); }
};

class FaultedSave : public SaveFixture,
                    public ::testing::TestWithParam<std::tuple<SavePath, Fault>> {
 protected:
  std::optional<TinyDevice> device;  // declared after dir: unmounted before dir goes

  // The folder the target goes into, ready for the fault (a device may refuse to mount).
  fs::path PrepareFolder(FaultKind kind) {
    if (kind == FaultKind::MissingFolder) return dir.Path() / "missing";
    if (kind == FaultKind::SizeLimit) return dir.Path();
    fs::create_directory(dir.Path() / "device");
    device.emplace(dir.Path() / "device");
    return dir.Path() / "device";
  }

  void ExpectReported(const std::string& target, int error) {
    ASSERT_EQ(ui.messages.size(), 1u);
    const ScriptedUi::MessageCall& box = ui.messages[0];
    EXPECT_EQ(box.title, "Error!");
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_NE(box.text.find(target), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(std::strerror(error)), std::string::npos) << box.text;
  }
};

TEST_P(FaultedSave, KeepsTheOldFileReportsAndChangesNothing) {
  const auto& [save, fault] = GetParam();
  const fs::path folder = PrepareFolder(fault.kind);
  if (device && !device->Mounted()) GTEST_SKIP() << device->Refusal();
  const std::string target = (folder / save.fileName).string();
  if (fault.kind != FaultKind::MissingFolder) WriteBytes(target, kOldBytes);
  if (device) {
    ASSERT_TRUE(device->FillUp()) << "the tmpfs did not fill up";
  }
  PutWorkIn(save, target);
  const EditorPicture before(editor);
  const std::vector<std::string> files = TreeListing(dir.Path());

  {
    std::optional<FileSizeLimit> limit;
    if (fault.kind == FaultKind::SizeLimit) limit.emplace(save.fileSize(editor.ed) / 2);
    save.run(editor, target);
  }

  ExpectReported(target, fault.error);
  EXPECT_EQ(Differences(before, EditorPicture(editor)), std::vector<std::string>{});
  EXPECT_EQ(TreeListing(dir.Path()), files) << "a temporary file was left behind";
  if (fault.kind != FaultKind::MissingFolder) {
    EXPECT_EQ(ReadBytes(target), kOldBytes);
  }
}

std::string FaultName(const ::testing::TestParamInfo<std::tuple<SavePath, Fault>>& info) {
  return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).label;
}

INSTANTIATE_TEST_SUITE_P(EverySave, FaultedSave,
                         ::testing::Combine(::testing::ValuesIn(SavePaths()),
                                            ::testing::ValuesIn(kFaults)),
                         FaultName);

// The same table without a fault: each save writes its whole file and
// nothing else, so the faulted runs above really reach the write.
class GoodSave : public SaveFixture, public ::testing::TestWithParam<SavePath> {};

TEST_P(GoodSave, WritesTheWholeFileAndNothingElse) {
  const SavePath& save = GetParam();
  const std::string target = dir.File(save.fileName);
  PutWorkIn(save, target);

  save.run(editor, target);

  EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].title << ": " << ui.messages[0].text;
  EXPECT_EQ(fs::file_size(target), save.fileSize(editor.ed));
  // Only a project save shows its file as the project.
  const bool project = fs::path(target).extension() == ".proj";
  EXPECT_EQ(editor.session.ProjectPath, project ? target : dir.File("earlier.proj"));
  EXPECT_EQ(ui.status[2], project ? "Project: saved.proj" : "Project: earlier.proj");
  EXPECT_EQ(TreeListing(dir.Path()), std::vector<std::string>{save.fileName});
}

INSTANTIATE_TEST_SUITE_P(EverySave, GoodSave, ::testing::ValuesIn(SavePaths()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
