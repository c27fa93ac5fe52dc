#pragma once
// Every way the editor writes a file, each driven through the handlers as a
// user would: the menu item or button, then the file dialog answered.
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

class FreshEditor;
struct Editor;

struct SavePath {
  const char* label;
  // The name answered in the file dialog; it carries its extension already,
  // so the file lands exactly there.
  const char* fileName;
  // Project "Save" asks for no name: it writes to the project path, which the
  // test points at the target first.
  bool writesProjectPath;
  void (*run)(FreshEditor& editor, const std::string& target);
  // The size of the whole file the editor writes.
  std::size_t (*fileSize)(const Editor& ed);
};

const std::vector<SavePath>& SavePaths();

// Test names and failures show the label, not the bytes.
inline void PrintTo(const SavePath& save, std::ostream* os) { *os << save.label; }
