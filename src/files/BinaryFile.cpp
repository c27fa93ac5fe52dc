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
#include <fstream>

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool ReadFileHead(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // In blocks, so that a large limit costs nothing for a small file.
  constexpr std::size_t kBlock = 64 * 1024;
  bytes.clear();
  while (bytes.size() < limit && in) {
    const std::size_t at = bytes.size(), want = std::min(kBlock, limit - at);
    bytes.resize(at + want);
    in.read(reinterpret_cast<char*>(bytes.data() + at), std::streamsize(want));
    bytes.resize(at + std::size_t(in.gcount()));
  }
  return !in.bad();
}

namespace {

std::string Reason(int err) { return std::strerror(err); }

bool WriteAll(int fd, const std::vector<uint8_t>& bytes, std::string& error) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Reason(errno);
      return false;
    }
    done += std::size_t(n);
  }
  if (::fsync(fd) != 0) {
    error = Reason(errno);
    return false;
  }
  return true;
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

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string& error) {
  // Past a file-size limit, write must fail with an error instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const fs::path target = ResolvedTarget(path);
  std::string temp = TempNameFor(target);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = Reason(errno);
    return false;
  }
  // Keep the permissions a replaced file had; a new file gets what open()
  // would give it, 0666 less the user's umask (mkstemp's file is 0600).
  struct stat old {};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  ::fchmod(fd, mode);
  bool ok = WriteAll(fd, bytes, error);
  if (::close(fd) != 0 && ok) {
    error = Reason(errno);
    ok = false;
  }
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
    error = Reason(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(FolderOf(target));
  return true;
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
