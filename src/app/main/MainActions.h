#pragma once
// The main window's actions, shared by its menus, buttons, keys and canvases.
#include <string>

#include "app/core/Editor.h"
#include "app/core/Events.h"

#include "app/core/Current.h"

// Asks before replacing the current font with the built-in one.
void ConfirmDefaultFont(Editor& ed);
// One font or set forward (+1) or back (-1); nothing at all at a bound.
void StepFont(Editor& ed, int delta);
void StepSet(Editor& ed, int delta);
// Hi-res <-> GFX, with the caption and the drawing colours of the new mode.
void SwitchGfxMode(Editor& ed);

void HandleKeyDown(Editor& ed, int key);
void HandleKeyUp(Editor& ed);

// Mouse events of SetCanvas, CharCanvas, SetThumb, FontStrip and the swatches;
// false for any other gadget.
bool HandleCanvasEvent(Editor& ed, const Event& event);
