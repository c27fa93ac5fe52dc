#include "app/FileCommands.h"

#include "app/Repaint.h"
#include "app/Ui.h"
#include "files/BinaryFile.h"

namespace {

// The current font and set: what the font and set files load into and save.
FilePart CurrentPart(const Session& session) {
  FilePart part;
  part.font = session.CurrentFont;
  part.set = session.CurrentSet;
  return part;
}

void ShowProject(Editor& ed, const std::string& path) {
  ed.session.ProjectPath = path;
  ed.ui.SetStatusText(2, "Project: " + FileNameOfPath(path));
}

// Repaints what shows the part of the document a load replaced. After a font
// or a project the command that asked for the load repaints everything, as it
// always has, whether or not a file was loaded.
void ShowLoaded(Editor& ed, FileKind kind) {
  switch (kind) {
    case FileKind::Font: break;
    case FileKind::Project: PaintAllSwatches(ed); break;
    case FileKind::Colors:
      PaintAllSwatches(ed);
      UpdateButtonIndicators(ed);
      RepaintAll(ed);
      break;
    case FileKind::View: DrawViewMap(ed, -1, -1); break;
    default: RepaintAll(ed); break;
  }
}

}  // namespace

void LoadFile(Editor& ed, FileKind kind) {
  const FileKindInfo& info = InfoOf(kind);
  if (!info.decode || *info.loadTitle == '\0') return;
  const FileChoice choice = ed.ui.OpenFile(info.loadTitle, info.filters);
  if (choice.name.empty()) return;
  std::vector<uint8_t> bytes;
  if (!ReadFileHead(choice.name, info.size, bytes)) {
    // The view editor has always redrawn its map after a file it could not read.
    if (kind == FileKind::View) DrawViewMap(ed, -1, -1);
    return;
  }
  std::string whyNot;
  if (!info.decode(bytes, CurrentPart(ed.session), ed.doc, whyNot)) {
    ed.ui.Message(info.errorTitle, whyNot, MessageButtons::Ok);
    return;
  }
  if (kind == FileKind::Project) ShowProject(ed, choice.name);
  ShowLoaded(ed, kind);
}

bool SaveFile(Editor& ed, FileKind kind, const FilePart& part) {
  const FileKindInfo& info = InfoOf(kind);
  if (!info.encode) return false;
  const FileChoice choice = ed.ui.SaveFile(info.saveTitle, info.filters);
  if (choice.name.empty()) return false;
  const std::string path = SavedName(info, choice.name, choice.filterIndex);
  if (!SaveBytesOrReport(ed, path, info.encode(ed.doc, part))) return false;
  if (kind == FileKind::Project) ShowProject(ed, path);
  return true;
}

bool SaveFile(Editor& ed, FileKind kind) { return SaveFile(ed, kind, CurrentPart(ed.session)); }

void SaveProject(Editor& ed, SaveMode mode) {
  if (mode == SaveMode::SaveAs) {
    SaveFile(ed, FileKind::Project);
    return;
  }
  if (ed.session.ProjectPath.empty()) return;
  const FileKindInfo& info = InfoOf(FileKind::Project);
  const std::string path = SavedName(info, ed.session.ProjectPath, 0);
  if (SaveBytesOrReport(ed, path, info.encode(ed.doc, CurrentPart(ed.session))))
    ShowProject(ed, path);
}

bool SaveBytesOrReport(Editor& ed, const std::string& path, const std::vector<uint8_t>& bytes) {
  std::string error;
  if (WriteFileAtomically(path, bytes, error)) return true;
  ed.ui.Message("Error!", "Cannot save " + path + ": " + error, MessageButtons::Ok);
  return false;
}
