#pragma once

// n 0..24: cell n of the current set takes PickedChar; n 50..74: cell n - 50 is emptied.
void PlaceCell(int n);
// Puts code into the first empty cell of the row chosen by the digit key 0x31..0x35.
void AppendToRow(int code, int key);

enum SetOp { kSetClear = 1, kSetCopy = 2, kSetPaste = 3 };
// Clear, Copy or Paste of the glyphs of the current set's characters.
void ApplySetOp(int kind);
