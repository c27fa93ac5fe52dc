/*
 * Runs the editor's load and save functions without a window, by installing a Ui that answers file
 * dialogs with a fixed name and records messages. A load is given the caller's path; a save is
 * given a name in a temporary folder, and the file written there is read back. The functions
 * return nothing, so a message shown counts as failure. The Ui is shared by the whole program, so
 * calls must not run side by side.
 */
#include "cli/HeadlessEditor.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/State.h"
#include "app/Ui.h"
#include "files/BinaryFile.h"

namespace {

// Answers every file dialog with one name and keeps the last message shown.
class HeadlessUi final : public QuietUi {
 public:
  // The current Ui is noted before SetUi replaces it, so the destructor can put it back.
  explicit HeadlessUi(std::string answer) : answer_(std::move(answer)), previous_(&TheUi()) {
    SetUi(this);
  }
  ~HeadlessUi() override { SetUi(previous_); }
  const std::string& LastMessage() const { return message_; }

  MessageResult Message(const std::string&, const std::string& text,
                        MessageButtons buttons) override {
    message_ = text;
    // Questions are answered No, and their text is recorded like a notice, so they count as
    // failures too.
    return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
  }
  FileChoice OpenFile(const std::string&, const std::string&) override { return {answer_, 0}; }
  FileChoice SaveFile(const std::string&, const std::string&) override { return {answer_, 0}; }

 private:
  std::string answer_;
  std::string message_;
  Ui* previous_;
};

// A private folder for one scratch file, removed with it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glyphbench-cli.XXXXXX").string();
    // mkdtemp fills in the pattern in place. On failure path_ stays empty, which SaveWithEditor
    // checks.
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    // The error code form keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

void StartHeadlessEditor() { StartUpModel(); }

bool LoadWithEditor(void (*load)(), const std::string& path, std::string& error) {
  HeadlessUi ui(path);
  load();
  error = ui.LastMessage();
  return error.empty();
}

bool SaveWithEditor(void (*save)(), const std::string& extension, std::vector<uint8_t>& bytes,
                    std::string& error) {
  ScratchFolder folder;
  if (folder.Path().empty()) {
    error = "cannot make a scratch folder";
    return false;
  }
  const std::string file = folder.Path() + "/part" + extension;
  HeadlessUi ui(file);
  save();
  if (!ui.LastMessage().empty()) {
    error = ui.LastMessage();
    return false;
  }
  // Must happen before the function returns, because the folder is removed with its file then.
  if (!ReadWholeFile(file, bytes)) {
    error = "the editor wrote no file";
    return false;
  }
  return true;
}
