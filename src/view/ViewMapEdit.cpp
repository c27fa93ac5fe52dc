/*
 * Edits the map in the document, keeping each cell a character code or -1 and ignoring positions
 * off the map.
 */
#include "view/ViewMapEdit.h"

namespace {

bool OnMap(int column, int row) {
  return column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows;
}

}  // namespace

void ClearViewMap(Document& doc) {
  for (auto& column : doc.ViewMap) column.fill(-1);
}

void PlaceMapCell(Document& doc, int column, int row, int code) {
  if (OnMap(column, row)) doc.ViewMap[column][row] = IsCharCode(code) ? code : -1;
}

void StampCurrentSet(Document& doc, const Session& session, int column, int row) {
  if (!IsSetNumber(session.CurrentSet)) return;
  const SetCells& set = doc.SetTable[session.CurrentSet];
  for (int n = 0; n < kSetCells; ++n) {
    // Sets are five cells wide: n = 7 lands two columns right and one row down.
    const int c = column + n % 5, r = row + n / 5;
    if (IsCharCode(set[n]) && OnMap(c, r)) doc.ViewMap[c][r] = set[n];
  }
}
