#include "view/ViewMapEdit.h"

#include "app/State.h"

namespace {

bool OnMap(int column, int row) {
  return column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows;
}

}  // namespace

void ClearViewMap() {
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) ViewMap[c][r] = -1;
}

void PlaceMapCell(int column, int row, int code) {
  if (OnMap(column, row)) ViewMap[column][row] = IsCharCode(code) ? code : -1;
}

void StampCurrentSet(int column, int row) {
  if (CurrentSet < 1 || CurrentSet > kSetCount) return;
  const int32_t* set = SetTable[CurrentSet];
  for (int n = 0; n < kSetCells; ++n) {
    const int c = column + n % 5, r = row + n / 5;
    if (IsCharCode(set[n]) && OnMap(c, r)) ViewMap[c][r] = set[n];
  }
}
