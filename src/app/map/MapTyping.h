#pragma once
// Type text: the map window's keys write characters where the text cursor is,
// as the Atari's screen codes, and move the cursor on like a typewriter.
#include <cstdint>

#include "app/core/Editor.h"
#include "app/core/Events.h"

// The screen code (what ANTIC reads, bits 0-6) of an ATASCII character:
// 32..95 -> 0..63, 0..31 -> 64..95, 96..127 stay; bit 7 is kept.
uint8_t ScreenCodeOfAtascii(int atascii);

// Edit > Type text: on or off.
void ToggleTyping(Editor& ed);
// A left click on the map puts the text cursor there; Enter comes back to its column.
void PlaceTextCursor(MapEditorState& m, int column, int row);
// A key of the map window while typing: a printable character, Backspace,
// Enter or an arrow. False when it is none of them (or typing is off).
bool TypeKey(Editor& ed, const Event& key);
