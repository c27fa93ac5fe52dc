#pragma once
// The row margin beside the map view: painted by the app into the editor's
// margin picture, and its clicks, which select whole rows.
#include "app/core/Editor.h"
#include "app/core/Events.h"

// Paints the margin for the view as it is now: the rows whose look differs
// from what the picture shows; false when none did.
bool PaintRowMargin(Editor& ed);
// A mouse event of the margin: a press selects its row across the map's
// width, a drag the rows between, the wheel scrolls like the map's.
void OnMarginMouse(Editor& ed, const Event& e);
