/*
 * Derives what the map window shows from a MapEditorState: how many cells fit, how far the view
 * may scroll, which rows the row panel stands for and the options the map is painted with. A cell
 * is 8 pixels times the zoom, and the visible and scroll figures follow from that.
 * MapWindowShownOf gathers the gadgets' values from them.
 */
#include "app/core/MapState.h"

#include <algorithm>

#include "map/MapRegisters.h"

namespace {

int CellPixels(const MapEditorState& m) { return 8 * m.zoom; }

}  // namespace

MapPaintOptions MapPaintOptionsOf(const MapEditorState& m) {
  MapPaintOptions o;
  o.zoom = m.zoom;
  o.firstColumn = m.firstColumn;
  o.firstRow = m.firstRow;
  o.grid = m.grid;
  o.frame = true;
  o.palette = m.palette;
  o.selection = m.selection;
  // During a move m.selection stays put and just the painted copy shifts: pressed at column 5 and
  // now over 8, it shows 3 to the right.
  if (m.drag == MapDrag::Move) {
    o.selection.column += m.lastColumn - m.anchorColumn;
    o.selection.row += m.lastRow - m.anchorRow;
  }
  if (m.floating) {
    // Points into m, so the options must not outlive the state.
    o.floating = &m.clipboard;
    o.floatingColumn = m.floatingColumn;
    o.floatingRow = m.floatingRow;
  }
  if (m.typing && m.map.Holds(m.textColumn, m.textRow)) {
    o.cursorColumn = m.textColumn;
    o.cursorRow = m.textRow;
  }
  return o;
}

int VisibleColumns(const MapEditorState& m) {
  // Rounds up to count a partly visible cell: at zoom 2, 650 pixels give 665 / 16 = 41.
  return (std::max(m.viewWidth, 0) + CellPixels(m) - 1) / CellPixels(m);
}
int VisibleRows(const MapEditorState& m) {
  return (std::max(m.viewHeight, 0) + CellPixels(m) - 1) / CellPixels(m);
}
int LastFirstColumn(const MapEditorState& m) {
  // Rounds down, so the last column can be seen whole: a map 100 wide in 650 pixels scrolls to 100
  // - 40 = 60.
  return std::max(0, m.map.width - std::max(m.viewWidth, 0) / CellPixels(m));
}
int LastFirstRow(const MapEditorState& m) {
  return std::max(0, m.map.height - std::max(m.viewHeight, 0) / CellPixels(m));
}

CellRect PanelRows(const MapEditorState& m) {
  const CellRect selected = Intersect(m.selection, WholeMap(m.map));
  if (!selected.Empty()) return {0, selected.row, m.map.width, selected.rows};
  // Needs a map with at least one row, as clamp's upper bound must not be below 0.
  return {0, std::clamp(m.currentRow, 0, m.map.height - 1), m.map.width, 1};
}

void ClampMapView(MapEditorState& m) {
  m.firstColumn = std::clamp(m.firstColumn, 0, LastFirstColumn(m));
  m.firstRow = std::clamp(m.firstRow, 0, LastFirstRow(m));
}

// Leaves modified false; ShowMapWindow sets it from the history.
MapWindowShown MapWindowShownOf(const MapEditorState& m, const Colors& colors) {
  MapWindowShown s;
  s.hMax = LastFirstColumn(m);
  s.hPage = std::max(1, VisibleColumns(m));
  s.hValue = m.firstColumn;
  s.vMax = LastFirstRow(m);
  s.vPage = std::max(1, VisibleRows(m));
  s.vValue = m.firstRow;
  const MapRow& row = m.map.rows[std::size_t(PanelRows(m).row)];
  s.font = row.font;
  s.multicolor = row.mode == RowMode::Multicolor;
  s.ownColors = row.ownColors;
  s.registers = EffectiveRegisters(row, colors);
  for (int r = 0; r < kMapRegisterCount; ++r) s.registerColors[std::size_t(r)] = m.palette->Of(s.registers[std::size_t(r)]);
  s.stampSet = m.stampSet;
  s.inverse = m.inverse;
  s.grid = m.grid;
  s.typing = m.typing;
  s.width = m.map.width;
  s.height = m.map.height;
  s.path = m.path;
  for (const ListedMap& listed : m.maps) s.mapNames.push_back(listed.name);
  s.currentMap = m.current;
  return s;
}

namespace {

template <class State, class Pointer>
std::vector<Pointer> MapsOf(State& m) {
  std::vector<Pointer> maps;
  // The open map is edited in m.map, so its list entry is passed over. The pointers hold until the
  // list changes.
  for (std::size_t i = 0; i < m.maps.size(); ++i) maps.push_back(int(i) == m.current ? &m.map : &m.maps[i].map);
  return maps;
}

}  // namespace

std::vector<AtariMap*> EveryMap(MapEditorState& m) {
  m.keptPictures.clear();  // whoever changes the maps of the list changes their pictures
  return MapsOf<MapEditorState, AtariMap*>(m);
}
std::vector<const AtariMap*> EveryMap(const MapEditorState& m) {
  return MapsOf<const MapEditorState, const AtariMap*>(m);
}
