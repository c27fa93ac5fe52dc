#include "app/history/Undo.h"

#include <string>

#include "app/core/MapState.h"
#include "app/core/Current.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "app/map/MapList.h"

namespace {

// Mouse events that draw while a button is held: the drag goes on until an
// event comes without one (the release) or from elsewhere.
bool DragGoesOn(const Event& e) {
  if (e.kind != EventKind::Gadget || e.buttons == 0) return false;
  switch (e.gadget) {
    case Gadget::CharCanvas:
    case Gadget::SetCanvas:
    case Gadget::SetThumb:
    case Gadget::ViewMapCanvas:
    case Gadget::MapCanvas:
      return e.type == CanvasEventType::Press || e.type == CanvasEventType::Move ||
             e.type == CanvasEventType::Enter || e.type == CanvasEventType::Exit;
    default: return false;
  }
}

History::Place PlaceOf(const Session& s) { return {s.CurrentFont, s.CurrentSet, s.CurrentChar}; }

void Commit(Editor& ed) {
  NoteMapEdits(ed);
  if (ed.history.Record(ed.doc, ed.mapEditor.map, PlaceOf(ed.session))) ShowHistory(ed);
}

void GoTo(Editor& ed, const History::Place& where) {
  Session& s = ed.session;
  // Every canvas shows the current font; the set canvases the current set.
  if (s.CurrentFont != where.font) {
    s.CurrentFont = where.font;
    ed.ui.SetText(Gadget::FontNumber, std::to_string(where.font));
    ed.changes.Everything();
  }
  if (s.CurrentSet != where.set) {
    s.CurrentSet = where.set;
    ed.ui.SetText(Gadget::SetNumber, std::to_string(where.set));
    ed.changes.Set(where.set);
  }
  if (where.ch != -1 && where.ch != s.CurrentChar) MakeCharCurrent(ed, where.ch);
}

void Step(Editor& ed, std::optional<History::Place> (History::*step)(Document&, AtariMap&),
          std::optional<int> (History::*nextMap)() const) {
  Commit(ed);  // a change not yet recorded is the first one to take back
  // A step of another map is taken back in that map, which opens first.
  if (const std::optional<int> id = (ed.history.*nextMap)(); id && *id != ed.history.SelectedMap()) {
    const int index = MapIndexOfId(ed.mapEditor, *id);
    if (index < 0) return;  // never: a map leaves the list only by a later step
    SwitchToMap(ed, index);
  }
  const Document before = ed.doc;
  const auto where = (ed.history.*step)(ed.doc, ed.mapEditor.map);
  if (!where) return;
  GoTo(ed, *where);
  if (const History::MapListChange* list = ed.history.LastListChange())
    ShowListSide(ed, *list, ed.history.LastListSide());
  // Only what the step put back is painted again, in every window.
  NoteDocumentDiff(ed.changes, before, ed.doc);
  const History::MapTouched map = ed.history.LastMapTouched();
  if (map.whole) {
    ed.changes.MapWholeShown();
    ClampMapView(ed.mapEditor);
  } else if (map.first <= map.last) {
    ed.changes.MapRowsShown(map.first, map.last);
  }
  ShowHistory(ed);
}

}  // namespace

void NoteMapEdits(Editor& ed) {
  Changes& ch = ed.changes;
  if (ch.mapEditsNoted >= ch.mapEdits.size()) return;
  ed.history.NoteMapEdits(ed.mapEditor.map,
                          std::span<const MapEdit>(ch.mapEdits).subspan(ch.mapEditsNoted));
  ch.mapEditsNoted = ch.mapEdits.size();
}

void RecordChanges(Editor& ed, const Event& event) {
  if (!DragGoesOn(event)) Commit(ed);
}

void CommitChanges(Editor& ed) { Commit(ed); }

void RecordMapListChange(Editor& ed, History::MapListChange change) {
  ed.history.RecordListChange(std::move(change), PlaceOf(ed.session));
  ShowHistory(ed);
}

void Undo(Editor& ed) { Step(ed, &History::Undo, &History::NextUndoMap); }
void Redo(Editor& ed) { Step(ed, &History::Redo, &History::NextRedoMap); }

void StartHistory(Editor& ed) {
  ed.history.Reset(ed.doc);
  ShowHistory(ed);
}

void ShowHistory(Editor& ed) {
  const bool undo = ed.history.CanUndo(), redo = ed.history.CanRedo();
  if (undo != ed.undoShown) ed.ui.SetEnabled(Gadget::UndoButton, undo);
  if (redo != ed.redoShown) ed.ui.SetEnabled(Gadget::RedoButton, redo);
  ed.undoShown = undo;
  ed.redoShown = redo;
}
