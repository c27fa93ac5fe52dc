#pragma once
// Undo and redo on the editor: every change to the document is a step; a
// press-drag-release that draws or stamps is one step however much it changed.
#include "app/core/Editor.h"
#include "app/core/Events.h"

constexpr int kUndoMenuId = 11, kRedoMenuId = 12;

// The history learns what the map edits noted in ed.changes so far changed.
void NoteMapEdits(Editor& ed);

// After an event of any window: what the event changed in the document
// becomes a step, unless it belongs to a drag still going on.
void RecordChanges(Editor& ed, const Event& event);

// Makes what changed so far a step now, as a command that ends in a mark
// (a saved or opened map) needs before it sets it.
void CommitChanges(Editor& ed);

// A change of the list of maps becomes a step of its own (the changes
// before it must be committed first).
void RecordMapListChange(Editor& ed, History::MapListChange change);

// Takes back or does again the last step, with the font, set and character
// where it was made current again, and repaints. Nothing when there is none.
void Undo(Editor& ed);
void Redo(Editor& ed);

// A new history from the document as it is now (a project was opened).
void StartHistory(Editor& ed);

// The UNDO and REDO buttons enabled exactly when there is something to undo or redo.
void ShowHistory(Editor& ed);
