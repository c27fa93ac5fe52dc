/*
 * Turns the usage window's gadget events into a font, a selected character and a step kept in
 * ed.usage, and turns that state into the text and numbers the window displays. HandleUsageEvent
 * changes the state and marks it dirty; ShowUsageWindow later rebuilds the content through
 * UsageShownOf and sends it on only if it differs from what was last sent. Stepping also moves the
 * other editors: Step picks a use by its number and GoToUse brings it into view.
 */
#include "app/usage/UsageWindow.h"

#include <algorithm>
#include <utility>

#include "app/core/Current.h"
#include "app/core/Ui.h"
#include "app/core/UsageCounts.h"
#include "app/map/MapEditor.h"
#include "app/map/MapList.h"
#include "app/view/ViewEditor.h"
#include "map/CharUses.h"
#include "render/CanvasGeometry.h"

namespace {

// Font 0 stands for no choice made, and the list then follows the session's current font.
int ListedFont(const Editor& ed) { return ed.usage.font ? ed.usage.font : ed.session.CurrentFont; }

std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The fields of a use depend on its place: for a set, map holds the set's number and column the
// cell within it.
std::string UseText(const Editor& ed, const CharUse& use) {
  const std::string cell = "column " + std::to_string(use.column) + ", row " + std::to_string(use.row);
  switch (use.place) {
    case CharUse::Place::Map: return ed.mapEditor.maps[std::size_t(use.map)].name + ", " + cell;
    case CharUse::Place::ViewMap: return "view map, " + cell;
    case CharUse::Place::Set: return "set " + std::to_string(use.map) + ", cell " + std::to_string(use.column);
  }
  return {};
}

// Shows the use where it is: the map scrolled to it with its cell selected,
// the view editor opened, or the set made current with the cell's character.
void GoToUse(Editor& ed, const CharUse& use) {
  // Cleared first, so that a step to a map or a set takes away the mark an earlier step left on
  // the view map.
  ed.viewMarkColumn = -1;
  switch (use.place) {
    case CharUse::Place::Map: {
      OpenMapEditor(ed);
      SwitchToMap(ed, use.map);
      MapEditorState& m = ed.mapEditor;
      // The view stays put while the cell is inside it and not in its last column. With
      // firstColumn 10 and 20 visible columns, 10..28 leave it alone, while column 29 makes
      // firstColumn 29 - 10 = 19.
      if (use.column < m.firstColumn || use.column >= m.firstColumn + VisibleColumns(m) - 1)
        m.firstColumn = use.column - VisibleColumns(m) / 2;
      if (use.row < m.firstRow || use.row >= m.firstRow + VisibleRows(m) - 1)
        m.firstRow = use.row - VisibleRows(m) / 2;
      // Centring a cell near an edge can overshoot: column 3 with 20 visible columns gives -7.
      ClampMapView(m);
      // A floating selection keeps its rectangle; only the view and the current row move then.
      if (!m.floating) m.selection = {use.column, use.row, 1, 1};
      m.currentRow = use.row;
      return;
    }
    case CharUse::Place::ViewMap:
      OpenViewEditor(ed);
      ed.viewMarkColumn = use.column;
      ed.viewMarkRow = use.row;
      ed.ui.ShowViewMapArea(kViewMapGeometry.CellLeft(use.column), kViewMapGeometry.CellTop(use.row),
                            kViewMapGeometry.CellSize(), kViewMapGeometry.CellSize());
      return;
    case CharUse::Place::Set: {
      Session& s = ed.session;
      s.CurrentSet = use.map;
      s.CurrentCell = use.column;
      ed.ui.SetText(Gadget::SetNumber, std::to_string(use.map));
      ed.changes.Set(use.map);
      MakeCharCurrent(ed, ed.doc.SetTable[std::size_t(use.map)][std::size_t(use.column)]);
      return;
    }
  }
}

// Moves delta uses on from the one last shown, wrapping at both ends, and goes there.
void Step(Editor& ed, int delta) {
  UsageState& u = ed.usage;
  const int font = ListedFont(ed);
  // Both values index arrays below, and selected is -1 while no character is chosen.
  if (!IsFontNumber(font) || !IsCharCode(u.selected)) return;
  const int total = UsageNow(ed)[std::size_t(font)].chars[std::size_t(u.selected)].count;
  // Without this the remainder below would divide by zero.
  if (total == 0) return;
  // A negative step means no use has been shown yet: Next starts at the first, Previous at the
  // last. Adding total keeps the remainder from going negative: of 5 uses, step 0 and delta -1
  // give (-1 + 5) % 5 = 4.
  u.step = u.step < 0 ? (delta > 0 ? 0 : total - 1) : ((u.step + delta) % total + total) % total;
  const std::optional<CharUse> use = NthUse(ed.doc, EveryMap(std::as_const(ed.mapEditor)), ed.session.CurrentFont, font, u.selected, u.step);
  if (use) GoToUse(ed, *use);
}

}  // namespace

void OpenUsageWindow(Editor& ed) {
  if (ed.usage.open) return;
  ed.usage.open = true;
  // A new window has displayed nothing yet, so forgetting the last content makes ShowUsageWindow
  // send it even when nothing is dirty.
  ed.usage.shown.reset();
  ed.ui.OpenUsageWindow();
}

int HandleUsageEvent(Editor& ed, const Event& e) {
  UsageState& u = ed.usage;
  if (e.kind == EventKind::CloseRequest) {
    u.open = false;
    return 0;
  }
  if (e.kind != EventKind::Gadget) return 1;
  switch (e.gadget) {
    case Gadget::UsageFont:
      // The clamp starts at 1, so an event cannot bring back 0, the font that follows the session.
      u.font = std::clamp(e.delta, 1, kFontCount);
      u.selected = -1;
      // A step counts the uses of one character in one font, so it starts over whenever either is
      // chosen anew.
      u.step = -1;
      break;
    case Gadget::UsageList:
      u.selected = IsCharCode(e.delta) ? e.delta : -1;
      u.step = -1;
      break;
    case Gadget::UsageNext: Step(ed, 1); break;
    case Gadget::UsagePrevious: Step(ed, -1); break;
    default: break;
  }
  u.dirty = true;
  return 1;
}

UsageShown UsageShownOf(Editor& ed) {
  const UsageState& u = ed.usage;
  UsageShown shown;
  shown.font = ListedFont(ed);
  shown.selected = u.selected;
  // Without a valid font there is nothing to index: only the font and the selection are filled in.
  if (!IsFontNumber(shown.font)) return shown;
  const FontUsage& usage = UsageNow(ed)[std::size_t(shown.font)];
  const std::array<int, kCharCount> twins = DuplicatesOf(ed.doc.FontBank[std::size_t(shown.font)]);
  const std::array<WhereUsed, kCharCount> where =
      WhereEachUsed(ed.doc, EveryMap(std::as_const(ed.mapEditor)), ed.session.CurrentFont, shown.font);
  std::vector<std::string> names;
  for (const ListedMap& listed : ed.mapEditor.maps) names.push_back(listed.name);
  int used = 0, doubled = 0;
  for (int c = 0; c < kCharCount; ++c) {
    const CharCount& n = usage.chars[std::size_t(c)];
    shown.lines[std::size_t(c)] = {n.count, n.inverse, twins[std::size_t(c)], DescribeWhere(where[std::size_t(c)], names)};
    used += n.count > 0;
    // A twin is a lower character with the same glyph, so of three equal glyphs two are counted,
    // the lowest not.
    doubled += twins[std::size_t(c)] >= 0;
  }
  shown.summary = "Font " + std::to_string(shown.font) + ": " + std::to_string(used) + " of " +
                  std::to_string(kCharCount) + " characters used, " +
                  Plural(doubled, "has the glyph of a lower one", "have the glyph of a lower one");
  if (IsCharCode(u.selected)) {
    const int total = usage.chars[std::size_t(u.selected)].count;
    shown.canStep = total > 0;
    if (total == 0) {
      shown.step = "Character " + CodeText(u.selected) + " is not used.";
    } else if (u.step < 0) {
      shown.step = "Character " + CodeText(u.selected) + ": " + Plural(total, "use", "uses") + ".";
    } else if (const auto use = NthUse(ed.doc, EveryMap(std::as_const(ed.mapEditor)), ed.session.CurrentFont, shown.font, u.selected,
                                       u.step)) {
      // Steps count from 0, the text from 1. If no such use is found, the step text is left unset.
      shown.step = "Use " + std::to_string(u.step + 1) + " of " + std::to_string(total) + ": " + UseText(ed, *use);
    }
  }
  return shown;
}

void ShowUsageWindow(Editor& ed) {
  UsageState& u = ed.usage;
  // Counting the uses again is skipped unless an event marked the state dirty or nothing has been
  // sent since opening.
  if (!u.open || (!u.dirty && u.shown)) return;
  u.dirty = false;
  UsageShown shown = UsageShownOf(ed);
  if (u.shown && *u.shown == shown) return;
  u.shown = std::move(shown);
  ed.ui.ShowUsage(*u.shown);
}
