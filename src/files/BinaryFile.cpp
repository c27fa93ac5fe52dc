#include "files/BinaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cctype>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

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
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Unreadable(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(fd);
    return Unreadable(err);
  }
  // Reads wait for data again, as from any file.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FileHead head;
  const Result<void> read = ReadHead(fd, limit, head.bytes);
  ::close(fd);
  if (!read.Ok()) return Fail(read.WhyNot());
  head.size = S_ISREG(st.st_mode) ? std::max(std::size_t(st.st_size), head.bytes.size())
                                  : head.bytes.size();
  return head;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

Result<void> WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return SystemFailure(errno);
    }
    done += std::size_t(n);
  }
  if (::fsync(fd) != 0) return SystemFailure(errno);
  return {};
}

}  // namespace

namespace {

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

// A hidden name beside the target, kept short so that any name that fits the
// folder also leaves room for it.
std::string TempNameFor(const fs::path& target) {
  const std::string stem = target.filename().string().substr(0, 64);
  return (FolderOf(target) / ("." + stem + ".XXXXXX")).string();
}

// The rename lives in the folder: flush it too, so the new file survives a crash.
void SyncFolder(const fs::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace

Result<void> WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  const fs::path target = ResolvedTarget(path);
  std::string temp = TempNameFor(target);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return SystemFailure(errno);
  // Keep the permissions a replaced file had; a new file gets what open()
  // would give it, 0666 less the user's umask (mkstemp's file is 0600).
  struct stat old {};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  ::fchmod(fd, mode);
  Result<void> written = WriteAll(fd, bytes);
  if (::close(fd) != 0 && written.Ok()) written = SystemFailure(errno);
  if (written.Ok() && std::rename(temp.c_str(), target.c_str()) != 0) written = SystemFailure(errno);
  if (!written.Ok()) {
    ::unlink(temp.c_str());
    return written;
  }
  SyncFolder(FolderOf(target));
  return {};
}

std::string WithExtension(const std::string& name, const std::string& ext) {
  const std::size_t n = ext.size();
  const std::string tail = name.size() >= n ? name.substr(name.size() - n) : name;
  auto upper = [](std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  return upper(tail) == upper(ext) ? name : name + ext;
}

std::string FileNameOfPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
