#pragma once
// What the app paints and tells the Ui about after a change.
#include "app/Editor.h"

// Paints one canvas of the main window, or the view map without a set preview.
void PaintCanvas(Editor& ed, Canvas c);

// Every canvas of the main window, the two button colour boxes and, while it
// is open, the view editor's map.
void RepaintAll(Editor& ed);

// The six swatches in their display colours, LUM to PF3.
void PaintAllSwatches(Editor& ed);
// The LeftIndicator and RightIndicator boxes in the colours of the buttons.
void UpdateButtonIndicators(Editor& ed);

// The view map; previewX -1 means no set preview.
void DrawViewMap(Editor& ed, int previewX, int previewY);
