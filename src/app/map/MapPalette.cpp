#include "app/map/MapPalette.h"

#include "app/map/MapEditor.h"
#include "app/map/MapPick.h"
#include "app/map/MapRowMargin.h"
#include "map/MapCharPalette.h"

namespace {

const MapRow& PanelRow(const MapEditorState& m) { return m.map.rows[std::size_t(PanelRows(m).row)]; }

}  // namespace

bool PaintMapPalette(Editor& ed) {
  PixelBuffer fresh(kCharPaletteWidth, kCharPaletteHeight);
  PaintCharPalette(PanelRow(ed.mapEditor), ed.doc, StampCode(ed), fresh);
  return KeepPicture(ed.mapPalettePicture, std::move(fresh));
}

void OnPaletteMouse(Editor& ed, const Event& e) {
  if (e.type != CanvasEventType::Press || e.buttons != kLeftButton) return;
  const int code = CharPaletteCodeAt(e.x, e.y);
  if (code >= 0) TakeCode(ed, uint8_t(code), PanelRow(ed.mapEditor).font);
}
