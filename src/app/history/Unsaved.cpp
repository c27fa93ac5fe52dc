#include "app/history/Unsaved.h"

#include "app/core/FileCommands.h"
#include "app/core/WorkspaceFiles.h"
#include "app/map/MapCommands.h"
#include "app/map/MapList.h"
#include "app/history/Recovery.h"
#include "app/core/Ui.h"

bool IsModified(const Editor& ed) { return MapsModified(ed) || !(ed.doc == ed.saved); }

void MarkSaved(Editor& ed) {
  ed.saved = ed.doc;
  ShowModified(ed);
}

void ShowModified(Editor& ed) {
  const bool modified = IsModified(ed);
  // The maps or the project were saved while the other was not: the
  // recovery file must no longer bring back what was saved, as unsaved.
  const RecoveryFile& recovery = ed.recovery;
  const bool projectSaved = ed.doc == ed.saved && !ed.session.ProjectPath.empty();
  if (modified && recovery.hasWritten &&
      ((recovery.writtenWithMaps && !MapsModified(ed)) || (!recovery.writtenProjectSaved && projectSaved)))
    WriteRecoveryNow(ed, Clock::now());
  if (modified == ed.modifiedShown) return;
  ed.modifiedShown = modified;
  ed.ui.SetStatusText(0, modified ? "Modified" : "");
  if (!modified) RemoveRecovery(ed);
}

namespace {

// Save, Discard or Cancel: true to go on, which a save does only when it
// was written.
// The map's question saves the map (the maps: a workspace), the other the
// project.
bool SaveOrDiscard(Editor& ed, const char* title, const char* text, bool map = false) {
  switch (ed.ui.Message(title, text, MessageButtons::SaveDiscardCancel)) {
    case MessageResult::Save:
      // Maps that came from a workspace go back into it.
      if (map && !IsWorkspacePath(ed.session.ProjectPath) && ed.mapEditor.maps.size() == 1 &&
          !ed.mapEditor.listChanged)
        return SaveMap(ed, SaveMode::Save);
      if (map) return SaveWorkspace(ed, SaveMode::Save);
      return SaveProject(ed, ed.session.ProjectPath.empty() ? SaveMode::SaveAs : SaveMode::Save);
    case MessageResult::Discard: return true;
    default: return false;
  }
}

}  // namespace

bool ConfirmExit(Editor& ed) {
  const bool project = !(ed.doc == ed.saved), map = MapsModified(ed);
  bool go = true;
  if (project) go = SaveOrDiscard(ed, "Exit...", "Exit ?\nSave the changes first?");
  // Saving the project may have saved the maps with it, in a workspace.
  if (go && map && MapsModified(ed))
    go = SaveOrDiscard(ed, "Exit...",
                       ed.mapEditor.maps.size() == 1 ? "Exit ?\nSave the changes to the map first?"
                                                     : "Exit ?\nSave the changes to the maps first?",
                       true);
  if (!project && !map)
    go = ed.ui.Message("Exit...", "Exit ?", MessageButtons::YesNo) == MessageResult::Yes;
  if (go) RemoveRecovery(ed);
  return go;
}

bool ConfirmDiscard(Editor& ed) {
  if (ed.doc == ed.saved) return true;
  return SaveOrDiscard(ed, "Unsaved changes",
                       "Save the changes before another project is opened?");
}

bool ConfirmMapsDiscard(Editor& ed) {
  if (!MapsModified(ed)) return true;
  return SaveOrDiscard(ed, "Unsaved changes",
                       "Save the changes to the maps before the workspace replaces them?", true);
}
