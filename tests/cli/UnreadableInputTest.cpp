// A file the editor and the command line cannot take is refused by both for
// the same reason, in the same words: the editor in its message box, the
// command line on standard error.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "CliTestKit.h"
#include "app/OpenFiles.h"
#include "app/core/FileCommands.h"
#include "app/main/PictureCommands.h"
#include "document/AtariMap.h"
#include "files/Codecs.h"
#include "picture/PictureReaders.h"
#include "support/ScriptedUi.h"

namespace {

// What stands at the path when it is opened; Prepare makes each of them.
enum class Input { Missing, Folder, Empty, Foreign, HugePicture, Pipe, Device };

// Reading either would not end: opening a pipe waits for a writer, and /dev/zero gives bytes for
// ever. The refusal must come before that, so a fault here can show as a test that hangs.
constexpr const char* kNotAFile = "it is not a file but a device or a pipe";

struct UnreadableCase {
  const char* name;
  Input input;
  // The text that is left once the program's opening and the file's name are taken off. Both sides
  // must match it exactly, and so each other.
  const char* reason;
};

// A file the size of no picture, sparse so that it costs no disk.
void WriteHugeFile(const std::string& path) {
  // resize_file needs a file that exists, so an empty one is made first. One byte over the limit
  // tests its very edge.
  WriteBytes(path, {});
  std::filesystem::resize_file(path, kMaxPictureFileSize + 1);
}

std::string Prepare(Input input, const TempDir& dir) {
  // The picture test expects this name in the editor's message. It has no extension, so the name
  // gives no hint of a kind.
  const std::string path = dir.File("input");
  switch (input) {
    case Input::Missing: break;
    case Input::Folder: std::filesystem::create_directory(path); break;
    case Input::Empty: WriteBytes(path, {}); break;
    case Input::Foreign: WriteBytes(path, Bytes(5000, 'x')); break;
    case Input::HugePicture: WriteHugeFile(path); break;
    case Input::Pipe: ::mkfifo(path.c_str(), 0600); break;
    // A link will do, as making a device node needs special rights; the program has to look
    // through the link to see the device.
    case Input::Device: std::filesystem::create_symlink("/dev/zero", path); break;
  }
  return path;
}

std::string CliReason(const std::vector<std::string>& args, const std::string& path) {
  const CliRun run = Cli(args);
  EXPECT_EQ(run.status, 1);
  const std::string prefix = "glyphbench-cli: " + path + ": ";
  EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
  // find counts from the start of the text, so the prefix is taken off to get a length. From
  // "glyphbench-cli: /t/input: it is a folder" and a line end, "it is a folder" is left.
  return run.err.substr(prefix.size(), run.err.find('\n') - prefix.size());
}

std::string EditorReason(const ScriptedUi& ui, const std::string& opening) {
  // A wrong number of messages comes back as text such as "(0 messages)", so the caller's
  // comparison fails and shows the count.
  if (ui.messages.size() != 1u) return "(" + std::to_string(ui.messages.size()) + " messages)";
  const std::string& text = ui.messages[0].text;
  EXPECT_EQ(text.rfind(opening, 0), 0u) << text;
  // min keeps substr from throwing when the message is shorter than the opening; the check above
  // has then already reported it.
  return text.substr(std::min(opening.size(), text.size()));
}

class UnreadableFile : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFile, OpenedInTheEditorAndConvertedOnTheCommandLine) {
  TempDir dir;
  const std::string path = Prepare(GetParam().input, dir);
  FreshEditor editor;
  OpenFiles(editor.ed, {path});
  EXPECT_EQ(EditorReason(editor.ui, "Cannot open " + path + ": "), GetParam().reason);
  EXPECT_EQ(CliReason({"text", path, "--format", "basic"}, path), GetParam().reason);
}

// HugePicture is left out because its limit is one for pictures. These values also serve
// ChosenInEveryLoadDialog below, as GoogleTest runs each TEST_P of a suite with them.
INSTANTIATE_TEST_SUITE_P(Inputs, UnreadableFile,
                         ::testing::Values(UnreadableCase{"Missing", Input::Missing, "there is no such file"},
                                           UnreadableCase{"Folder", Input::Folder, "it is a folder"},
                                           UnreadableCase{"Empty", Input::Empty, "the file is empty"},
                                           UnreadableCase{"Foreign", Input::Foreign,
                                                          "it is no file of this program"},
                                           UnreadableCase{"Pipe", Input::Pipe, kNotAFile},
                                           UnreadableCase{"Device", Input::Device, kNotAFile}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every load dialog tells why the chosen file was not loaded.
TEST_P(UnreadableFile, ChosenInEveryLoadDialog) {
  if (GetParam().input == Input::Foreign || GetParam().input == Input::Empty)
    GTEST_SKIP() << "each kind decodes these in its own words";
  TempDir dir;
  const std::string path = Prepare(GetParam().input, dir);
  for (FileKind kind : {FileKind::Font, FileKind::Set, FileKind::Sets, FileKind::Colors,
                        FileKind::View, FileKind::Project, FileKind::Range}) {
    // A new editor for each kind, so that messages of the kind before are not counted and the
    // document starts unchanged.
    FreshEditor editor;
    editor.ui.fileAnswers.push_back({path, 0});
    LoadFile(editor.ed, kind);
    if (editor.ui.fileDialogs.empty()) continue;  // a kind without a load dialog of its own
    EXPECT_EQ(EditorReason(editor.ui, "Cannot open " + path + ": "), GetParam().reason)
        << InfoOf(kind).loadTitle;
    EXPECT_EQ(editor.doc, Document::StartUp());
  }
}

// A suite of its own, because a picture import words the foreign file differently and has a size
// limit.
class UnreadablePicture : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadablePicture, ImportedInTheEditorAndOnTheCommandLine) {
  TempDir dir;
  const std::string path = Prepare(GetParam().input, dir);
  FreshEditor editor;
  editor.ui.fileAnswers.push_back({path, 0});
  ImportPictureAsFont(editor.ed);
  // Here the editor names the file without its folder, while OpenFiles above gives the whole path.
  EXPECT_EQ(EditorReason(editor.ui, "Cannot import input: "), GetParam().reason);
  EXPECT_EQ(CliReason({"import", path, "-o", dir.File("out.fnt")}, path), GetParam().reason);
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.fnt")));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, UnreadablePicture,
    ::testing::Values(UnreadableCase{"Missing", Input::Missing, "there is no such file"},
                      UnreadableCase{"Folder", Input::Folder, "it is a folder"},
                      UnreadableCase{"Empty", Input::Empty, "the file is empty"},
                      UnreadableCase{"Foreign", Input::Foreign, "not a PNG or BMP picture"},
                      UnreadableCase{"Huge", Input::HugePicture,
                                     "the file is larger than any picture of at most 4096 x 4096 pixels"},
                      UnreadableCase{"Pipe", Input::Pipe, kNotAFile},
                      UnreadableCase{"Device", Input::Device, kNotAFile}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A damaged map or workspace, named on the editor's command line and given
// to a command line's conversion, is refused with its name and the same reason.
TEST(UnreadableMapFile, SameReasonInTheEditorAndOnTheCommandLine) {
  // The smallest useful start: a valid 4 x 3 map, from which the cut and the altered copy below
  // are made.
  Bytes map = EncodeAtariMap(AtariMap::Blank(4, 3));
  Bytes cut(map.begin(), map.end() - 5);
  Bytes badFont = map;
  badFont[10] = 11;  // the first row's font, past 10
  // Place 1 is left for the input and place 3 holds the output's bare name; the loop fills in both
  // once the folder exists, so each command here must keep to this order.
  const std::vector<std::string> copyMap = {"map", "", "-o", "cells.raw", "--format", "raw"};
  const std::vector<std::string> extractProject = {"extract", "", "-o", "copy.proj"};
  const struct { const char* why; const char* name; Bytes bytes; std::vector<std::string> command; } cases[] = {
      {"empty", "level.gbmap", {}, copyMap},
      {"cut short", "level.gbmap", cut, copyMap},
      {"foreign", "level.gbmap", Bytes(300, 'x'), copyMap},
      {"a row's font past 10", "level.gbmap", badFont, copyMap},
      {"empty workspace", "game.gbw", {}, extractProject},
      {"foreign workspace", "game.gbw", Bytes(300, 'x'), extractProject},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // The extension counts here: empty or foreign bytes do not show a kind, so only the name tells
    // a map from a workspace.
    const std::string path = dir.File(c.name);
    WriteBytes(path, c.bytes);
    FreshEditor editor;
    OpenFiles(editor.ed, {path});
    // No wording is fixed here. The editor's reason must not be empty, and the command line then
    // has to give the same one. If the editor showed no message, the text "(0 messages)" would
    // fail that comparison.
    const std::string reason = EditorReason(editor.ui, "Cannot open " + path + ": ");
    EXPECT_FALSE(reason.empty()) << c.why;
    std::vector<std::string> command = c.command;
    command[1] = path;
    command[3] = dir.File(command[3]);
    EXPECT_EQ(CliReason(command, path), reason) << c.why;
    EXPECT_FALSE(std::filesystem::exists(command[3])) << c.why;
    EXPECT_EQ(editor.doc, Document::StartUp()) << c.why;
  }
}

}  // namespace
