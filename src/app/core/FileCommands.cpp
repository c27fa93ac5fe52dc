#include "app/core/FileCommands.h"

#include <filesystem>

#include "app/settings/Remembered.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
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
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(path, ec);
  RememberProject(*ed.settings, ec ? path : whole.lexically_normal().string());
  ed.ui.SetStatusText(2, "Project: " + FileNameOfPath(path));
  MarkSaved(ed);
}

// Notes what shows the part of the document a load replaced.
void ShowLoaded(Editor& ed, FileKind kind) {
  switch (kind) {
    case FileKind::Font: ed.changes.Font(ed.session.CurrentFont); break;
    case FileKind::View: ed.changes.Whole(Canvas::ViewMap); break;
    default: ed.changes.Everything(); break;
  }
}

}  // namespace

void ReportUnopened(Editor& ed, const std::string& path, const std::string& reason) {
  ed.ui.Message("Error!", "Cannot open " + path + ": " + reason, MessageButtons::Ok);
}

// Decode, message, assign, repaint: what loading a file's bytes does, however
// the file was chosen. True when the document took them.
bool LoadBytes(Editor& ed, FileKind kind, const std::string& path, const std::vector<uint8_t>& bytes,
               bool namePath) {
  const FileKindInfo& info = InfoOf(kind);
  const Result<void> decoded = info.decode(bytes, CurrentPart(ed.session), ed.doc);
  if (!decoded.Ok()) {
    if (namePath) ReportUnopened(ed, path, decoded.WhyNot());
    else ed.ui.Message(info.errorTitle, decoded.WhyNot(), MessageButtons::Ok);
    return false;
  }
  if (kind == FileKind::Project) {
    ShowProject(ed, path);
    StartHistory(ed);  // an opened project starts a history of its own
  }
  ShowLoaded(ed, kind);
  return true;
}


void LoadFile(Editor& ed, FileKind kind) {
  const FileKindInfo& info = InfoOf(kind);
  if (!info.decode || *info.loadTitle == '\0') return;
  const FileChoice choice = AskOpenFile(ed, info.loadTitle, info.filters);
  if (choice.name.empty()) return;
  const Result<FileHead> file = ReadInputFile(choice.name, info.size);
  if (!file.Ok()) {
    ReportUnopened(ed, choice.name, file.WhyNot());
    return;
  }
  LoadBytes(ed, kind, choice.name, file->bytes);
}

bool OpenProjectFile(Editor& ed, const std::string& path) {
  const Result<FileHead> file = ReadInputFile(path, InfoOf(FileKind::Project).size);
  if (!file.Ok()) {
    ReportUnopened(ed, path, file.WhyNot());
    return false;
  }
  return LoadBytes(ed, FileKind::Project, path, file->bytes);
}

bool SaveFile(Editor& ed, FileKind kind, const FilePart& part) {
  const FileKindInfo& info = InfoOf(kind);
  if (!info.encode) return false;
  const FileChoice choice =
      AskSaveFile(ed, info.saveTitle, info.filters, FilterExtensions(info));
  if (choice.name.empty()) return false;
  const std::string path = SavedName(info, choice.name, choice.filterIndex);
  if (!SaveBytesOrReport(ed, path, info.encode(ed.doc, part))) return false;
  if (kind == FileKind::Project) ShowProject(ed, path);
  return true;
}

bool SaveFile(Editor& ed, FileKind kind) { return SaveFile(ed, kind, CurrentPart(ed.session)); }

bool SaveProject(Editor& ed, SaveMode mode) {
  if (mode == SaveMode::SaveAs) return SaveFile(ed, FileKind::Project);
  if (ed.session.ProjectPath.empty()) return false;
  const FileKindInfo& info = InfoOf(FileKind::Project);
  const std::string path = SavedName(info, ed.session.ProjectPath, 0);
  if (!SaveBytesOrReport(ed, path, info.encode(ed.doc, CurrentPart(ed.session)))) return false;
  ShowProject(ed, path);
  return true;
}

bool SaveBytesOrReport(Editor& ed, const std::string& path, const std::vector<uint8_t>& bytes) {
  const Result<void> written = WriteFileAtomically(path, bytes);
  if (written.Ok()) return true;
  ed.ui.Message("Error!", "Cannot save " + path + ": " + written.WhyNot(), MessageButtons::Ok);
  return false;
}
