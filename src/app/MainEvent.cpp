/*
 * Routes the main window's events to the actions behind its menus, buttons, keys and canvases.
 * Menu ids index one table directly, while gadgets are offered to the canvas handler first and
 * then looked up in a second table. Both tables hold plain function pointers and share the small
 * command functions, so a menu item and its button run the same code. The result is 0 only after
 * the user confirms leaving, and 1 otherwise.
 */
#include "app/MainEvent.h"

#include <iterator>

#include "app/MainActions.h"
#include "app/State.h"
#include "app/Ui.h"
#include "color/PalettePicker.h"
#include "color/Swatches.h"
#include "export/ImageExport.h"
#include "export/TextExport.h"
#include "files/ColorFile.h"
#include "files/FontFile.h"
#include "files/ProjectFile.h"
#include "files/SetFile.h"
#include "font/CharOps.h"
#include "font/FontBank.h"
#include "font/Sets.h"
#include "render/Canvases.h"
#include "view/ViewEditor.h"

namespace {

using Action = void (*)();

// Must match the position of the Exit entry in kMenuActions, which is empty because an Action
// cannot return the result that ends the program.
constexpr int kExitMenu = 4;
constexpr int kSetScope = 1, kAllSetsScope = 2;

// Commands reached from both a menu and a button.
void LoadFont() { LoadFontFile(); RepaintAll(); }
// Packing comes before the file is saved, so keep this order.
void SaveFont() { PackFont(-1); SaveFontFile(); }
void SaveRange() { SaveFontRange(300, 200, 300, 50); }
void ClearSet() { ApplySetOp(kSetClear); RepaintAll(); }
// Copying asks for no repaint, unlike clearing and pasting.
void CopySet() { ApplySetOp(kSetCopy); }
void PasteSet() { ApplySetOp(kSetPaste); RepaintAll(); }

// Action takes no arguments, so the operation is fixed as a template argument and each use in the
// tables becomes a function of its own. The templates below do the same for steps, scopes and
// colours. No repaint is requested here.
template <int Op> void CharCommand() { ApplyCharOp(Op); }
// StepFont checks the bounds itself, so going back from font 1 changes nothing and these wrappers
// need no test.
template <int Delta> void FontStep() { StepFont(Delta); }
template <int Delta> void SetStep() { StepSet(Delta); }
template <int Scope> void LoadSets() { LoadSetFile(Scope); }
template <int Scope> void SaveSets() { SaveSetFile(Scope); }
template <int Color> void PickColor() { OpenPalettePicker(Color); }

// Indexed by menu id; nullptr: the item does nothing (About, Undo, Redo).
// Exit (id 4) returns a result and is handled apart.
const Action kMenuActions[] = {
    [] { LoadProject(); RepaintAll(); },    // 0 Open...
    [] { SaveProject("zapisz"); },          // 1 Save
    [] { SaveProject("zapiszjako"); },      // 2 Save As...
    nullptr,                                // 3 About
    nullptr,                                // 4 Exit
    LoadFont,                               // 5
    SaveFont,                               // 6
    SaveRange,                              // 7
    ConfirmDefaultFont,                     // 8
    FontStep<1>,                            // 9
    FontStep<-1>,                           // 10
    nullptr,                                // 11 Undo
    nullptr,                                // 12 Redo
    CharCommand<kOpRotate>,                 // 13
    CharCommand<kOpHMirror>,                // 14
    CharCommand<kOpVMirror>,                // 15
    CharCommand<kOpShiftLeft>,              // 16
    CharCommand<kOpShiftRight>,             // 17
    CharCommand<kOpShiftUp>,                // 18
    CharCommand<kOpShiftDown>,              // 19
    CharCommand<kOpInverse>,                // 20
    CharCommand<kOpClear>,                  // 21
    CharCommand<kOpCopy>,                   // 22
    CharCommand<kOpPaste>,                  // 23
    SetStep<1>,                             // 24
    SetStep<-1>,                            // 25
    LoadSets<kSetScope>,                    // 26
    SaveSets<kSetScope>,                    // 27
    LoadSets<kAllSetsScope>,                // 28
    SaveSets<kAllSetsScope>,                // 29
    CopySet,                                // 30
    PasteSet,                               // 31
    ClearSet,                               // 32
};
// Ids run from 0 to 32. The check catches a lost or added entry but not two swapped ones, so a new
// item must go at the position equal to its id.
static_assert(std::size(kMenuActions) == 33);

struct GadgetAction {
  Gadget gadget;
  Action action;
};

// Matched by gadget and not by position, so the order of the entries is free. The first match
// wins, which makes a second entry for the same gadget unreachable.
const GadgetAction kGadgetActions[] = {
    {Gadget::NormalOption, [] { DisplayMode = 1; RepaintAll(); }},
    {Gadget::MaskOption, [] { DisplayMode = 2; RepaintAll(); }},
    {Gadget::SetClear, ClearSet},
    {Gadget::SetCopy, CopySet},
    {Gadget::SetPaste, PasteSet},
    {Gadget::ViewEditorButton, [] { if (ViewEditorOpen != 1) OpenViewEditor(); }},
    {Gadget::ExportImageButton, [] { ExportImageDialog(100, 100, 570, 330); }},
    {Gadget::SaveSetButton, SaveSets<kSetScope>},
    {Gadget::SaveAllSetsButton, SaveSets<kAllSetsScope>},
    {Gadget::LoadSetButton, LoadSets<kSetScope>},
    {Gadget::LoadAllSetsButton, LoadSets<kAllSetsScope>},
    {Gadget::ExportTextButton, [] { ExportTextDialog(200, 10, 420, 580); }},
    {Gadget::SaveColorsButton, SaveColorFile},
    {Gadget::LoadColorsButton, LoadColorFile},
    {Gadget::CopyCharButton, CharCommand<kOpCopy>},
    {Gadget::PasteCharButton, CharCommand<kOpPaste>},
    {Gadget::ClearCharButton, CharCommand<kOpClear>},
    {Gadget::InverseButton, CharCommand<kOpInverse>},
    {Gadget::HMirrorButton, CharCommand<kOpHMirror>},
    {Gadget::VMirrorButton, CharCommand<kOpVMirror>},
    {Gadget::RotateButton, CharCommand<kOpRotate>},
    {Gadget::ShiftRightButton, CharCommand<kOpShiftRight>},
    {Gadget::ShiftLeftButton, CharCommand<kOpShiftLeft>},
    {Gadget::ShiftUpButton, CharCommand<kOpShiftUp>},
    {Gadget::ShiftDownButton, CharCommand<kOpShiftDown>},
    {Gadget::LumPick, PickColor<1>},
    {Gadget::BakPick, PickColor<2>},
    {Gadget::Pf0Pick, PickColor<3>},
    {Gadget::Pf1Pick, PickColor<4>},
    {Gadget::Pf2Pick, PickColor<5>},
    {Gadget::Pf3Pick, PickColor<6>},
    {Gadget::FontNext, FontStep<1>},
    {Gadget::FontPrev, FontStep<-1>},
    {Gadget::SetNext, SetStep<1>},
    {Gadget::SetPrev, SetStep<-1>},
    {Gadget::GridCheck,
     [] {
       // The setting is kept as 1 for on and 2 for off, not as 0 and 1, so it must not be tested
       // as a plain truth value. DrawOnSet follows the same convention.
       EditorGrid = TheUi().IsChecked(Gadget::GridCheck) ? 1 : 2;
       // Only the set canvas is repainted for a grid change, not the whole window.
       PaintSetCanvas();
     }},
    {Gadget::DrawOnSetCheck,
     [] { DrawOnSet = TheUi().IsChecked(Gadget::DrawOnSetCheck) ? 1 : 2; }},
    {Gadget::LoadFontButton, LoadFont},
    {Gadget::SaveFontButton, SaveFont},
    {Gadget::SaveRangeButton, SaveRange},
    {Gadget::DefaultFontButton, ConfirmDefaultFont},
    {Gadget::GfxButton, SwitchGfxMode},
};

int MenuEvent(int id) {
  // Exit is tested before the table, where its empty entry would make it do nothing. Declining the
  // question returns 1 and the window stays open.
  if (id == kExitMenu) return ConfirmExit() ? 0 : 1;
  // Ids outside the table, negative ones included, and empty entries are ignored. The range test
  // must stay ahead of the lookup.
  if (id >= 0 && id < int(std::size(kMenuActions)) && kMenuActions[id]) kMenuActions[id]();
  return 1;
}

void GadgetEvent(const Event& event) {
  // Canvas gadgets need the whole event, such as the mouse position, while the table's actions
  // receive nothing. A true result means the event was consumed, so the table is not searched.
  if (HandleCanvasEvent(event)) return;
  for (const GadgetAction& entry : kGadgetActions)
    if (entry.gadget == event.gadget) {
      entry.action();
      // A gadget found in neither place falls out of the loop without effect.
      return;
    }
}

}  // namespace

int HandleMainEvent(const Event& event) {
  switch (event.kind) {
    // Closing the window asks the same question as the Exit menu item, so neither way leaves
    // without a confirmation.
    case EventKind::CloseRequest: return ConfirmExit() ? 0 : 1;
    case EventKind::Menu: return MenuEvent(event.menuId);
    case EventKind::Gadget: GadgetEvent(event); break;
    case EventKind::KeyDown: HandleKeyDown(event.key); break;
    case EventKind::KeyUp: HandleKeyUp(); break;
    // Other kinds of event are ignored and the window stays open.
    default: break;
  }
  return 1;
}

void StartUp() {
  // The model is set up first, because the swatches and the repaint that follow draw from its
  // state.
  StartUpModel();
  PaintAllSwatches();
  RepaintAll();
}
