#include "CliTestKit.h"

#include <sstream>

#include "app/State.h"
#include "cli/RunCli.h"
#include "export/ImageExportDialog.h"
#include "export/TextExportDialog.h"
#include "files/ColorFile.h"
#include "files/FontFile.h"
#include "files/ProjectFile.h"
#include "files/SetFile.h"
#include "font/FontBank.h"
#include "support/ScriptedUi.h"
#include "view/ViewFile.h"

CliRun Cli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

Bytes BuiltInFontFile() { return Bytes(DefaultFont, DefaultFont + 1024); }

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
    LoadProject();
    CurrentFont = in.projectFont;
  } else {
    LoadFontFile();
  }
}

Bytes SaveVia(FreshEditor& editor, void (*save)(), const std::string& file) {
  Answer(editor.ui, file);
  save();
  return ReadBytes(file);
}

}  // namespace

Bytes EditorColorFile(const std::vector<int>& registers, const std::vector<unsigned>& display) {
  FreshEditor editor;
  TempDir dir;
  for (int k = 1; k <= 6; ++k) {
    ColorRegisters[k] = registers[std::size_t(k - 1)];
    DisplayColors[k] = display[std::size_t(k - 1)];
  }
  return SaveVia(editor, SaveColorFile, dir.File("colors.col"));
}

Bytes EditorProjectFile(const Bytes& font3) {
  FreshEditor editor;
  TempDir dir;
  std::copy(font3.begin(), font3.end(), ExportBuffer);
  UnpackFont(3);
  const Bytes full = FullFontFile();
  std::copy(full.begin(), full.end(), ExportBuffer);
  UnpackFont(10);
  for (int i = 0; i < kSetCells; ++i) SetTable[2][i] = (i * 5) % 128;
  SetTable[100][24] = 127;
  ViewMap[1][0] = 33;
  ViewMap[59][39] = 127;
  ColorRegisters[3] = 0x46;
  DisplayColors[3] = 0x00336699;
  DisplayColors[6] = 0x00FFEEDD;
  Answer(editor.ui, dir.File("work.proj"));
  SaveProject("zapiszjako");
  return ReadBytes(dir.File("work.proj"));
}

Bytes DialogText(const EditorInput& in, int format, const TempDir& dir) {
  FreshEditor editor;
  LoadInto(editor, in);
  TextExportDialog dialog(200, 10, 420, 580);
  dialog.SelectFormat(format);
  Answer(editor.ui, dir.File("dialog.txt"));
  dialog.Save(dialog.Lines());
  return ReadBytes(dir.File("dialog.txt"));
}

Bytes DialogPicture(const EditorInput& in, const std::string& colors, int scaleIndex, bool gfx,
                    bool bmp, const TempDir& dir) {
  FreshEditor editor;
  LoadInto(editor, in);
  if (!colors.empty()) {
    Answer(editor.ui, colors);
    LoadColorFile();
  }
  GfxMode = gfx ? 1 : 0;
  ImageExportDialog dialog(100, 100, 570, 330);
  dialog.SelectScale(scaleIndex);
  const std::string file = dir.File(bmp ? "dialog.bmp" : "dialog.png");
  Answer(editor.ui, file);
  if (bmp) dialog.SaveBmp();
  else dialog.SavePng();
  return ReadBytes(file);
}

Bytes EditorPartOfProject(const std::string& project, const std::string& part, int font,
                          const TempDir& dir) {
  FreshEditor editor;
  LoadInto(editor, {project, 1});
  const std::string file = dir.File("editor." + part);
  if (part == "fnt") {
    PackFont(font);
    return SaveVia(editor, SaveFontFile, file);
  }
  if (part == "sets") return SaveVia(editor, [] { SaveSetFile(2); }, file);
  if (part == "col") return SaveVia(editor, SaveColorFile, file);
  return SaveVia(editor, SaveViewFile, file);
}
