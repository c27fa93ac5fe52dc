#pragma once
// Every kind of file the program reads and writes, described once: the
// dialogs' titles and filters, how a saved name gets its extension, the
// signature and size, and the codec. The editor, the command line and the
// fuzzers all go through this table.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/Codecs.h"

enum class FileKind { Unknown, Font, Range, Set, Sets, Colors, Project, View, Map, Workspace };

// How a name chosen in a save dialog becomes the file's name.
enum class ExtensionRule {
  Always,       // the extension is appended unless the name ends in it
  FirstFilter,  // so with the first filter; with "All files" the name stays as entered
  AsEntered,    // the name stays exactly as entered
};

// Which part of the document a kind that holds one font or one set reads or
// writes, and the characters of a font range.
struct FilePart {
  int font = 1;
  int set = 1;
  int from = 0, to = kCharCount - 1;
};

struct FileKindInfo {
  FileKind kind;
  const char* article;    // "a" or "an", before the label
  const char* label;      // "all-sets"
  const char* extension;  // ".proj"
  const char* signature;  // "" for font files, which have none
  std::size_t size;       // bytes a loader reads at most; 0 for none
  const char* loadTitle;
  const char* saveTitle;
  const char* filters;    // "Label (*.ext)|*.ext|All files (*.*)|*"
  ExtensionRule rule;
  const char* errorTitle; // of the message that shows a decoder's reason
  // The part's bytes; nullptr for a kind that cannot be written.
  Bytes (*encode)(const Document& doc, const FilePart& part);
  // Decodes into the part of doc the kind holds. Fails, with doc untouched,
  // when the bytes are not of this kind.
  Result<void> (*decode)(ByteSpan bytes, const FilePart& part, Document& doc);
};

const FileKindInfo& InfoOf(FileKind kind);

// The name a save dialog's answer gives a file of this kind; filterIndex is
// the 0-based filter chosen.
std::string SavedName(const FileKindInfo& info, const std::string& name, int filterIndex);

// The extension a save dialog is to give a typed name with each of the
// kind's filters, by its rule (".fnt", or "" to leave the name as typed), so
// that it asks before replacing the file SavedName will name.
std::vector<std::string> FilterExtensions(const FileKindInfo& info);

// The kind a file's signature names. Without a known signature, 1024 bytes
// are a font, a whole number of characters fewer is a font range and 1 to
// 1023 other bytes a short font. Exactly 1024 bytes is always a font.
FileKind DetectFileKind(ByteSpan bytes);

// The kind of a file given by name from outside the dialogs: by a signature
// or the exact size of a font; failing that, by the name's extension (in any
// letter case); failing that, as the bytes alone suggest.
FileKind DetectFileKind(ByteSpan bytes, const std::string& name);

// A kind found for a file the user named to be loaded; Unknown fails with the
// reason the editor and the command line both give. size: the whole file's.
Result<FileKind> RequireKnownKind(FileKind kind, std::size_t size);

// The most bytes any kind's loader reads.
std::size_t LargestFileSize();

struct FileReport {
  FileKind kind = FileKind::Unknown;
  std::vector<std::string> figures;   // what the file holds
  std::vector<std::string> problems;  // what is wrong with it; empty when sound
};

// bytes: the file or at least its first kProjectFileSize bytes (a map or a
// workspace: the whole file); size: the whole file's size.
FileReport DescribeFile(ByteSpan bytes, std::size_t size);
