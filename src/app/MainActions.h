#pragma once
// The main window's actions, shared by its menus, buttons, keys and canvases.
#include "app/Events.h"

// Asks "Exit ?"; true once the user answered Yes.
bool ConfirmExit();
// Asks before replacing the current font with the built-in one.
void ConfirmDefaultFont();
// One font or set forward (+1) or back (-1); nothing at all at a bound.
void StepFont(int delta);
void StepSet(int delta);
// Hi-res <-> GFX, with the caption and the drawing colours of the new mode.
void SwitchGfxMode();

void HandleKeyDown(int key);
void HandleKeyUp();

// Mouse events of SetCanvas, CharCanvas, SetThumb, FontStrip and the swatches;
// false for any other gadget.
bool HandleCanvasEvent(const Event& event);
