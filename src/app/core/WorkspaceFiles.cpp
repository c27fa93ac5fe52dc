/*
 * Reads and writes the document and the map list as one file, and adds single map files to that
 * list. Opening decodes the whole file before it touches the editor, and saving marks the maps as
 * saved only after the bytes are written. Both then show the path as the project's, and a later
 * plain Save goes to the project's path without asking.
 */
#include "app/core/WorkspaceFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/core/Ui.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
#include "app/map/MapEditor.h"
#include "app/map/MapList.h"
#include "app/settings/Remembered.h"
#include "files/BinaryFile.h"
#include "files/FileKinds.h"
#include "files/WorkspaceCodec.h"

bool IsWorkspacePath(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for letters outside ASCII.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == InfoOf(FileKind::Workspace).extension;
}

bool OpenWorkspaceBytes(Editor& ed, const std::string& path, const std::vector<uint8_t>& bytes) {
  Result<DecodedWorkspace> decoded = DecodeWorkspace(bytes);
  if (!decoded.Ok()) {
    ReportUnopened(ed, path, decoded.WhyNot());
    return false;
  }
  // Nothing in ed is replaced before this point, so a file that does not decode leaves the open
  // work as it was.
  ed.doc = decoded->workspace.doc;
  AdoptMaps(ed, std::move(decoded->workspace.maps));
  ShowProject(ed, path);
  StartHistory(ed);  // an opened workspace starts a history of its own
  ed.history.MarkAllMapsSaved();
  ShowModified(ed);
  ed.changes.Everything();
  // Skipped chunks do not make the opening fail: the rest is already in place, the user gets a
  // note, and the result is still true.
  if (const std::string note = SkippedChunksNote(decoded->skipped); !note.empty())
    ed.ui.Message("Open workspace", FileNameOfPath(path) + ": " + note, MessageButtons::Ok);
  return true;
}

bool SaveWorkspaceTo(Editor& ed, const std::string& path) {
  CommitChanges(ed);
  const Result<Bytes> bytes = EncodeWorkspace(WorkspaceOf(ed));
  if (!bytes.Ok()) {
    ed.ui.Message("Error!", "Cannot save " + path + ": " + bytes.WhyNot(), MessageButtons::Ok);
    return false;
  }
  // A failed write returns here, before the marks below, so the maps are not taken as saved and
  // the project keeps its path.
  if (!SaveBytesOrReport(ed, path, *bytes)) return false;
  ed.history.MarkAllMapsSaved();
  ed.mapEditor.listChanged = false;
  ShowProject(ed, path);
  return true;
}

bool SaveWorkspace(Editor& ed, SaveMode mode) {
  // A project path with another extension goes on to the dialog even for Save, so a workspace is
  // not written over a file of another kind.
  if (mode == SaveMode::Save && IsWorkspacePath(ed.session.ProjectPath))
    return SaveWorkspaceTo(ed, ed.session.ProjectPath);
  const FileKindInfo& info = InfoOf(FileKind::Workspace);
  const FileChoice choice = AskSaveFile(ed, info.saveTitle, info.filters, FilterExtensions(info));
  if (choice.name.empty()) return false;
  return SaveWorkspaceTo(ed, SavedName(info, choice.name, choice.filterIndex));
}

bool JoinMapFile(Editor& ed, const std::string& path) {
  const Result<FileHead> file = ReadInputFile(path, InfoOf(FileKind::Map).size);
  if (!file.Ok()) {
    ReportUnopened(ed, path, file.WhyNot());
    return false;
  }
  Result<AtariMap> map = DecodeAtariMap(file->bytes);
  if (!map.Ok()) {
    ReportUnopened(ed, path, map.WhyNot());
    return false;
  }
  // The limit is checked before AddMap, so a full list stays unchanged and the file is refused
  // with the reason.
  if (int(ed.mapEditor.maps.size()) >= kWorkspaceMaxMaps) {
    ReportUnopened(ed, path, "the workspace holds " + std::to_string(kWorkspaceMaxMaps) + " maps already");
    return false;
  }
  const std::string name = UniqueMapName(ed.mapEditor, MapNameOfPath(path));
  AddMap(ed, name, std::move(*map), path);
  ed.history.MarkMapSaved();  // it is as its file holds it
  OpenMapEditor(ed);
  ed.ui.SetMapStatus(FileNameOfPath(path) + " joined this workspace as '" + name +
                     "': it is shown in this workspace's fonts and colours.");
  return true;
}
