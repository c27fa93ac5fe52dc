#include "app/OpenFiles.h"

#include "app/Dispatch.h"
#include "app/core/FileCommands.h"
#include "app/core/WorkspaceFiles.h"
#include "app/history/Unsaved.h"
#include "app/map/MapCommands.h"
#include "app/map/MapEditor.h"
#include "files/BinaryFile.h"
#include "files/ForeignScreens.h"
#include "files/RawFonts.h"

namespace {

// A file opened from outside the dialogs.
void OpenFilePath(Editor& ed, const std::string& path) {
  Result<FileHead> file = ReadInputFile(path, LargestFileSize());
  // Other editors' files have no signature: their size and layout tell them.
  if (file.Ok() && DetectFileKind(file->bytes, path) == FileKind::Unknown &&
      (IsRawFontsSize(file->size) || LooksLikeAntic4Screen(file->bytes) || LooksLikeEnvisionMap(file->bytes) ||
       LooksLikeMch(file->bytes) ||
       EndsWithNoCase(path, ".a4.scr"))) {
    ImportForeign(ed, path);
    return;
  }
  const Result<FileKind> found =
      file.Ok() ? RequireKnownKind(DetectFileKind(file->bytes, path), file->size)
                : Fail(file.WhyNot());
  if (!found.Ok()) {
    ReportUnopened(ed, path, found.WhyNot());
    return;
  }
  // A range loads as a font, as its dialog does.
  const FileKind kind = *found == FileKind::Range ? FileKind::Font : *found;
  std::vector<uint8_t>& bytes = file->bytes;
  const FileKindInfo& info = InfoOf(kind);
  if (bytes.size() > info.size) bytes.resize(info.size);
  if (kind == FileKind::Project && !ConfirmDiscard(ed)) return;
  // A map is no part of the document: it joins the map editor's maps.
  if (kind == FileKind::Map) {
    JoinMapFile(ed, path);
    return;
  }
  if (kind == FileKind::Workspace) {
    if (ConfirmDiscard(ed) && ConfirmMapsDiscard(ed)) OpenWorkspaceBytes(ed, path, bytes);
    return;
  }
  LoadBytes(ed, kind, path, bytes, true);
}


}  // namespace

void OpenFiles(Editor& ed, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    OpenFilePath(ed, path);
    // No window event brought these files: each is a step of the history
    // of its own, as if opened by its dialog.
    FinishEvent(ed, Event{});
  }
}

