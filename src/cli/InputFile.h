#pragma once
// Reading the files named on the command line, with the reasons they fail.
#include <cstdint>
#include <string>
#include <vector>

#include "files/FileKinds.h"

struct InputFile {
  std::string path;
  std::vector<uint8_t> bytes;  // the head of the file, enough for every kind
  std::size_t size = 0;        // the whole file's size
  FileKind kind = FileKind::Unknown;
};

// The file and the kind its bytes show, or the reason it cannot be read.
Result<InputFile> ReadNamedFile(const std::string& path);

// "a colours file (.col)" and the like, for messages.
std::string KindPhrase(FileKind kind);
