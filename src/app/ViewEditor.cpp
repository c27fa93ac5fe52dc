/*
 * Runs the view editor's window, in which the user paints characters or whole sets onto the map.
 * HandleViewEvent receives each event, passes it to the gadget, layout or undo code, then records
 * the changes in the history and updates the modified mark. Mouse events on the map go through
 * FollowStroke first, so OnMapMouse sees every cell a drag crosses. The canvas size LayOut stores
 * in the session limits which of them take effect.
 */
#include "app/ViewEditor.h"

#include "app/FileCommands.h"
#include "app/HitRegion.h"
#include "app/Repaint.h"
#include "app/Ui.h"
#include "app/Undo.h"
#include "app/Unsaved.h"
#include "app/ViewLayout.h"
#include "view/ViewMapEdit.h"

namespace {

void ApplyOptions(Editor& ed) {
  const Session& s = ed.session;
  ed.ui.SetChecked(Gadget::ViewGridCheck, s.ViewGrid);
  ed.ui.SetChecked(Gadget::ViewSetDrawCheck, s.ViewSetDraw);
  ed.ui.SetChecked(Gadget::ViewOnTopCheck, s.ViewOnTop);
  if (s.ViewOnTop) ed.ui.SetViewOnTop(true);
}

// Every event of the map canvas: moves, presses and releases alike, so a
// held button paints or erases cell after cell.
void OnMapMouse(Editor& ed, const Event& e) {
  // A held button keeps the moves coming from past the canvas's edges, where
  // the map goes on out of sight: only what the user sees can change.
  const Session& shown = ed.session;
  // FollowStroke checks only the map's own bounds. On a canvas 640 pixels wide, column 45 has its
  // centre at 728: it is on the map but out of sight, and is dropped here.
  if (e.x < 0 || e.y < 0 || e.x >= shown.ViewCanvasWidth || e.y >= shown.ViewCanvasHeight) return;
  const int hit = FindHitRegion(kMapFirst, kMapLast, e.x, e.y);
  if (hit == -1) return;
  const HitRegion& cell = HitRegionTable[hit];
  const Session& s = ed.session;
  // Shows where the set would land. When a button is held the map is drawn again below without the
  // preview, after the edit.
  if (s.ViewSetDraw) DrawViewMap(ed, cell.Left, cell.Top);
  if (e.buttons == kLeftButton) {
    if (s.ViewSetDraw)
      StampCurrentSet(ed.doc, s, cell.Col, cell.Row);
    else
      PlaceMapCell(ed.doc, cell.Col, cell.Row, s.PickedChar);
    DrawViewMap(ed, -1, -1);
  } else if (e.buttons == kRightButton) {
    // -1 is the empty cell, so the right button erases one cell even while whole sets are being
    // stamped.
    PlaceMapCell(ed.doc, cell.Col, cell.Row, -1);
    DrawViewMap(ed, -1, -1);
  }
}

void OnGadget(Editor& ed, const Event& e) {
  Session& s = ed.session;
  switch (e.gadget) {
    case Gadget::ViewMapCanvas:
      // Cells are 16 pixels wide and high, and the grid is the whole map rather than its visible
      // part.
      FollowStroke(ed.stroke, {16, kMapColumns, kMapRows}, e,
                   [&](const Event& at) { OnMapMouse(ed, at); });
      break;
    case Gadget::ViewClearButton:
      ClearViewMap(ed.doc);
      DrawViewMap(ed, -1, -1);
      break;
    case Gadget::ViewGridCheck:
      s.ViewGrid = ed.ui.IsChecked(Gadget::ViewGridCheck);
      DrawViewMap(ed, -1, -1);
      break;
    case Gadget::ViewSetDrawCheck:
      s.ViewSetDraw = ed.ui.IsChecked(Gadget::ViewSetDrawCheck);
      DrawViewMap(ed, -1, -1);
      break;
    case Gadget::ViewOnTopCheck:
      s.ViewOnTop = ed.ui.IsChecked(Gadget::ViewOnTopCheck);
      ed.ui.SetViewOnTop(s.ViewOnTop);
      break;
    case Gadget::ViewSaveButton: SaveFile(ed, FileKind::View); break;
    case Gadget::ViewLoadButton: LoadFile(ed, FileKind::View); break;
    default: break;
  }
}

void LayOut(Editor& ed, int width, int height) {
  const ViewRect canvas = ViewGadgetRect(Gadget::ViewMapCanvas, width, height);
  // Stored before anything is drawn, as OnMapMouse tests positions against the size the canvas has
  // now.
  ed.session.ViewCanvasWidth = canvas.w;
  ed.session.ViewCanvasHeight = canvas.h;
  for (const ViewGadgetSpec& s : ViewGadgets()) {
    const ViewRect r = ViewGadgetRect(s.id, width, height);
    ed.ui.SetGeometry(s.id, r.x, r.y, r.w, r.h);
  }
  DrawViewMap(ed, -1, -1);
}

}  // namespace

void OpenViewEditor(Editor& ed) {
  // A second call while the window is open does nothing.
  if (ed.session.ViewEditorOpen) return;
  ed.ui.OpenViewWindow();
  ApplyOptions(ed);
  DrawViewMap(ed, -1, -1);
  ed.session.ViewEditorOpen = true;
}

// Returns 0 once the window is to close and 1 to carry on.
int HandleViewEvent(Editor& ed, const Event& event) {
  switch (event.kind) {
    case EventKind::CloseRequest:
      // From here on PaintChanges leaves the map canvas alone. The changes are still recorded, so
      // closing loses no step.
      ed.session.ViewEditorOpen = false;
      RecordChanges(ed, event);
      ShowModified(ed);
      return 0;
    case EventKind::Resize: LayOut(ed, event.x, event.y); break;
    case EventKind::Gadget: OnGadget(ed, event); break;
    // The window's own Ctrl+Z and Ctrl+Y work on the one history.
    case EventKind::Menu:
      if (event.menuId == kUndoMenuId) Undo(ed);
      if (event.menuId == kRedoMenuId) Redo(ed);
      break;
    default: break;
  }
  RecordChanges(ed, event);
  ShowModified(ed);
  return 1;
}
