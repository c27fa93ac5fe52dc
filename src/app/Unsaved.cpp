/*
 * Decides whether work is unsaved by comparing the document with its saved copy, so undoing back
 * to that copy counts as unmodified. The status text and the recovery file follow that answer, and
 * the Confirm functions ask before work is lost.
 */
#include "app/Unsaved.h"

#include "app/FileCommands.h"
#include "app/Recovery.h"
#include "app/Ui.h"

bool IsModified(const Editor& ed) { return !(ed.doc == ed.saved); }

void MarkSaved(Editor& ed) {
  ed.saved = ed.doc;
  ShowModified(ed);
}

void ShowModified(Editor& ed) {
  const bool modified = IsModified(ed);
  // Acts only when the state flips, so it can be called after every event.
  if (modified == ed.modifiedShown) return;
  ed.modifiedShown = modified;
  ed.ui.SetStatusText(0, modified ? "Modified" : "");
  if (!modified) RemoveRecovery(ed);
}

namespace {

// Save, Discard or Cancel: true to go on, which a save does only when it
// was written.
bool SaveOrDiscard(Editor& ed, const char* title, const char* text) {
  switch (ed.ui.Message(title, text, MessageButtons::SaveDiscardCancel)) {
    case MessageResult::Save:
      // A project without a path has to ask for one first.
      return SaveProject(ed, ed.session.ProjectPath.empty() ? SaveMode::SaveAs : SaveMode::Save);
    case MessageResult::Discard: return true;
    default: return false;
  }
}

}  // namespace

bool ConfirmExit(Editor& ed) {
  bool go = false;
  if (IsModified(ed))
    go = SaveOrDiscard(ed, "Exit...", "Exit ?\nSave the changes first?");
  else
    go = ed.ui.Message("Exit...", "Exit ?", MessageButtons::YesNo) == MessageResult::Yes;
  // Covers Discard too, where the document still counts as modified and its recovery file would
  // otherwise be offered later.
  if (go) RemoveRecovery(ed);
  return go;
}

bool ConfirmDiscard(Editor& ed) {
  if (!IsModified(ed)) return true;
  return SaveOrDiscard(ed, "Unsaved changes",
                       "Save the changes before another project is opened?");
}
