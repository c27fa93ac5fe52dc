/*
 * Keeps the margin picture as tall as the map view and turns the margin's mouse events into
 * scrolling or a selection of whole rows. The drag kind and anchor row stay in the map editor's
 * state from one event to the next.
 */
#include "app/map/MapRowMargin.h"

#include <algorithm>

#include "map/MapMargin.h"

bool PaintRowMargin(Editor& ed) {
  const MapEditorState& m = ed.mapEditor;
  const CellRect rows = PanelRows(m);
  const MapMarginOptions o{m.zoom, m.firstRow, rows.row, rows.row + rows.rows - 1, m.palette};
  PixelBuffer& picture = ed.mapMarginPicture;
  if (picture.Width() != kMapMarginWidth || picture.Height() != std::max(m.viewHeight, 0)) {
    picture.Resize(kMapMarginWidth, std::max(m.viewHeight, 0));
    // The looks describe the picture before its resize; kept, they could leave rows unpainted.
    ed.mapMarginLooks.clear();
  }
  return RepaintMapMargin(m.map, ed.doc.colors, o, ed.mapMarginLooks, picture);
}

void OnMarginMouse(Editor& ed, const Event& e) {
  MapEditorState& m = ed.mapEditor;
  // Clamped, so a drag past the map's top or bottom selects up to its edge row.
  const int row = std::clamp(MapRowAt(e.y, MapPaintOptionsOf(m)), 0, m.map.height - 1);
  if (e.type == CanvasEventType::Wheel) {
    m.firstRow -= 3 * e.delta;
    ClampMapView(m);
    return;
  }
  if (e.buttons == 0) {
    if (m.drag == MapDrag::SelectRows) m.drag = MapDrag::None;
    return;
  }
  if (m.drag == MapDrag::None && e.buttons == kLeftButton) {
    m.drag = MapDrag::SelectRows;
    m.anchorRow = row;
  }
  if (m.drag != MapDrag::SelectRows) return;
  m.selection = RectBetween(0, m.anchorRow, m.map.width - 1, row);
  m.currentRow = row;
}
