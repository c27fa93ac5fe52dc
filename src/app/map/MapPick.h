#pragma once
// Pick from the map: the middle button, or Alt + left, takes the cell under
// the mouse as what is stamped next; the character palette takes a code of
// its row the same way.
#include <cstdint>

#include "app/core/Editor.h"

// The code's character (bits 0-6) becomes current, font the current font,
// and bit 7 the inverse tick.
void TakeCode(Editor& ed, uint8_t code, int font);
// TakeCode of the cell and its row's font. Off the map nothing changes.
void PickMapCell(Editor& ed, int column, int row);
