/*
 * Runs the command line in-process with its output caught in strings, and makes the font bytes and
 * editor-saved files that tests compare with it. The editor side starts from a fresh editor each
 * time, queues the file name that a dialog will ask for, and only then calls the load, save or
 * dialog method that takes it. The result is read back from disk as plain bytes, so a comparison
 * covers what was really written.
 */
#include "CliTestKit.h"

#include <sstream>

#include "app/core/FileCommands.h"
#include "app/dialogs/ImageExportDialog.h"
#include "app/dialogs/TextExportDialog.h"
#include "cli/RunCli.h"
#include "support/ScriptedUi.h"

CliRun Cli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

Bytes BuiltInFontFile() { return Bytes(DefaultFont, DefaultFont + 1024); }

// The first 256 bytes count up from seed and wrap: with seed 3, byte 0 is 3 and byte 253 is 0. The
// rest come from bits 16 to 23 of a linear congruential sequence, whose lowest bits would repeat
// after a few steps.
Bytes PatternFontFile(unsigned seed) {
  Bytes font(1024);
  unsigned v = seed;
  for (std::size_t i = 0; i < font.size(); ++i) {
    v = v * 1103515245u + 12345u;
    font[i] = i < 256 ? (unsigned char)(i + seed) : (unsigned char)(v >> 16);
  }
  return font;
}

Bytes FullFontFile() { return Bytes(1024, 255); }

namespace {

void Answer(ScriptedUi& ui, const std::string& name) { ui.fileAnswers.push_back({name, 0}); }

// Loads the input the way the editor's menu commands do.
void LoadInto(FreshEditor& editor, const EditorInput& in) {
  Answer(editor.ui, in.path);
  if (in.projectFont) {
    LoadFile(editor.ed, FileKind::Project);
    editor.session.CurrentFont = in.projectFont;
  } else {
    LoadFile(editor.ed, FileKind::Font);
  }
}

Bytes SaveVia(FreshEditor& editor, FileKind kind, const FilePart& part, const std::string& file) {
  Answer(editor.ui, file);
  SaveFile(editor.ed, kind, part);
  return ReadBytes(file);
}

}  // namespace

Bytes EditorColorFile(const std::vector<int>& registers, const std::vector<unsigned>& display) {
  FreshEditor editor;
  TempDir dir;
  for (int k = 1; k <= 6; ++k) {
    // The document counts colours from 1 to 6, the vectors from 0. Both vectors need six entries,
    // since operator[] does not check.
    editor.doc.colors.ColorRegisters[k] = registers[std::size_t(k - 1)];
    editor.doc.colors.DisplayColors[k] = display[std::size_t(k - 1)];
  }
  return SaveVia(editor, FileKind::Colors, FilePart{}, dir.File("colors.col"));
}

Bytes EditorProjectFile(const Bytes& font3) {
  FreshEditor editor;
  TempDir dir;
  Document& doc = editor.doc;
  doc.FontBank[3] = FontOfBytes(font3.data());
  doc.FontBank[10] = FontOfBytes(FullFontFile().data());
  // 5 and 128 share no factor, so values repeat only after 128 cells: cell 25 holds 125, cell 26
  // holds 130 % 128 = 2.
  for (int i = 0; i < kSetCells; ++i) doc.SetTable[2][i] = (i * 5) % 128;
  doc.SetTable[100][24] = 127;
  doc.ViewMap[1][0] = 33;
  doc.ViewMap[59][39] = 127;
  doc.colors.ColorRegisters[3] = 0x46;
  // Red is the lowest byte: 0x00336699 is red 0x99, green 0x66, blue 0x33.
  doc.colors.DisplayColors[3] = 0x00336699;
  doc.colors.DisplayColors[6] = 0x00FFEEDD;
  Answer(editor.ui, dir.File("work.proj"));
  SaveProject(editor.ed, SaveMode::SaveAs);
  return ReadBytes(dir.File("work.proj"));
}

Bytes DialogText(const EditorInput& in, int format, const TempDir& dir) {
  FreshEditor editor;
  LoadInto(editor, in);
  TextExportDialog dialog(editor.ed, 200, 10, 420, 580);
  dialog.SelectFormat(format);
  Answer(editor.ui, dir.File("dialog.txt"));
  dialog.Save(dialog.Lines());
  return ReadBytes(dir.File("dialog.txt"));
}

Bytes DialogPicture(const EditorInput& in, const std::string& colors, int scaleIndex, bool gfx,
                    bool bmp, const TempDir& dir) {
  FreshEditor editor;
  LoadInto(editor, in);
  // Comes after LoadInto, since a project brings colours of its own.
  if (!colors.empty()) {
    Answer(editor.ui, colors);
    LoadFile(editor.ed, FileKind::Colors);
  }
  editor.session.GfxMode = gfx;
  ImageExportDialog dialog(editor.ed, 100, 100, 570, 330);
  dialog.SelectScale(scaleIndex);
  const std::string file = dir.File(bmp ? "dialog.bmp" : "dialog.png");
  Answer(editor.ui, file);
  if (bmp) dialog.SaveBmp();
  else dialog.SavePng();
  return ReadBytes(file);
}

Bytes EditorPartOfProject(const std::string& project, const std::string& part, int fontNumber,
                          const TempDir& dir) {
  FreshEditor editor;
  // A font number other than 0 makes LoadInto read the path as a project; the font to save is
  // chosen by fontNumber below.
  LoadInto(editor, {project, 1});
  const std::string file = dir.File("editor." + part);
  FilePart font;
  font.font = fontNumber;
  if (part == "fnt") return SaveVia(editor, FileKind::Font, font, file);
  if (part == "sets") return SaveVia(editor, FileKind::Sets, FilePart{}, file);
  if (part == "col") return SaveVia(editor, FileKind::Colors, FilePart{}, file);
  return SaveVia(editor, FileKind::View, FilePart{}, file);
}
