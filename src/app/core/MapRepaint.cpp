#include "app/core/MapRepaint.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/core/Ui.h"
#include "app/map/MapEditor.h"
#include "app/map/MapPalette.h"
#include "app/map/MapRowMargin.h"
#include "map/MapPaint.h"
#include "map/MapPicture.h"

namespace {

CellRect VisibleCells(const MapEditorState& m) {
  return Intersect({m.firstColumn, m.firstRow, VisibleColumns(m), VisibleRows(m)}, WholeMap(m.map));
}

// The cells the marks of o cover: the selection and the floating block.
void MarkAreas(const MapPaintOptions& o, std::vector<CellRect>& areas) {
  areas.push_back(o.selection);
  if (o.floating) areas.push_back({o.floatingColumn, o.floatingRow, o.floating->width, o.floating->height});
  areas.push_back({o.cursorColumn, o.cursorRow, 1, 1});
}

bool OnlyMarksDiffer(const MapPaintOptions& a, const MapPaintOptions& b) {
  MapPaintOptions c = b;
  c.selection = a.selection;
  c.floating = a.floating;
  c.floatingColumn = a.floatingColumn;
  c.floatingRow = a.floatingRow;
  c.cursorColumn = a.cursorColumn;
  c.cursorRow = a.cursorRow;
  return c == a;
}

// What the edits of this event, and what undo put back, changed.
void ChangedAreas(const Changes& ch, const AtariMap& map, std::vector<CellRect>& areas) {
  for (const MapEdit& edit : ch.mapEdits) {
    if (const auto* cells = std::get_if<MapChanges>(&edit))
      for (const CellChange& c : *cells) areas.push_back(c.area);
    if (const auto* rows = std::get_if<RowChange>(&edit))
      areas.push_back({0, rows->first, map.width, int(rows->before.size())});
  }
  if (ch.mapShownFirst <= ch.mapShownLast)
    areas.push_back({0, ch.mapShownFirst, map.width, ch.mapShownLast - ch.mapShownFirst + 1});
}

// shownAlready: the picture already shows the map that is shown anew.
bool WholeMapChanged(const Changes& ch, bool shownAlready) {
  if ((ch.mapWhole && !shownAlready) || ch.whole.all()) return true;
  return std::any_of(ch.mapEdits.begin(), ch.mapEdits.end(),
                     [](const MapEdit& e) { return std::holds_alternative<AtariMap>(e); });
}

// The visible cells of each row that show a character whose glyph changed,
// as runs of a row.
void GlyphAreas(const Changes& ch, const AtariMap& map, const CellRect& view, std::vector<CellRect>& areas) {
  // Most events change no glyph at all.
  if (!ch.AnyGlyph()) return;
  for (int r = view.row; r < view.row + view.rows; ++r) {
    const auto& changed = ch.glyphRows[map.rows[std::size_t(r)].font];
    if (std::all_of(changed.begin(), changed.end(), [](uint8_t m) { return m == 0; })) continue;
    int start = -1;
    for (int c = view.column; c <= view.column + view.columns; ++c) {
      const bool hit = c < view.column + view.columns && changed[map.At(c, r) & 0x7F] != 0;
      if (hit && start < 0) start = c;
      if (!hit && start >= 0) {
        areas.push_back({start, r, c - start, 1});
        start = -1;
      }
    }
  }
}

// The margin and the palette show the rows' settings and the colours: an
// event that changed only cells leaves them as they are.
bool RowsOrColoursTouched(const Changes& ch) {
  if (ch.whole.any() || ch.mapWhole || ch.mapShownFirst <= ch.mapShownLast) return true;
  return std::any_of(ch.mapEdits.begin(), ch.mapEdits.end(),
                     [](const MapEdit& e) { return !std::holds_alternative<MapChanges>(e); });
}

// The row margin and the character palette, painted again only when what
// they show may have changed; true when either was.
bool PaintMapPanels(Editor& ed) {
  MapEditorState& m = ed.mapEditor;
  const Changes& ch = ed.changes;
  const bool settings = RowsOrColoursTouched(ch);
  const CellRect rows = PanelRows(m);
  const MapEditorState::MarginKey margin{m.zoom, m.firstRow, m.viewHeight, rows.row, rows.rows};
  const MapEditorState::PaletteKey palette{PaletteRow(m), StampCode(ed)};
  const auto& glyphs = ch.glyphRows[palette.row.font];
  const bool glyphChanged = std::any_of(glyphs.begin(), glyphs.end(), [](uint8_t rows) { return rows != 0; });
  bool painted = false;
  if (settings || m.marginPainted != margin) {
    painted = PaintRowMargin(ed);
    m.marginPainted = margin;
  }
  // The palette shows one row's settings, which its key holds: a new map
  // with the same settings there leaves it as it is.
  if (ch.whole.any() || glyphChanged || m.palettePainted != palette) {
    PaintMapPalette(ed);
    m.palettePainted = palette;
    painted = true;
  }
  return painted;
}

}  // namespace

void PaintMapChanges(Editor& ed) {
  MapEditorState& m = ed.mapEditor;
  if (!m.open) {
    m.paintedValid = m.pictureKept = false;
    return;
  }
  const bool panels = PaintMapPanels(ed);
  const Changes& ch = ed.changes;
  MapPicture& picture = ed.mapPicture;
  const MapPaintOptions now = MapPaintOptionsOf(m);
  const int width = std::max(m.viewWidth, 0), height = std::max(m.viewHeight, 0);
  const bool kept = std::exchange(m.pictureKept, false);
  if (!m.paintedValid || picture.Width() != width || picture.Height() != height || WholeMapChanged(ch, kept)) {
    picture.PaintWhole(m.map, ed.doc, now, width, height);
    m.painted = now;
    m.paintedValid = true;
    ed.ui.MapPainted();
    return;
  }
  std::vector<CellRect> areas;
  bool painted = panels || kept;  // the window is told once of all it shows anew
  if (!(m.painted == now)) {
    if (OnlyMarksDiffer(m.painted, now)) {
      MarkAreas(m.painted, areas);
      MarkAreas(now, areas);
    } else {
      // Pixels still shown move; only the cells that come into view are painted.
      picture.Scroll(m.map, ed.doc, m.painted, now);
      painted = true;
    }
    m.painted = now;
  }
  const CellRect view = VisibleCells(m);
  ChangedAreas(ch, m.map, areas);
  GlyphAreas(ch, m.map, view, areas);
  for (const CellRect& area : areas) {
    const CellRect shown = Intersect(area, view);
    if (shown.Empty()) continue;
    picture.PaintCells(m.map, ed.doc, now, shown);
    painted = true;
  }
  if (painted) ed.ui.MapPainted();
}

void ShowMapWindow(Editor& ed) {
  MapEditorState& m = ed.mapEditor;
  if (!m.open) {
    m.shownValid = false;
    return;
  }
  MapWindowShown shown = MapWindowShownOf(m, ed.doc.colors);
  shown.modified = ed.history.MapModified();
  if (m.shownValid && shown == m.shown) return;
  m.shown = std::move(shown);
  m.shownValid = true;
  ed.ui.ShowMapWindow(m.shown);
}
