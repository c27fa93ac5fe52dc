#pragma once
// Recognising the program's file kinds by signature and size, and describing
// a file's contents and damage for "info".
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class FileKind { Unknown, Font, Range, Set, Sets, Colors, Project, View };

struct FileKindInfo {
  FileKind kind;
  const char* article;    // "a" or "an", before the label
  const char* label;      // "all-sets"
  const char* extension;  // ".proj"
  const char* signature;  // "" for the font file, which has none
  std::size_t size;
};

const FileKindInfo& InfoOf(FileKind kind);

// The kind a file's signature names. Without a known signature, 1024 bytes
// are a font, a whole number of characters fewer is a font range (the rows of
// some characters, as the range save writes them) and 1 to 1023 other bytes a
// short font. Exactly 1024 bytes is always a font: no signed kind is that long.
FileKind DetectFileKind(const std::vector<uint8_t>& bytes);

struct FileReport {
  FileKind kind = FileKind::Unknown;
  std::vector<std::string> figures;   // what the file holds
  std::vector<std::string> problems;  // what is wrong with it; empty when sound
};

// bytes: the file or at least its first 22374 bytes; size: the whole file's size.
FileReport DescribeFile(const std::vector<uint8_t>& bytes, std::size_t size);
