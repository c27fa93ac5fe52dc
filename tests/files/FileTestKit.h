#pragma once
// Helpers shared by the file tests: byte building, the editor's values as one
// comparable snapshot, folder listings, a file-size limit and a fixture that
// drives the file commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/FileCommands.h"
#include "app/core/Repaint.h"
#include "document/Document.h"
#include "document/Session.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

using Bytes = std::vector<unsigned char>;

inline Bytes Repeat(std::size_t n, unsigned char value) { return Bytes(n, value); }
inline Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline Bytes LittleEndian(uint32_t v) {
  return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// The names in a folder, sorted.
std::vector<std::string> FolderListing(const std::string& folder);

// An editor after start-up and a folder for its files, with the file commands
// driven as the user drives them: the command, then the dialog answered.
class FileCommandTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  Document& doc = editor.doc;
  Session& session = editor.session;
  TempDir dir;

  void SetUp() override { ui.painted.clear(); }
  void Answer(const std::string& name, int filterIndex = 0) {
    ui.fileAnswers.push_back({name, filterIndex});
  }
  void Save(FileKind kind, const std::string& name) {
    Answer(dir.File(name));
    SaveFile(editor.ed, kind);
  }
  void Load(FileKind kind, const std::string& path) {
    Answer(path);
    LoadFile(editor.ed, kind);
    PaintChanges(editor.ed);  // as at the end of the event that asked for the load
  }
  void LoadBytes(FileKind kind, const Bytes& file) {
    WriteBytes(dir.File("in"), file);
    Load(kind, dir.File("in"));
  }
  bool Painted(Canvas c) const {
    return std::find(ui.painted.begin(), ui.painted.end(), c) != ui.painted.end();
  }
  Snapshot Now() const { return Snapshot(editor); }
};
