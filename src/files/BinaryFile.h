#pragma once
// Byte-level access shared by every file kind of the program: reading and
// writing little-endian values, and reading and writing whole files.
#include <cstdint>
#include <span>
#include <functional>
#include <string>
#include <vector>

#include "document/Result.h"

// Reads bytes in order; reading past their end yields 0, as the file formats
// expect. The bytes must outlive the reader.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint8_t U8() { return pos_ < bytes_.size() ? bytes_[pos_++] : (++pos_, 0); }
  int8_t I8() { return static_cast<int8_t>(U8()); }
  // Little-endian; the bytes present keep their place, missing ones are 0.
  uint32_t U32() {
    uint32_t v = U8();
    v |= uint32_t(U8()) << 8;
    v |= uint32_t(U8()) << 16;
    v |= uint32_t(U8()) << 24;
    return v;
  }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  std::size_t Size() const { return bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Bytes to write, little-endian for 32-bit values.
class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(uint8_t(v >> (8 * i)));
  }
  void Append(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
  const std::vector<uint8_t>& Data() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// The start of a file and how long the whole file is.
struct FileHead {
  std::vector<uint8_t> bytes;
  std::size_t size = 0;  // the whole file's, at least bytes.size()
};

// Reads at most limit bytes from the start of a file a user named: every file
// kind has a fixed size, and a huge or endless file chosen by mistake must not
// be read whole. Only regular files are read: a pipe, a terminal or a
// device may never end or never answer, and is refused without waiting.
// Fails with "there is no such file", "it is a folder", "it is not a file but
// a device or a pipe" or "it cannot be read: " and the system's reason.
Result<FileHead> ReadInputFile(const std::string& path, std::size_t limit);

// Writes bytes to a temporary file beside path, flushes it to the disk and only
// then renames it over path, so an existing file is never left half-written.
// On failure the temporary file is removed, path is untouched and the reason
// is the system's. What path names decides what is replaced:
//  - a symbolic link: the file it points to is replaced, the link stays;
//  - a device, a pipe or a terminal: the bytes are written into it, and a
//    pipe nobody reads fails with "nothing reads from it";
//  - a file without write permission: not replaced, "it is read-only";
//  - a folder: not replaced;
//  - a file: the new one keeps its mode, and its owner and group where the
//    process may set them. A write past the process's file-size limit fails only if
// SIGXFSZ is ignored (IgnoreFileSizeSignal); otherwise the signal ends the program.
// The temporary file is ".NAME.gbsave-" and six random characters, held
// (flock) by its writer until the rename; a save first removes those of its
// target that no writer holds, left by a save that was cut short.
Result<void> WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
// For tests: called after the bytes are on disk and before the rename; false
// stops the write there, the temporary file left, as a kill would leave it.
void SetBeforeRenameHookForTests(std::function<bool(const std::string& temp)> hook);

// Both name the same existing file (through links, or under two names).
bool SameFile(const std::string& a, const std::string& b);

// For the programs' start: past the file-size limit a write then fails with
// EFBIG, which a save reports, instead of ending the program with all its work.
void IgnoreFileSizeSignal();

// True when text ends in tail, in any letter case.
bool EndsWithNoCase(const std::string& text, const std::string& tail);
// The name with ext (".fnt") appended unless its last characters already are
// ext in any letter case; a shorter name is compared as a whole.
std::string WithExtension(const std::string& name, const std::string& ext);

// The name a save dialog's filter index gives a name: with extensions[index]
// (as WithExtension), except that a name ending in another of extensions
// has that one replaced, so "level1.asm" saved as ".map" is "level1.map".
// An empty extension, or an index outside them, leaves the name as it is.
std::string WithFilterExtension(const std::string& name, const std::vector<std::string>& extensions,
                                int index);

// The text after the last "/" or "\".
std::string FileNameOfPath(const std::string& path);
