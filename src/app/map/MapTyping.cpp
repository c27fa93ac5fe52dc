/*
 * Writes typed characters into the map at a text cursor and keeps that cursor in view. TypeKey
 * writes or moves first and scrolls last, through ShowCursor. The cursor's column runs from 0 to
 * the map's width, one past the last cell, and Write ignores that extra place.
 */
#include "app/map/MapTyping.h"

#include <algorithm>

#include "app/core/Keys.h"
#include "app/map/MapEditor.h"

namespace {

// Typing past the view's edge scrolls the cursor back into sight.
void ShowCursor(MapEditorState& m) {
  // One less than what is visible, but at least 1. With 40 visible columns across is 39, so a
  // cursor at column 45 moves firstColumn from 0 to 7.
  const int across = std::max(1, VisibleColumns(m) - 1), down = std::max(1, VisibleRows(m) - 1);
  // A cursor just past the right edge counts as standing on the last column.
  const int column = std::min(m.textColumn, m.map.width - 1);
  if (column < m.firstColumn) m.firstColumn = column;
  if (column >= m.firstColumn + across) m.firstColumn = column - across + 1;
  if (m.textRow < m.firstRow) m.firstRow = m.textRow;
  if (m.textRow >= m.firstRow + down) m.firstRow = m.textRow - down + 1;
  ClampMapView(m);
}

void Write(Editor& ed, uint8_t code) {
  MapEditorState& m = ed.mapEditor;
  if (!m.map.Holds(m.textColumn, m.textRow)) return;
  ed.changes.Map(StampCell(m.map, m.textColumn, m.textRow, code));
  m.currentRow = m.textRow;
}

}  // namespace

uint8_t ScreenCodeOfAtascii(int atascii) {
  const int low = atascii & 0x7F;
  // 'A' is 65 and becomes 33; its inverse, 193, becomes 161.
  const int code = low < 32 ? low + 64 : low < 96 ? low - 32 : low;
  return uint8_t(code | (atascii & 0x80));
}

void ToggleTyping(Editor& ed) { ed.mapEditor.typing = !ed.mapEditor.typing; }

void PlaceTextCursor(MapEditorState& m, int column, int row) {
  m.textColumn = m.textStartColumn = column;
  m.textRow = row;
}

bool TypeKey(Editor& ed, const Event& key) {
  MapEditorState& m = ed.mapEditor;
  if (!m.typing) return false;
  // The cursor may stand just past the right edge, where typing writes nothing.
  const auto move = [&m](int column, int row) {
    m.textColumn = std::clamp(column, 0, m.map.width);
    m.textRow = std::clamp(row, 0, m.map.height - 1);
  };
  if (key.character >= 32 && key.character < 127) {
    Write(ed, ScreenCodeOfAtascii(key.character | (m.inverse ? 0x80 : 0)));
    move(m.textColumn + 1, m.textRow);
  } else {
    switch (key.key) {
      case kKeyBackspace:
        // The key is still taken, though nothing lies to the left to erase.
        if (m.textColumn == 0) return true;
        move(m.textColumn - 1, m.textRow);
        // Written after the step back, so the cell before the cursor gets 0, the code of a space.
        Write(ed, 0);
        break;
      case kKeyReturn:
        move(m.textStartColumn, m.textRow + 1);
        break;
      case kKeyLeft: move(m.textColumn - 1, m.textRow); break;
      case kKeyRight: move(m.textColumn + 1, m.textRow); break;
      case kKeyUp: move(m.textColumn, m.textRow - 1); break;
      case kKeyDown: move(m.textColumn, m.textRow + 1); break;
      default: return false;
    }
  }
  ShowCursor(m);
  return true;
}
