/*
 * Names the temporary files of saves and clears away those whose writer is gone. The flock is the
 * sign of life: a file is unlinked here only after its lock was taken without waiting, which fails
 * while another open descriptor holds it. Leftovers are found either by scanning a folder for the
 * name pattern or through the notes that SaveNote leaves in the journal folder, which hold the
 * temporary file's path. SetSaveJournalFolder must come before the first SaveNote, or no note is
 * written.
 */
#include "files/LeftTemporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

namespace fs = std::filesystem;

namespace {

constexpr char kTempMark[] = ".gbsave-";
constexpr std::size_t kRandomPart = 6;  // mkstemp's XXXXXX
constexpr char kNotePrefix[] = "saving-";

fs::path FolderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// NAME is kept short so that any name that fits the folder leaves room for the rest.
std::string TempPrefixFor(const fs::path& target) {
  return "." + target.filename().string().substr(0, 64) + kTempMark;
}

// The prefix of a temporary file's name, or "" for any other name.
std::string TempPrefixOfName(const std::string& name) {
  // The last mark counts, because the target's own name may contain one. ".a.fnt.gbsave-Ab12Cd"
  // gives ".a.fnt.gbsave-"; with a random part longer or shorter than six characters the name is
  // not taken.
  const std::size_t mark = name.rfind(kTempMark);
  if (name.size() < 2 || name[0] != '.' || mark == std::string::npos ||
      mark + std::strlen(kTempMark) + kRandomPart != name.size())
    return {};
  return name.substr(0, mark + std::strlen(kTempMark));
}

// Removes the file at path if it is regular and nobody holds it.
void RemoveIfUnheld(const fs::path& path) {
  // O_NOFOLLOW refuses a symbolic link, which the callers' is_regular_file would follow, and
  // O_NONBLOCK keeps the open from waiting on a pipe.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
  ::close(fd);
}

void RemoveUnheld(const fs::path& folder, const std::string& prefix) {
  std::error_code ec;
  // A folder that cannot be opened sets ec and gives an empty iteration, so nothing is removed.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (TempPrefixOfName(name) == prefix && entry.is_regular_file(ec)) RemoveIfUnheld(entry.path());
  }
}

std::mutex journalLock;
std::string& JournalFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string TempNameFor(const fs::path& target) {
  return (FolderOf(target) / (TempPrefixFor(target) + "XXXXXX")).string();
}

void RemoveUnheldTemporariesOf(const fs::path& target) { RemoveUnheld(FolderOf(target), TempPrefixFor(target)); }

void RemoveUnheldTemporariesIn(const fs::path& folder) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (!TempPrefixOfName(entry.path().filename().string()).empty() && entry.is_regular_file(ec))
      RemoveIfUnheld(entry.path());
}

void SetSaveJournalFolder(const std::string& folder) {
  const std::lock_guard<std::mutex> held(journalLock);
  JournalFolder() = folder;
}

SaveNote::SaveNote(const std::string& temp) {
  std::string folder;
  {
    const std::lock_guard<std::mutex> held(journalLock);
    folder = JournalFolder();
  }
  // Without a journal folder fd_ stays -1, and the destructor and Abandon then do nothing.
  if (folder.empty()) return;
  std::string path = (fs::path(folder) / (std::string(kNotePrefix) + "XXXXXX")).string();
  fd_ = ::mkstemp(path.data());
  if (fd_ < 0) return;
  ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
  ::flock(fd_, LOCK_EX | LOCK_NB);
  path_ = path;
  // The path is stored absolute because the process that reads the note may run in another working
  // directory.
  const std::string whole = fs::absolute(temp).string();
  if (::write(fd_, whole.data(), whole.size()) != ssize_t(whole.size())) {
    ::unlink(path_.c_str());
    ::close(fd_);
    // A note that was not written whole is removed at once; -1 keeps the destructor from closing
    // the descriptor again.
    fd_ = -1;
  }
}

SaveNote::~SaveNote() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  ::close(fd_);
}

void SaveNote::Abandon() {
  // Closing drops the lock, and with fd_ at -1 the destructor leaves the note in its folder for
  // RemoveJournaledTemporaries.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void RemoveJournaledTemporaries(const std::string& folder) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kNotePrefix, 0) != 0 || name.size() != std::strlen(kNotePrefix) + kRandomPart) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    // A lock that cannot be had means the save is still running, so its note and its file both
    // stay.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      char text[4096];
      const ssize_t n = ::read(fd, text, sizeof text);
      // An empty or unreadable note gives an empty path, which is not absolute: then just the note
      // goes.
      const fs::path temp = n > 0 ? fs::path(std::string(text, std::size_t(n))) : fs::path();
      // A note names only a temporary file of a save: nothing else is removed.
      if (temp.is_absolute() && !TempPrefixOfName(temp.filename().string()).empty()) RemoveIfUnheld(temp);
      ::unlink(entry.path().c_str());
    }
    ::close(fd);
  }
}
