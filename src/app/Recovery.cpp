/*
 * Keeps a copy of unsaved work on disk and offers it back after an editor ended without removing
 * it. RecoveryTick encodes the document with the current font and set, and RecoveryFile writes the
 * bytes from a thread to a file named by this process's id. OfferRecovery looks for files whose
 * process no longer runs and loads at most one of them. There is one writer thread at a time:
 * Enable, Write, Remove and the destructor each join it before going on.
 */
#include "app/Recovery.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/Editor.h"
#include "app/Repaint.h"
#include "app/Ui.h"
#include "app/Undo.h"
#include "app/Unsaved.h"
#include "files/BinaryFile.h"
#include "files/Codecs.h"
#include "files/FileLayout.h"

namespace fs = std::filesystem;

namespace {

constexpr char kPrefix[] = "recovery-";
constexpr char kSuffix[] = ".proj";
// After the project bytes: this mark, then the current font and set.
constexpr uint32_t kSessionMark = Signature("GBRS");

std::string FileNameFor(long pid) { return kPrefix + std::to_string(pid) + kSuffix; }

// The process id a recovery file is named by, or -1 for any other name.
long PidOfName(const std::string& name) {
  const std::string prefix = kPrefix, suffix = kSuffix;
  if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return -1;
  const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // At most nine digits keep std::stol in range, and the digit test keeps out signs and spaces:
  // recovery-1234.proj gives 1234, recovery-12a.proj gives -1.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit) || digits.size() > 9)
    return -1;
  return std::stol(digits);
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means it exists but
// may not be signalled, so it counts as running too.
bool StillRuns(long pid) { return pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

std::string TimeText(int64_t seconds) {
  const std::time_t t = std::time_t(seconds);
  std::tm local{};
  ::localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Loads a recovery file's document and place; false when it is not one.
bool LoadRecovery(Editor& ed, const std::string& path) {
  // The 12 bytes past the project are the tail EncodeRecovery appends: mark, font and set, four
  // bytes each.
  const Result<FileHead> file = ReadInputFile(path, kProjectFileSize + 12);
  if (!file.Ok()) return false;
  const std::vector<uint8_t>& bytes = file->bytes;
  const Result<Document> doc = DecodeProject(bytes);
  if (!doc.Ok()) return false;
  ed.doc = *doc;
  // The min keeps subspan in range when the file is shorter than a project with its tail.
  ByteReader tail(std::span<const uint8_t>(bytes).subspan(std::min(bytes.size(), kProjectFileSize)));
  if (tail.U32() == kSessionMark) {
    const int font = int(tail.I32()), set = int(tail.I32());
    // A number out of range is ignored and leaves the session's own choice standing.
    if (IsFontNumber(font)) ed.session.CurrentFont = font;
    if (IsSetNumber(set)) ed.session.CurrentSet = set;
  }
  return true;
}

}  // namespace

std::string RecoveryFolderFromEnvironment() {
  // A relative XDG_STATE_HOME is passed over in favour of HOME, which gives for example
  // /home/me/.local/state/glyphbench.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
    return (fs::path(state) / "glyphbench").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "state" / "glyphbench").string();
  return {};
}

RecoveryFile::~RecoveryFile() { Finish(); }

// An empty folder turns recovery off: path_ stays empty, and Write and Remove then leave the disk
// alone.
void RecoveryFile::Enable(const std::string& folder) {
  Finish();
  folder_ = folder;
  path_.clear();
  if (folder.empty()) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700);  // unsaved work is the user's alone
  path_ = (fs::path(folder) / FileNameFor(::getpid())).string();
}

// Waits for the previous write, so two threads never work on the same path. The thread owns its
// copies of the path and the bytes and touches no member.
void RecoveryFile::Write(std::vector<uint8_t> bytes) {
  Finish();
  if (path_.empty()) return;
  writer_ = std::thread([path = path_, bytes = std::move(bytes)] {
    (void)WriteFileAtomically(path, bytes);  // a failure leaves the last good file
  });
}

void RecoveryFile::Remove() {
  // Without this wait a write still under way could put the file back after the unlink.
  Finish();
  hasWritten = false;
  if (!path_.empty()) ::unlink(path_.c_str());
}

void RecoveryFile::Finish() {
  if (writer_.joinable()) writer_.join();
}

std::vector<uint8_t> EncodeRecovery(const Document& doc, int currentFont, int currentSet) {
  std::vector<uint8_t> bytes = EncodeProject(doc);
  ByteWriter tail;
  tail.U32(kSessionMark);
  tail.U32(uint32_t(currentFont));
  tail.U32(uint32_t(currentSet));
  const std::vector<uint8_t> more = tail.Take();
  bytes.insert(bytes.end(), more.begin(), more.end());
  return bytes;
}

void RecoveryTick(Editor& ed, Clock::time_point now) {
  RecoveryFile& file = ed.recovery;
  if (!file.Enabled() || !IsModified(ed)) return;
  // The first write comes as soon as there is unsaved work. Later ones need both a document that
  // differs from the last one written and a full kRecoveryInterval since then.
  if (file.hasWritten && (file.written == ed.doc || now - file.writtenAt < kRecoveryInterval))
    return;
  file.written = ed.doc;
  file.hasWritten = true;
  file.writtenAt = now;
  file.Write(EncodeRecovery(ed.doc, ed.session.CurrentFont, ed.session.CurrentSet));
}

void RemoveRecovery(Editor& ed) {
  if (ed.recovery.Enabled()) ed.recovery.Remove();
}

std::vector<LeftRecovery> FindLeftRecoveries(const std::string& folder) {
  std::vector<LeftRecovery> found;
  std::error_code ec;
  // With ec a folder that cannot be opened gives no entries instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const long pid = PidOfName(entry.path().filename().string());
    // Zero and negative ids must not reach kill, which takes them for groups of processes.
    if (pid <= 0 || StillRuns(pid) || !entry.is_regular_file(ec)) continue;
    struct stat st {};
    if (::stat(entry.path().c_str(), &st) != 0) continue;
    found.push_back({entry.path().string(), int64_t(st.st_mtime)});
  }
  std::sort(found.begin(), found.end(),
            [](const LeftRecovery& a, const LeftRecovery& b) { return a.writtenAt < b.writtenAt; });
  return found;
}

void OfferRecovery(Editor& ed) {
  if (ed.recovery.Folder().empty()) return;
  // Goes from the oldest to the newest. No deletes the file, an unreadable one stays on disk, and
  // the first one recovered ends the loop, so later files wait for another call.
  for (const LeftRecovery& left : FindLeftRecoveries(ed.recovery.Folder())) {
    const std::string text = "An editor that ended without saving left work written at " +
                             TimeText(left.writtenAt) + ".\nRecover it?";
    if (ed.ui.Message("Recover work", text, MessageButtons::YesNo) != MessageResult::Yes) {
      ::unlink(left.path.c_str());
      continue;
    }
    if (!LoadRecovery(ed, left.path)) {
      ed.ui.Message("Error!", "The recovered work cannot be read: " + left.path, MessageButtons::Ok);
      continue;
    }
    // Its work now lives here, and goes into this editor's own file.
    ::unlink(left.path.c_str());
    ed.session.ProjectPath.clear();
    ed.ui.SetStatusText(2, "Project: ");
    ed.ui.SetText(Gadget::FontNumber, std::to_string(ed.session.CurrentFont));
    ed.ui.SetText(Gadget::SetNumber, std::to_string(ed.session.CurrentSet));
    StartHistory(ed);
    // ed.saved is not changed here, so recovered work that differs from it shows as modified, and
    // RecoveryTick writes it again under this process's id.
    ShowModified(ed);
    RepaintAll(ed);
    return;
  }
}
