#include "cli/InputFile.h"

#include "files/BinaryFile.h"
#include "files/FileKinds.h"

namespace {

// More than the largest file kind (a workspace of 256 maps of 1024 x 1024),
// so "long" files show as long; a huge file named by mistake is not read whole.
const std::size_t kReadLimit = LargestFileSize() + 1;

}  // namespace

Result<InputFile> ReadNamedFile(const std::string& path) {
  Result<FileHead> head = ReadInputFile(path, kReadLimit);
  if (!head.Ok()) return Fail(head.WhyNot());
  InputFile file{path, std::move(head->bytes), head->size};
  file.kind = DetectFileKind(file.bytes, path);  // as the editor tells it
  return file;
}

std::string KindPhrase(FileKind kind) {
  const FileKindInfo& info = InfoOf(kind);
  if (kind == FileKind::Unknown) return "not a file of this program";
  return std::string(info.article) + " " + info.label + " file (" + info.extension + ")";
}
