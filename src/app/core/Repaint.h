#pragma once
// What the app paints and tells the Ui about after a change.
#include "app/core/Editor.h"

// Paints what shows anything the handlers noted in ed.changes, each canvas
// once, and forgets the changes. The pictures are then what RepaintAll gives.
void PaintChanges(Editor& ed);

// Every canvas of the main window, the swatches, the two button colour boxes
// and, while it is open, the view editor's map, now.
void RepaintAll(Editor& ed);

// What a full repaint paints into canvas c: the pictures PaintChanges must
// leave in every canvas.
void PaintWholeCanvas(const Editor& ed, Canvas c, PixelBuffer& buf);

// The six swatches in their display colours, LUM to PF3.
void PaintAllSwatches(Editor& ed);
// The LeftIndicator and RightIndicator boxes in the colours of the buttons.
void UpdateButtonIndicators(Editor& ed);

// The view map, with the set preview where it is.
void DrawViewMap(Editor& ed);
// The same with the set preview at canvas pixel (previewX, previewY), -1: none.
void DrawViewMap(Editor& ed, int previewX, int previewY);
