#include "font/Sets.h"

#include "app/State.h"

namespace {

constexpr int kFirstDigitKey = 0x31;  // the top-row 1; 1..5 choose rows 0..4
constexpr int kEraseOffset = 50;

// Sets 1..100 and fonts 1..10; anything else would reach past the tables.
bool Usable() {
  return CurrentSet >= 1 && CurrentSet <= kSetCount && CurrentFont >= 1 &&
         CurrentFont <= kFontCount;
}

// The character a cell holds, or -1 when it holds none.
int CellCode(int n) {
  const int code = SetTable[CurrentSet][n];
  return code >= 0 && code < kCharCount ? code : -1;
}

}  // namespace

void PlaceCell(int n) {
  if (!Usable()) return;
  if (n >= 0 && n < kSetCells)
    SetTable[CurrentSet][n] = PickedChar;
  else if (n >= kEraseOffset && n < kEraseOffset + kSetCells)
    SetTable[CurrentSet][n - kEraseOffset] = -1;
}

void AppendToRow(int code, int key) {
  const int row = key - kFirstDigitKey;
  if (!Usable() || row < 0 || row > 4 || code < 0 || code >= kCharCount) return;
  for (int column = 0; column < 5; ++column) {
    int32_t& cell = SetTable[CurrentSet][5 * row + column];
    if (cell == -1) {
      cell = code;
      return;
    }
  }
}

void ApplySetOp(int kind) {
  if (!Usable() || kind < kSetClear || kind > kSetPaste) return;
  for (int n = 0; n < kSetCells; ++n) {
    const int code = CellCode(n);
    auto& saved = SetClipboard[n];
    if (code == -1) {
      if (kind == kSetCopy) saved[0][0] = -1;  // marks the cell empty; the rest stays
      continue;
    }
    if (kind == kSetPaste && saved[0][0] == -1) continue;
    auto& glyph = FontBank[CurrentFont][code];
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) {
        if (kind == kSetClear) glyph[x][y] = 0;
        else if (kind == kSetCopy) saved[x][y] = glyph[x][y];
        else glyph[x][y] = saved[x][y] == 1 ? 1 : 0;
      }
  }
}
