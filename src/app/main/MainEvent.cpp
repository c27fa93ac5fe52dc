/*
 * Turns the main window's events into calls on the editor and gives the event loop its answer. A
 * close request and the Exit item both go to ConfirmExit, and only a confirmed exit gives 0.
 * Gadget events are offered to HandleCanvasEvent first and, when it declines, are looked up in a
 * table that pairs gadgets with actions. Menu ids are resolved through FindMenuItem, so a button
 * and a menu item can end in the same function, such as LoadFont or Undo. StartUp restores the
 * remembered state before its full repaint.
 */
#include "app/main/MainEvent.h"

#include "app/main/Animation.h"
#include "app/main/Commands.h"
#include "app/core/FileCommands.h"
#include "app/dialogs/ImageExportDialog.h"
#include "app/main/MainLayout.h"
#include "app/main/PaletteMenu.h"
#include "app/map/MapEditor.h"
#include "app/dialogs/PalettePicker.h"
#include "app/settings/Remembered.h"
#include "app/core/Repaint.h"
#include "app/dialogs/TextExportDialog.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
#include "app/core/Ui.h"
#include "app/view/ViewEditor.h"

namespace {

using Action = void (*)(Editor&);

// The table holds bare function pointers with no room for an argument, so the colour is a template
// argument and each colour gets its own function.
template <int Color>
void PickColor(Editor& ed) { OpenPalettePicker(ed, Color); }

template <DisplayMode Mode>
void ShowDisplayMode(Editor& ed) {
  ed.session.Display = Mode;
  ed.changes.Whole(Canvas::SetCanvas);
  ed.changes.Whole(Canvas::CharCanvas);
}

struct GadgetAction {
  Gadget gadget;
  Action action;
};

// The first row that matches a gadget wins, so each gadget needs one row at most. Lambdas here
// must capture nothing, or they would not convert to Action. A gadget without a row, such as
// AnimFrom, is ignored.
const GadgetAction kGadgetActions[] = {
    {Gadget::NormalOption, ShowDisplayMode<DisplayMode::Normal>},
    {Gadget::MaskOption, ShowDisplayMode<DisplayMode::Mask>},
    {Gadget::SetClear, ClearSet},
    {Gadget::SetCopy, CopySet},
    {Gadget::SetPaste, PasteSet},
    {Gadget::ViewEditorButton, [](Editor& ed) { if (!ed.session.ViewEditorOpen) OpenViewEditor(ed); }},
    {Gadget::MapEditorButton, OpenMapEditor},
    {Gadget::ExportImageButton, [](Editor& ed) { ExportImageDialog(ed, 100, 100, 570, 360); }},
    {Gadget::SaveSetButton, SaveOneSet},
    {Gadget::SaveAllSetsButton, SaveAllSets},
    {Gadget::LoadSetButton, LoadOneSet},
    {Gadget::LoadAllSetsButton, LoadAllSets},
    {Gadget::ExportTextButton, [](Editor& ed) { ExportTextDialog(ed, 200, 10, 420, 580); }},
    {Gadget::SaveColorsButton, [](Editor& ed) { SaveFile(ed, FileKind::Colors); }},
    {Gadget::LoadColorsButton, [](Editor& ed) { LoadFile(ed, FileKind::Colors); }},
    {Gadget::CopyCharButton, CopyChar},
    {Gadget::PasteCharButton, PasteChar},
    {Gadget::ClearCharButton, CharCommand<CharOp::Clear>},
    {Gadget::InverseButton, CharCommand<CharOp::Inverse>},
    {Gadget::HMirrorButton, CharCommand<CharOp::HMirror>},
    {Gadget::VMirrorButton, CharCommand<CharOp::VMirror>},
    {Gadget::RotateButton, CharCommand<CharOp::Rotate>},
    {Gadget::ShiftRightButton, CharCommand<CharOp::ShiftRight>},
    {Gadget::ShiftLeftButton, CharCommand<CharOp::ShiftLeft>},
    {Gadget::ShiftUpButton, CharCommand<CharOp::ShiftUp>},
    {Gadget::ShiftDownButton, CharCommand<CharOp::ShiftDown>},
    {Gadget::LumPick, PickColor<kLum>},
    {Gadget::BakPick, PickColor<kBak>},
    {Gadget::Pf0Pick, PickColor<kPf0>},
    {Gadget::Pf1Pick, PickColor<kPf1>},
    {Gadget::Pf2Pick, PickColor<kPf2>},
    {Gadget::Pf3Pick, PickColor<kPf3>},
    {Gadget::FontNext, FontStep<1>},
    {Gadget::FontPrev, FontStep<-1>},
    {Gadget::SetNext, SetStep<1>},
    {Gadget::SetPrev, SetStep<-1>},
    {Gadget::GridCheck,
     [](Editor& ed) {
       // The state is read back from the box, not flipped here, so the session cannot drift from
       // what the window shows.
       ed.session.EditorGrid = ed.ui.IsChecked(Gadget::GridCheck);
       ed.changes.Whole(Canvas::SetCanvas);
       RememberBoxes(ed);
     }},
    {Gadget::DrawOnSetCheck,
     [](Editor& ed) {
       ed.session.DrawOnSet = ed.ui.IsChecked(Gadget::DrawOnSetCheck);
       RememberBoxes(ed);
     }},
    {Gadget::LoadFontButton, LoadFont},
    {Gadget::SaveFontButton, SaveFont},
    {Gadget::SaveRangeButton, SaveRange},
    {Gadget::DefaultFontButton, ConfirmDefaultFont},
    {Gadget::GfxButton, SwitchGfxMode},
    {Gadget::AnimStart, StartStopAnimation},
    {Gadget::UndoButton, Undo},
    {Gadget::RedoButton, Redo},
};

int MenuEvent(Editor& ed, int id) {
  if (id == kExitMenuId) return ConfirmExit(ed) ? 0 : 1;
  // The range is half open and the index starts at zero: the first recent id opens project 0, and
  // kRecentProjectMenuId + kRecentProjectCount already falls through to the table lookup.
  if (id >= kRecentProjectMenuId && id < kRecentProjectMenuId + kRecentProjectCount) {
    OpenRecentProject(ed, id - kRecentProjectMenuId);
    return 1;
  }
  // An unknown id gives a null item, and an item may be listed without an action; both are passed
  // over and the window stays open.
  if (const MenuItem* item = FindMenuItem(id); item && item->action) item->action(ed);
  return 1;
}

void GadgetEvent(Editor& ed, const Event& event) {
  if (HandleCanvasEvent(ed, event)) return;
  for (const GadgetAction& entry : kGadgetActions)
    if (entry.gadget == event.gadget) {
      entry.action(ed);
      return;
    }
}

}  // namespace

namespace {

int OnEvent(Editor& ed, const Event& event) {
  switch (event.kind) {
    case EventKind::CloseRequest: return ConfirmExit(ed) ? 0 : 1;
    case EventKind::Menu: return MenuEvent(ed, event.menuId);
    case EventKind::Gadget: GadgetEvent(ed, event); break;
    case EventKind::KeyDown: HandleKeyDown(ed, event.key); break;
    case EventKind::KeyUp: HandleKeyUp(ed); break;
    default: break;
  }
  return 1;
}

}  // namespace

int HandleMainEvent(Editor& ed, const Event& event) { return OnEvent(ed, event); }

void StartUp(Editor& ed) {
  RestoreBoxes(ed);
  // This can mark everything as changed, so it belongs before the full repaint.
  RestorePalette(ed);
  RepaintAll(ed);
}
