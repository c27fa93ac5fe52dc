/*
 * Runs the view map's window. HandleViewEvent sends gadget events to OnGadget, which passes those
 * of the canvas to OnMapMouse; edits change the shared ViewMap and are followed by a repaint
 * through DrawViewMap. The options are integers, 1 for on and 2 for off, kept outside the window
 * so that ApplyOptions can restore them when it opens.
 */
#include "view/ViewEditor.h"

#include "app/State.h"
#include "app/Ui.h"
#include "view/ViewFile.h"
#include "view/ViewLayout.h"
#include "view/ViewMapEdit.h"

namespace {

void ApplyOptions() {
  Ui& ui = TheUi();
  ui.SetChecked(Gadget::ViewGridCheck, ViewGrid == 1);
  ui.SetChecked(Gadget::ViewSetDrawCheck, ViewSetDraw == 1);
  ui.SetChecked(Gadget::ViewOnTopCheck, ViewOnTop == 1);
  if (ViewOnTop == 1) ui.SetViewOnTop(true);
}

// Every event of the map canvas: moves, presses and releases alike, so a
// held button paints or erases cell after cell.
void OnMapMouse(const Event& e) {
  const int hit = FindHitRegion(kMapFirst, kMapLast, e.x, e.y);
  if (hit == -1) return;
  const HitRegion& cell = HitRegionTable[hit];
  // Shows the set preview at the cell under the pointer; after an edit the repaint below, with -1,
  // removes it again.
  if (ViewSetDraw == 1) DrawViewMap(cell.Left, cell.Top);
  // An exact comparison: with both buttons held, neither branch runs.
  if (e.buttons == kLeftButton) {
    if (ViewSetDraw == 1)
      StampCurrentSet(cell.Col, cell.Row);
    else
      PlaceMapCell(cell.Col, cell.Row, PickedChar);
    DrawViewMap(-1, -1);
  } else if (e.buttons == kRightButton) {
    // -1 is no character code, so it empties the cell.
    PlaceMapCell(cell.Col, cell.Row, -1);
    DrawViewMap(-1, -1);
  }
}

// Off is 2, not 0, so test an option with == 1 and not for truth.
int OptionValue(Gadget box) { return TheUi().IsChecked(box) ? 1 : 2; }

void OnGadget(const Event& e) {
  switch (e.gadget) {
    case Gadget::ViewMapCanvas: OnMapMouse(e); break;
    case Gadget::ViewClearButton:
      ClearViewMap();
      DrawViewMap(-1, -1);
      break;
    case Gadget::ViewGridCheck:
      ViewGrid = OptionValue(Gadget::ViewGridCheck);
      DrawViewMap(-1, -1);
      break;
    case Gadget::ViewSetDrawCheck:
      ViewSetDraw = OptionValue(Gadget::ViewSetDrawCheck);
      DrawViewMap(-1, -1);
      break;
    case Gadget::ViewOnTopCheck:
      ViewOnTop = OptionValue(Gadget::ViewOnTopCheck);
      TheUi().SetViewOnTop(ViewOnTop == 1);
      break;
    case Gadget::ViewSaveButton: SaveViewFile(); break;
    case Gadget::ViewLoadButton: LoadViewFile(); break;
    default: break;
  }
}

void LayOut(int width, int height) {
  for (const ViewGadgetSpec& s : ViewGadgets()) {
    const ViewRect r = ViewGadgetRect(s.id, width, height);
    TheUi().SetGeometry(s.id, r.x, r.y, r.w, r.h);
  }
  DrawViewMap(-1, -1);
}

}  // namespace

void OpenViewEditor() {
  // Opening an open editor does nothing.
  if (ViewEditorOpen == 1) return;
  TheUi().OpenViewWindow();
  ApplyOptions();
  DrawViewMap(-1, -1);
  ViewEditorOpen = 1;
}

int HandleViewEvent(const Event& event) {
  switch (event.kind) {
    case EventKind::CloseRequest:
      // Cleared here so that OpenViewEditor works again; closing the window is left to the caller,
      // told by the 0.
      ViewEditorOpen = 0;
      return 0;
    case EventKind::Resize: LayOut(event.x, event.y); break;
    case EventKind::Gadget: OnGadget(event); break;
    default: break;
  }
  return 1;
}
