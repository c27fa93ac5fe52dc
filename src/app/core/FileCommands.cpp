/*
 * Carries files between disk, dialogs and the document. Loading goes from a dialog or a given path
 * through reading to LoadBytes, where the kind's decode fills the document and the changes are
 * marked for painting. Saving goes from the kind's encode to SaveBytesOrReport, which shows a
 * failure itself, so callers just stop on false. ShowProject ties a file to the editor as its
 * project and must come after a successful decode or write. Workspaces are handed to functions of
 * their own, and an import can add maps besides replacing the document.
 */
#include "app/core/FileCommands.h"

#include <filesystem>

#include "app/settings/Remembered.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
#include "app/core/WorkspaceFiles.h"
#include "app/map/MapEditor.h"
#include "app/map/MapList.h"
#include "files/BinaryFile.h"
#include "files/FileLayout.h"
#include "files/ForeignImport.h"
#include "files/RawFonts.h"

namespace {

// The current font and set: what the font and set files load into and save.
FilePart CurrentPart(const Session& session) {
  FilePart part;
  part.font = session.CurrentFont;
  part.set = session.CurrentSet;
  return part;
}

}  // namespace

void ShowProject(Editor& ed, const std::string& path) {
  ed.session.ProjectPath = path;
  std::error_code ec;
  // Recent projects are remembered by absolute path, as the next run may start in another folder;
  // the session keeps the path as given. In /work, a/../b.proj is remembered as /work/b.proj.
  const std::filesystem::path whole = std::filesystem::absolute(path, ec);
  RememberProject(*ed.settings, ec ? path : whole.lexically_normal().string());
  ed.ui.SetStatusText(2, "Project: " + FileNameOfPath(path));
  MarkSaved(ed);
}

namespace {

// Notes what shows the part of the document a load replaced.
void ShowLoaded(Editor& ed, FileKind kind) {
  switch (kind) {
    case FileKind::Font: ed.changes.Font(ed.session.CurrentFont); break;
    case FileKind::View: ed.changes.Whole(Canvas::ViewMap); break;
    // A kind without a case of its own marks everything, so no canvas is left stale.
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
  // decode writes straight into ed.doc, so all that follows from a new document waits for its
  // success.
  const Result<void> decoded = info.decode(bytes, CurrentPart(ed.session), ed.doc);
  if (!decoded.Ok()) {
    if (namePath) ReportUnopened(ed, path, decoded.WhyNot());
    else ed.ui.Message(info.errorTitle, decoded.WhyNot(), MessageButtons::Ok);
    return false;
  }
  if (kind == FileKind::Project) {
    // Both calls take the document as it now stands, so they come after decode.
    ShowProject(ed, path);
    StartHistory(ed);  // an opened project starts a history of its own
  }
  ShowLoaded(ed, kind);
  return true;
}


void LoadFile(Editor& ed, FileKind kind) {
  const FileKindInfo& info = InfoOf(kind);
  // Kinds without a decoder or a load title cannot be opened through this dialog.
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
  // Whether this is a project or a workspace shows only after reading, so the workspace's limit is
  // used for both.
  Result<FileHead> file = ReadInputFile(path, kWorkspaceMaxFileSize);
  if (!file.Ok()) {
    ReportUnopened(ed, path, file.WhyNot());
    return false;
  }
  // The question about maps waits until the file proves to be a workspace; a no opens nothing and
  // gives false.
  if (DetectFileKind(file->bytes, path) == FileKind::Workspace)
    return ConfirmMapsDiscard(ed) && OpenWorkspaceBytes(ed, path, file->bytes);
  // Bytes past a project's size are dropped before decoding; a shorter file goes on unchanged for
  // decode to judge.
  if (file->bytes.size() > kProjectFileSize) file->bytes.resize(kProjectFileSize);
  return LoadBytes(ed, FileKind::Project, path, file->bytes);
}

bool OpenProjectOrWorkspace(Editor& ed) {
  if (!ConfirmDiscard(ed)) return false;
  const FileChoice choice = AskOpenFile(ed, InfoOf(FileKind::Project).loadTitle, ProjectFilters());
  return !choice.name.empty() && OpenProjectFile(ed, choice.name);
}

bool SaveFile(Editor& ed, FileKind kind, const FilePart& part) {
  const FileKindInfo& info = InfoOf(kind);
  if (!info.encode) return false;
  const FileChoice choice =
      AskSaveFile(ed, info.saveTitle, info.filters, FilterExtensions(info));
  if (choice.name.empty()) return false;
  const std::string path = SavedName(info, choice.name, choice.filterIndex);
  if (!SaveBytesOrReport(ed, path, info.encode(ed.doc, part))) return false;
  // Saving a font, a set or another part leaves the project's path and saved state alone.
  if (kind == FileKind::Project) ShowProject(ed, path);
  return true;
}

bool SaveFile(Editor& ed, FileKind kind) { return SaveFile(ed, kind, CurrentPart(ed.session)); }

namespace {

// A project file holds no maps: with maps worth keeping, the user chooses
// between a workspace, the project alone and nothing at all.
bool SaveProjectTo(Editor& ed, const std::string& path) {
  if (HasMaps(ed)) {
    const std::size_t count = ed.mapEditor.maps.size();
    const std::string text =
        "A project file (.proj) holds no maps: the map editor's " +
        (count == 1 ? std::string("map") : std::to_string(count) + " maps") +
        " would not be saved in " + FileNameOfPath(path) +
        ".\nSave: save a workspace (.gbw) instead, with the project and every map."
        "\nDiscard: save the project alone.\nCancel: save nothing.";
    // Save writes a workspace instead and does not use path; Discard falls through to writing the
    // project; Cancel, or any other answer, writes nothing.
    switch (ed.ui.Message("Save project", text, MessageButtons::SaveDiscardCancel)) {
      case MessageResult::Save: return SaveWorkspace(ed, SaveMode::SaveAs);
      case MessageResult::Discard: break;
      default: return false;
    }
  }
  const FileKindInfo& info = InfoOf(FileKind::Project);
  if (!SaveBytesOrReport(ed, path, info.encode(ed.doc, CurrentPart(ed.session)))) return false;
  ShowProject(ed, path);
  return true;
}

}  // namespace

std::string ProjectFilters() {
  return "Project (*.proj)|*.proj|Workspace (*.gbw)|*.gbw|All files (*.*)|*";
}

bool SaveProject(Editor& ed, SaveMode mode) {
  if (mode == SaveMode::SaveAs) {
    const FileKindInfo& info = InfoOf(FileKind::Project);
    const FileChoice choice = AskSaveFile(ed, info.saveTitle, ProjectFilters(), {".proj", ".gbw", ""});
    if (choice.name.empty()) return false;
    // The name can outweigh the filter: a workspace's name typed under the project filter still
    // saves a workspace. SavedName gets 0, not choice.filterIndex, since that index counts the
    // list of ProjectFilters, where 1 is the workspace, and not the kind's own filters.
    if (choice.filterIndex == 1 || IsWorkspacePath(choice.name))
      return SaveWorkspaceTo(ed, SavedName(InfoOf(FileKind::Workspace), choice.name, 0));
    return SaveProjectTo(ed, SavedName(info, choice.name, 0));
  }
  const std::string& path = ed.session.ProjectPath;
  // Without a path nothing is asked or written; the caller has to choose SaveAs.
  if (path.empty()) return false;
  if (IsWorkspacePath(path)) return SaveWorkspaceTo(ed, path);
  return SaveProjectTo(ed, SavedName(InfoOf(FileKind::Project), path, 0));
}

bool ImportForeign(Editor& ed, const std::string& path) {
  Result<ImportedWork> imported = ImportForeignFile(path, ed.doc);
  if (!imported.Ok()) {
    ReportUnopened(ed, path, imported.WhyNot());
    return false;
  }
  Workspace& work = imported->work;
  // Room for maps is asked for before the document is touched, so a refusal leaves it as it was.
  if (!work.maps.empty()) {
    OpenMapEditor(ed);
    if (!RoomForAnotherMap(ed, "Import")) return false;
  }
  ed.doc = std::move(work.doc);
  ed.changes.Everything();
  // Names are made unique one map at a time, so each is also checked against the maps added
  // earlier in this loop.
  for (NamedMap& named : work.maps)
    AddMap(ed, UniqueMapName(ed.mapEditor, named.name), std::move(named.map), "");
  if (!imported->notes.empty()) {
    std::string text = "Imported " + FileNameOfPath(path) + ":";
    for (const std::string& note : imported->notes) text += "\n- " + note;
    ed.ui.Message("Import", text, MessageButtons::Ok);
  }
  return true;
}

void ExportFontPair(Editor& ed) {
  const FileChoice choice = AskSaveFile(ed, "Export fonts 1+2 (.fn2)", "Two fonts (*.fn2)|*.fn2|All files (*.*)|*",
                                        {".fn2", ""});
  if (choice.name.empty()) return;
  // Fonts count from 1, so the pair starts at FontBank[1], whichever font is current.
  SaveBytesOrReport(ed, choice.name, EncodeRawFonts(std::span<const Font>(&ed.doc.FontBank[1], 2)));
}

void ImportFile(Editor& ed) {
  const FileChoice choice = AskOpenFile(
      ed, "Import",
      "Other editors' files (*.atrview;*.atrmap;*.fn2;*.dat;*.map;*.an4;*.a4.scr;*.mch)|"
      "*.atrview;*.atrmap;*.fn2;*.dat;*.map;*.an4;*.a4.scr;*.mch|"
      "All files (*.*)|*");
  if (choice.name.empty()) return;
  ImportForeign(ed, choice.name);
}

bool SaveBytesOrReport(Editor& ed, const std::string& path, const std::vector<uint8_t>& bytes) {
  const Result<void> written = WriteFileAtomically(path, bytes);
  if (written.Ok()) return true;
  ed.ui.Message("Error!", "Cannot save " + path + ": " + written.WhyNot(), MessageButtons::Ok);
  return false;
}
