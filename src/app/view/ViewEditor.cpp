#include "app/view/ViewEditor.h"

#include "app/core/FileCommands.h"
#include "app/core/HitRegion.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
#include "app/view/ViewLayout.h"
#include "view/ViewMapEdit.h"

namespace {

void ApplyOptions(Editor& ed) {
  const Session& s = ed.session;
  ed.ui.SetChecked(Gadget::ViewGridCheck, s.ViewGrid);
  ed.ui.SetChecked(Gadget::ViewSetDrawCheck, s.ViewSetDraw);
  ed.ui.SetChecked(Gadget::ViewOnTopCheck, s.ViewOnTop);
  ed.ui.SetChecked(Gadget::ViewAtariColorsCheck, s.ViewAtariColors);
  if (s.ViewOnTop) ed.ui.SetViewOnTop(true);
}

// The 5 x 5 map cells from (column, row) on.
void NoteSetCells(Editor& ed, int column, int row) {
  for (int n = 0; n < kSetCells; ++n) ed.changes.MapCell(column + n % 5, row + n / 5);
}

// The set preview moves to the cell (column -1: goes away).
void MovePreview(Editor& ed, int column, int row) {
  if (column == ed.previewColumn && (column < 0 || row == ed.previewRow)) return;
  if (ed.previewColumn >= 0) NoteSetCells(ed, ed.previewColumn, ed.previewRow);
  ed.previewColumn = column;
  ed.previewRow = row;
  if (column >= 0) NoteSetCells(ed, column, row);
}

// Every event of the map canvas: moves, presses and releases alike, so a
// held button paints or erases cell after cell. With "Set draw" on, the set
// follows the mouse as a preview while no button is held.
void OnMapMouse(Editor& ed, const Event& e) {
  if (e.type == CanvasEventType::Exit) return MovePreview(ed, -1, 0);
  // A held button keeps the moves coming from past the canvas's edges, where
  // the map goes on out of sight: only what the user sees can change.
  const Session& s = ed.session;
  const int x = e.x - s.ViewCanvasLeft, y = e.y - s.ViewCanvasTop;
  if (x < 0 || y < 0 || x >= s.ViewCanvasWidth || y >= s.ViewCanvasHeight) return;
  const int hit = FindHitRegion(kMapFirst, kMapLast, e.x, e.y);
  if (hit == -1) return;
  const HitRegion& cell = HitRegionTable[hit];
  const bool draws = e.buttons == kLeftButton || e.buttons == kRightButton;
  MovePreview(ed, s.ViewSetDraw && !draws ? cell.Col : -1, cell.Row);
  if (e.buttons == kLeftButton && s.ViewSetDraw) {
    StampCurrentSet(ed.doc, s, cell.Col, cell.Row);
    NoteSetCells(ed, cell.Col, cell.Row);
  } else if (draws) {
    PlaceMapCell(ed.doc, cell.Col, cell.Row, e.buttons == kLeftButton ? s.PickedChar : -1);
    ed.changes.MapCell(cell.Col, cell.Row);
  }
}

void OnGadget(Editor& ed, const Event& e) {
  Session& s = ed.session;
  switch (e.gadget) {
    case Gadget::ViewMapCanvas:
      if (e.type == CanvasEventType::Press) ed.viewMarkColumn = -1;
      FollowStroke(ed.stroke, kViewMapGeometry.Cells(), e,
                   [&](const Event& at) { OnMapMouse(ed, at); });
      break;
    case Gadget::ViewClearButton:
      ClearViewMap(ed.doc);
      ed.changes.Whole(Canvas::ViewMap);
      break;
    case Gadget::ViewGridCheck:
      s.ViewGrid = ed.ui.IsChecked(Gadget::ViewGridCheck);
      ed.changes.Whole(Canvas::ViewMap);
      break;
    case Gadget::ViewSetDrawCheck:
      s.ViewSetDraw = ed.ui.IsChecked(Gadget::ViewSetDrawCheck);
      if (!s.ViewSetDraw) MovePreview(ed, -1, 0);
      break;
    case Gadget::ViewOnTopCheck:
      s.ViewOnTop = ed.ui.IsChecked(Gadget::ViewOnTopCheck);
      ed.ui.SetViewOnTop(s.ViewOnTop);
      break;
    case Gadget::ViewAtariColorsCheck:
      s.ViewAtariColors = ed.ui.IsChecked(Gadget::ViewAtariColorsCheck);
      ed.changes.Whole(Canvas::ViewMap);
      break;
    case Gadget::ViewSaveButton: SaveFile(ed, FileKind::View); break;
    case Gadget::ViewLoadButton: LoadFile(ed, FileKind::View); break;
    default: break;
  }
}

void LayOut(Editor& ed, int width, int height) {
  const ViewRect canvas = ViewGadgetRect(Gadget::ViewMapCanvas, width, height);
  ed.session.ViewCanvasWidth = canvas.w;
  ed.session.ViewCanvasHeight = canvas.h;
  for (const ViewGadgetSpec& s : ViewGadgets()) {
    const ViewRect r = ViewGadgetRect(s.id, width, height);
    ed.ui.SetGeometry(s.id, r.x, r.y, r.w, r.h);
  }
}

}  // namespace

void OpenViewEditor(Editor& ed) {
  if (ed.session.ViewEditorOpen) return;
  ed.ui.OpenViewWindow();
  ApplyOptions(ed);
  ed.session.ViewEditorOpen = true;
  ed.previewColumn = -1;
  DrawViewMap(ed);
}

int HandleViewEvent(Editor& ed, const Event& event) {
  switch (event.kind) {
    case EventKind::CloseRequest:
      ed.session.ViewEditorOpen = false;
      ed.previewColumn = -1;
      return 0;
    case EventKind::Resize: LayOut(ed, event.x, event.y); break;
    case EventKind::Scroll:
      ed.session.ViewCanvasLeft = event.x;
      ed.session.ViewCanvasTop = event.y;
      break;
    case EventKind::Gadget: OnGadget(ed, event); break;
    // The window's own Ctrl+Z and Ctrl+Y work on the one history.
    case EventKind::Menu:
      if (event.menuId == kUndoMenuId) Undo(ed);
      if (event.menuId == kRedoMenuId) Redo(ed);
      break;
    default: break;
  }
  return 1;
}
