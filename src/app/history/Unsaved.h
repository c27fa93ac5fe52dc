#pragma once
// Knowing what is unsaved, and asking before it is thrown away.
#include "app/core/Editor.h"

// The document differs from what was last opened or saved as a project (or,
// before either, from what the editor started with), or the open map from
// what was last opened or saved as a map.
bool IsModified(const Editor& ed);
// The document is now what the project file holds.
void MarkSaved(Editor& ed);
// The first status field shows "Modified" while the document is modified.
void ShowModified(Editor& ed);

// Asks "Exit ?"; true to exit. With unsaved work the answers are Save (the
// default, exiting only when the project was saved), Discard and Cancel; a
// modified map is asked about after the project.
bool ConfirmExit(Editor& ed);
// When there is unsaved work, asks Save, Discard or Cancel before it is
// replaced by another project; true to go on (also when nothing is unsaved).
bool ConfirmDiscard(Editor& ed);
// The same for every map before a workspace replaces them all.
bool ConfirmMapsDiscard(Editor& ed);
