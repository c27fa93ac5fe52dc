/*
 * Makes a screen code's character, inverse bit and font current, whether the code comes from a map
 * cell or from another caller of TakeCode.
 */
#include "app/map/MapPick.h"

#include <string>

#include "app/core/Current.h"
#include "app/core/Ui.h"

void TakeCode(Editor& ed, uint8_t code, int font) {
  // Code 0xC1 gives character 0x41 with inverse on.
  MakeCharCurrent(ed, code & 0x7F);
  ed.mapEditor.inverse = (code & 0x80) != 0;
  // An invalid or already current font skips the full repaint.
  if (IsFontNumber(font) && font != ed.session.CurrentFont) {
    // As the main window's font step: every canvas shows the current font.
    ed.session.CurrentFont = font;
    ed.ui.SetText(Gadget::FontNumber, std::to_string(font));
    ed.changes.Everything();
  }
}

void PickMapCell(Editor& ed, int column, int row) {
  const AtariMap& map = ed.mapEditor.map;
  if (!map.Holds(column, row)) return;
  TakeCode(ed, map.At(column, row), map.rows[std::size_t(row)].font);
}
