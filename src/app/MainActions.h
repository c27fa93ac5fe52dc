#pragma once
// The main window's actions, shared by its menus, buttons, keys and canvases.
#include <string>

#include "app/Editor.h"
#include "app/Events.h"

// "$41 (65)": upper-case hex without leading zeros, then decimal.
std::string CodeText(int code);

// Code (or -1: none) goes into the character editor. A character made current
// is picked as well: the preview shows it, and it is the one placed in sets
// and on the map.
void MakeCharCurrent(Editor& ed, int code);
// The code label shows the character in the editor; empty with none.
void ShowCurrentCode(Editor& ed);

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
