#include "files/BinaryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cctype>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "files/LeftTemporaries.h"

namespace {

Reason SystemFailure(int err) { return Fail(std::strerror(err)); }

Reason Unreadable(int err) {
  if (err == ENOENT) return Fail("there is no such file");
  if (err == EISDIR) return Fail("it is a folder");
  return Fail(std::string("it cannot be read: ") + std::strerror(err));
}

// In blocks, so that a large limit costs nothing for a small file.
Result<void> ReadHead(int fd, std::size_t limit, std::vector<uint8_t>& bytes) {
  constexpr std::size_t kBlock = 64 * 1024;
  while (bytes.size() < limit) {
    const std::size_t at = bytes.size(), want = std::min(kBlock, limit - at);
    bytes.resize(at + want);
    const ssize_t n = ::read(fd, bytes.data() + at, want);
    bytes.resize(at + std::size_t(std::max<ssize_t>(n, 0)));
    if (n == 0) break;
    if (n < 0 && errno != EINTR) return Unreadable(errno);
  }
  return {};
}

}  // namespace

Result<FileHead> ReadInputFile(const std::string& path, std::size_t limit) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Unreadable(errno);
  struct stat st {};
  const int err = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (err || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // A pipe, a terminal or a device may never end, or never say anything.
    return err ? Unreadable(err) : Fail("it is not a file but a device or a pipe");
  }
  // Reads wait for data again, as from any file.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FileHead head;
  const Result<void> read = ReadHead(fd, limit, head.bytes);
  ::close(fd);
  if (!read.Ok()) return Fail(read.WhyNot());
  head.size = std::max(std::size_t(st.st_size), head.bytes.size());
  return head;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

// A file's bytes reach the disk before it is renamed into place; a pipe or a
// device has nothing to flush.
Result<void> WriteAll(int fd, const std::vector<uint8_t>& bytes, bool flush) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return SystemFailure(errno);
    }
    done += std::size_t(n);
  }
  if (flush && ::fsync(fd) != 0) return SystemFailure(errno);
  return {};
}

namespace fs = std::filesystem;

// The umask can only be read by setting it; put it straight back.
mode_t NewFileMode() {
  const mode_t mask = ::umask(077);
  ::umask(mask);
  return 0666 & ~mask;
}

// A symbolic link goes on naming the file it points to; that file is replaced.
fs::path ResolvedTarget(const std::string& path) {
  std::error_code ec;
  if (fs::is_symlink(path, ec)) {
    fs::path real = fs::weakly_canonical(path, ec);
    if (!ec) return real;
  }
  return path;
}

fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

std::function<bool(const std::string&)>& BeforeRenameHook() {
  static std::function<bool(const std::string&)> hook;
  return hook;
}

// The rename lives in the folder: flush it too, so the new file survives a crash.
void SyncFolder(const fs::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

// A device, a pipe or a terminal is what the user meant to write to: the
// bytes go into it, and the node stays. A pipe nobody reads would wait for
// ever, so it fails at once instead.
Result<void> WriteInto(const fs::path& target, const std::vector<uint8_t>& bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENXIO ? Fail("nothing reads from it") : SystemFailure(errno);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  Result<void> written = WriteAll(fd, bytes, false);
  if (::close(fd) != 0 && written.Ok()) written = SystemFailure(errno);
  return written;
}

// As cp without -f: a file without write permission is not replaced, even by
// a user whom the system would let.
bool ReadOnly(const fs::path& target, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
}

}  // namespace

Result<void> WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  const fs::path target = ResolvedTarget(path);
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return SystemFailure(EISDIR);
  if (replacing && !S_ISREG(old.st_mode)) return WriteInto(target, bytes);
  if (replacing && ReadOnly(target, old)) return Fail("it is read-only");
  // What an earlier save of this file, cut short, left behind.
  RemoveUnheldTemporariesOf(target);
  std::string temp = TempNameFor(target);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return SystemFailure(errno);
  // Held until the rename: no other editor takes it for a leftover.
  ::flock(fd, LOCK_EX | LOCK_NB);
  SaveNote note(temp);
  // A replaced file keeps its owner and group where this process may give
  // them, then its permissions (a change of owner clears set-id bits); a new
  // file gets what open() would give it, 0666 less the user's umask.
  if (replacing && ::fchown(fd, old.st_uid, old.st_gid) != 0) ::fchown(fd, uid_t(-1), old.st_gid);
  ::fchmod(fd, replacing ? (old.st_mode & 07777) : NewFileMode());
  Result<void> written = WriteAll(fd, bytes, true);
  if (written.Ok() && BeforeRenameHook() && !BeforeRenameHook()(temp)) {
    note.Abandon();
    ::close(fd);  // as if the program had been killed here: the file and its note stay
    return Fail("stopped before the rename");
  }
  if (written.Ok() && std::rename(temp.c_str(), target.c_str()) != 0) written = SystemFailure(errno);
  const bool renamed = written.Ok();
  if (::close(fd) != 0 && written.Ok()) written = SystemFailure(errno);
  if (!renamed) {
    ::unlink(temp.c_str());
    return written;
  }
  if (!written.Ok()) return written;
  SyncFolder(FolderOf(target));
  return {};
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), text.end() - std::ptrdiff_t(tail.size()), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

std::string WithExtension(const std::string& name, const std::string& ext) {
  // A name no longer than ext is compared whole: ".fnt" itself gains nothing.
  return EndsWithNoCase(name, ext) ? name : name + ext;
}

std::string WithFilterExtension(const std::string& name, const std::vector<std::string>& extensions,
                                int index) {
  if (index < 0 || std::size_t(index) >= extensions.size()) return name;
  const std::string& ext = extensions[std::size_t(index)];
  if (ext.empty() || EndsWithNoCase(name, ext)) return name;
  // The longest other extension the name ends in, with something before it.
  std::size_t replaced = 0;
  for (const std::string& other : extensions)
    if (other.size() > replaced && name.size() > other.size() && EndsWithNoCase(name, other))
      replaced = other.size();
  return name.substr(0, name.size() - replaced) + ext;
}

std::string FileNameOfPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}


void SetBeforeRenameHookForTests(std::function<bool(const std::string& temp)> hook) {
  BeforeRenameHook() = std::move(hook);
}
