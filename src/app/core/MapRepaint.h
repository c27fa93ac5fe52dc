#pragma once
// The map window's part of painting after an event: its view of the map in
// the editor's map picture, and its gadgets.
#include "app/core/Editor.h"

// Paints into ed.mapPicture what ed.changes says changed where the open map
// window shows it: the cells an edit wrote, the rows whose settings changed,
// the cells a scroll brings into view, the marks that moved, and the visible
// cells that show a changed character; the whole view only when its size,
// the colours or the whole map changed. Nothing while the window is closed.
void PaintMapChanges(Editor& ed);

// Tells the map window's gadgets what they show, when it differs from what
// they were last told.
void ShowMapWindow(Editor& ed);
