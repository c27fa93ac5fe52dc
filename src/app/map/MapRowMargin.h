#pragma once
// The row margin beside the map view: painted by the app into the editor's
// margin picture, and its clicks, which select whole rows.
#include "app/core/Editor.h"
#include "app/core/Events.h"

// A small picture painted whole at every event (the margin, the palette)
// replaces the shown one; true when it differs, so that it is shown anew.
bool KeepPicture(PixelBuffer& shown, PixelBuffer&& fresh);
// Paints the margin for the view as it is now; true when its picture changed.
bool PaintRowMargin(Editor& ed);
// A mouse event of the margin: a press selects its row across the map's
// width, a drag the rows between, the wheel scrolls like the map's.
void OnMarginMouse(Editor& ed, const Event& e);
