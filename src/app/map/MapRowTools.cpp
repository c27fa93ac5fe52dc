/*
 * Changes the settings of the rows PanelRows gives: own colours on or off, a copied row's
 * settings, or a colour ramp. Each tool fills a RowSettings, and what SetRows returns goes to
 * ed.changes.
 */
#include "app/map/MapRowTools.h"

#include "app/core/Ui.h"
#include "app/dialogs/ColourRamp.h"
#include "map/MapRegisters.h"

void SetOwnColours(Editor& ed, bool on) {
  MapEditorState& m = ed.mapEditor;
  const CellRect rows = PanelRows(m);
  // One row at a time, because each may show different colours and has to start from its own.
  for (int r = rows.row; r < rows.row + rows.rows; ++r) {
    RowSettings settings;
    settings.ownColors = on;
    if (on) settings.registers = EffectiveRegisters(m.map.rows[std::size_t(r)], ed.doc.colors);
    ed.changes.Map(SetRows(m.map, r, r, settings));
  }
}

void CopyRowSettings(Editor& ed) {
  MapEditorState& m = ed.mapEditor;
  m.rowClipboard = m.map.rows[std::size_t(PanelRows(m).row)];
}

void PasteRowSettings(Editor& ed) {
  MapEditorState& m = ed.mapEditor;
  if (!m.rowClipboard) return;
  const CellRect rows = PanelRows(m);
  RowSettings settings;
  settings.font = m.rowClipboard->font;
  settings.mode = m.rowClipboard->mode;
  settings.ownColors = m.rowClipboard->ownColors;
  settings.registers = m.rowClipboard->registers;
  ed.changes.Map(SetRows(m.map, rows.row, rows.row + rows.rows - 1, settings));
}

void ColourRampRows(Editor& ed) {
  MapEditorState& m = ed.mapEditor;
  const CellRect rows = PanelRows(m);
  const RowRegisters first = EffectiveRegisters(m.map.rows[std::size_t(rows.row)], ed.doc.colors);
  const RowRegisters last =
      EffectiveRegisters(m.map.rows[std::size_t(rows.row + rows.rows - 1)], ed.doc.colors);
  // The ramp is offered from the first row's colour to the last row's, in the register used last
  // time.
  ColourRamp ramp{m.rampRegister, first[std::size_t(m.rampRegister)], last[std::size_t(m.rampRegister)]};
  // The dialog's register is checked here because it indexes the row's registers below.
  if (!ed.ui.AskColourRamp(ramp) || ramp.reg < 0 || ramp.reg >= kMapRegisterCount) return;
  m.rampRegister = ramp.reg;
  // One value for each row: for rows 5 to 8, values[3] goes to row 8.
  const std::vector<uint8_t> values = RampValues(ramp.from, ramp.to, rows.rows);
  for (int i = 0; i < rows.rows; ++i) {
    const int r = rows.row + i;
    RowSettings settings;
    settings.ownColors = true;
    // The whole register set is given, so the other registers are filled with what the row showed.
    settings.registers = EffectiveRegisters(m.map.rows[std::size_t(r)], ed.doc.colors);
    (*settings.registers)[std::size_t(ramp.reg)] = values[std::size_t(i)];
    ed.changes.Map(SetRows(m.map, r, r, settings));
  }
}
