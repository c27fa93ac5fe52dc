#include "cli/InputFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "files/BinaryFile.h"
#include "files/FileLayout.h"

namespace {

// More than the largest file kind, so "long" files show as long; a huge file
// named by mistake is not read whole.
constexpr std::size_t kReadLimit = 4 * kProjectFileSize;

}  // namespace

bool ReadInputFile(const std::string& path, InputFile& file, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    error = "no such file";
    return false;
  }
  if (fs::is_directory(status)) {
    error = "is a directory";
    return false;
  }
  errno = 0;
  if (!ReadFileHead(path, kReadLimit, file.bytes)) {
    error = std::string("cannot be read") + (errno ? std::string(": ") + std::strerror(errno) : "");
    return false;
  }
  file.path = path;
  const auto size = fs::is_regular_file(status) ? fs::file_size(path, ec) : 0;
  file.size = ec || size < file.bytes.size() ? file.bytes.size() : std::size_t(size);
  file.kind = DetectFileKind(file.bytes);
  return true;
}

std::string KindPhrase(FileKind kind) {
  const FileKindInfo& info = InfoOf(kind);
  if (kind == FileKind::Unknown) return "not a file of this program";
  return std::string(info.article) + " " + info.label + " file (" + info.extension + ")";
}
