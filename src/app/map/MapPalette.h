#pragma once
// The map window's character palette: the panel's row's font in the row's
// mode and colours, normal and inverse, the code a click would stamp framed.
#include "app/core/Editor.h"
#include "app/core/Events.h"

// The row whose settings the palette shows.
const MapRow& PaletteRow(const MapEditorState& m);
// Paints the palette as things are now, whole.
void PaintMapPalette(Editor& ed);
// A press on the palette makes its code current, with the row's font.
void OnPaletteMouse(Editor& ed, const Event& e);
