#include "app/Unsaved.h"

#include "app/Recovery.h"
#include "app/Ui.h"

bool IsModified(const Editor& ed) { return !(ed.doc == ed.saved); }

void MarkSaved(Editor& ed) {
  ed.saved = ed.doc;
  ShowModified(ed);
}

void ShowModified(Editor& ed) {
  const bool modified = IsModified(ed);
  if (modified == ed.modifiedShown) return;
  ed.modifiedShown = modified;
  ed.ui.SetStatusText(0, modified ? "Modified" : "");
  if (!modified) RemoveRecovery(ed);
}

bool ConfirmExit(Editor& ed) {
  const char* text = IsModified(ed) ? "Exit ?\nUnsaved changes will be lost." : "Exit ?";
  const bool yes = ed.ui.Message("Exit...", text, MessageButtons::YesNo) == MessageResult::Yes;
  if (yes) RemoveRecovery(ed);
  return yes;
}

bool ConfirmDiscard(Editor& ed) {
  if (!IsModified(ed)) return true;
  return ed.ui.Message("Unsaved changes", "Discard unsaved changes and open another project?",
                       MessageButtons::YesNo) == MessageResult::Yes;
}
