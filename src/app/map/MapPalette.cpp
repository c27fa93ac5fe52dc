/*
 * Paints the character palette into its picture and turns a left press on it into the code to
 * stamp. Both work from PaletteRow, so the font a press takes is the one shown.
 */
#include "app/map/MapPalette.h"

#include "app/map/MapEditor.h"
#include "app/map/MapPick.h"
#include "app/map/MapRowMargin.h"
#include "map/MapCharPalette.h"

const MapRow& PaletteRow(const MapEditorState& m) { return m.map.rows[std::size_t(PanelRows(m).row)]; }

void PaintMapPalette(Editor& ed) {
  PixelBuffer& picture = ed.mapPalettePicture;
  if (picture.Width() != kCharPaletteWidth || picture.Height() != kCharPaletteHeight)
    picture.Resize(kCharPaletteWidth, kCharPaletteHeight);
  PaintCharPalette(PaletteRow(ed.mapEditor), ed.doc, StampCode(ed), picture, ed.palette.colors);
}

void OnPaletteMouse(Editor& ed, const Event& e) {
  if (e.type != CanvasEventType::Press || e.buttons != kLeftButton) return;
  const int code = CharPaletteCodeAt(e.x, e.y);
  // A negative code is dropped before the cast, which would turn -1 into 255.
  if (code >= 0) TakeCode(ed, uint8_t(code), PaletteRow(ed.mapEditor).font);
}
