// The menu bar: every item's id, text, shortcut and action in one table.
#include <iterator>
#include <vector>

#include "app/core/FileCommands.h"
#include "app/main/About.h"
#include "app/main/AtariCommands.h"
#include "app/main/BudgetCommands.h"
#include "app/dialogs/MapExportDialog.h"
#include "app/main/Commands.h"
#include "app/core/Keys.h"
#include "app/map/MapEditor.h"
#include "app/main/MainLayout.h"
#include "app/main/PaletteMenu.h"
#include "app/main/PictureCommands.h"
#include "app/main/ReduceDialog.h"
#include "app/history/Undo.h"
#include "app/main/Zoom.h"
#include "app/usage/UsageWindow.h"

namespace {

using K = ShortcutModifier;

// Zero is already a real id, that of Open, so a separator needs a value outside the numbers given
// to items.
constexpr MenuItem kSeparator{-1, ""};

// Exit (id 4) answers the event loop and is handled apart.
const MenuItem kProject[] = {
    {0, "Open...\tCtrl+O", 0, kNoModifier, OpenProject},
    {kSaveProjectMenuId, "Save\tF5, Ctrl+S", kKeyF5, kNoModifier, SaveProjectHere},
    {2, "Save As...\tCtrl+Shift+S", 0, kNoModifier, SaveProjectAs},
    kSeparator,
    {3, "About", 0, kNoModifier, ShowAbout},
    {kExitMenuId, "Exit\tCtrl+Q"},
    {kImportMenuId, "Import...", 0, kNoModifier, ImportFile},
    {kExportFontPairMenuId, "Export fonts 1+2 (.fn2)...", 0, kNoModifier, ExportFontPair},
};
// Key 0 with kNoModifier means the row has no shortcut of its own. The actions are the same
// functions the window's font buttons call, so a change to one reaches both.
const MenuItem kFont[] = {
    {5, "Load Font", 0, kNoModifier, LoadFont},
    {6, "Save Font", 0, kNoModifier, SaveFont},
    {7, "Save range Font", 0, kNoModifier, SaveRange},
    kSeparator,
    {8, "Default Atari Font", 0, kNoModifier, ConfirmDefaultFont},
    kSeparator,
    {9, "Next", 0, kNoModifier, FontStep<1>},
    {10, "Previous", 0, kNoModifier, FontStep<-1>},
    kSeparator,
    {36, "Import picture as font...", 0, kNoModifier, ImportPictureAsFont},
};
// The part of a text after the tab is only a caption; the key that works is set by the next two
// values, so change both together. Redo names two keys: Ctrl+Y comes from its row, Ctrl+Shift+Z
// from kDesktopShortcuts. V Mirror and Paste share the V key and differ only in the modifier.
const MenuItem kChar[] = {
    {kUndoMenuId, "Undo\tCtrl+Z", kKeyZ, K::kCtrl, Undo},
    {kRedoMenuId, "Redo\tCtrl+Y, Ctrl+Shift+Z", kKeyY, K::kCtrl, Redo},
    kSeparator,
    {13, "Rotate\tR", kKeyR, kNoModifier, CharCommand<CharOp::Rotate>},
    {14, "H Mirror\tH", kKeyH, kNoModifier, CharCommand<CharOp::HMirror>},
    {15, "V Mirror\tV", kKeyV, kNoModifier, CharCommand<CharOp::VMirror>},
    {16, "Shift left\tShift+Left", kKeyLeft, K::kShift, CharCommand<CharOp::ShiftLeft>},
    {17, "Shift Right\tShift+Right", kKeyRight, K::kShift, CharCommand<CharOp::ShiftRight>},
    {18, "Shift Up\tShift+Up", kKeyUp, K::kShift, CharCommand<CharOp::ShiftUp>},
    {19, "Shift Down\tShift+Down", kKeyDown, K::kShift, CharCommand<CharOp::ShiftDown>},
    {20, "Inverse\tI", kKeyI, kNoModifier, CharCommand<CharOp::Inverse>},
    {21, "Clear\tDelete", kKeyDelete, kNoModifier, CharCommand<CharOp::Clear>},
    {22, "Copy\tCtrl+C", kKeyC, K::kCtrl, CopyChar},
    {23, "Paste\tCtrl+V", kKeyV, K::kCtrl, PasteChar},
};
// Copy, Paste and Clear have no keys here because the Char menu's items of the same names already
// hold Ctrl+C, Ctrl+V and Delete.
const MenuItem kSet[] = {
    {24, "Next\tPageDown", kKeyPageDown, kNoModifier, SetStep<1>},
    {25, "Previous\tPageUp", kKeyPageUp, kNoModifier, SetStep<-1>},
    kSeparator,
    {26, "Load Set", 0, kNoModifier, LoadOneSet},
    {27, "Save Set", 0, kNoModifier, SaveOneSet},
    {28, "Load all Set", 0, kNoModifier, LoadAllSets},
    {29, "Save all Set", 0, kNoModifier, SaveAllSets},
    kSeparator,
    {30, "Copy", 0, kNoModifier, CopySet},
    {31, "Paste", 0, kNoModifier, PasteSet},
    {32, "Clear", 0, kNoModifier, ClearSet},
};
// Items are looked up by id alone, so an id must be unique across all the menus, not just within
// one. Id 36 is skipped here because the Font menu uses it.
const MenuItem kAtari[] = {
    {kRunOnAtariMenuId, "Run on Atari\tF9", kKeyF9, kNoModifier, RunOnAtari},
    {34, "Save Atari executable...", 0, kNoModifier, SaveAtariExecutable},
    {35, "Export view map...", 0, kNoModifier, ExportViewMap},
    {37, "Import picture as screen...", 0, kNoModifier, ImportPictureAsScreen},
    {38, "Map editor...", 0, kNoModifier, OpenMapEditor},
};
// In the zoom captions the last sign is the key itself, so "Ctrl++" is Ctrl with plus. kKey0 is
// the digit key, not the plain 0 that means no shortcut.
const MenuItem kView[] = {
    {kWindowZoomInMenuId, "Zoom in\tCtrl++", kKeyPlus, K::kCtrl, ZoomIn},
    {kWindowZoomOutMenuId, "Zoom out\tCtrl+-", kKeyMinus, K::kCtrl, ZoomOut},
    {kActualSizeMenuId, "Actual size\tCtrl+0", kKey0, K::kCtrl, ActualSize},
    {kShadeUnusedMenuId, "Shade unused characters", 0, kNoModifier, ShadeUnusedCharacters},
};
// The character budget of the current font, across every map.
const MenuItem kCharacters[] = {
    {kMergeDuplicatesMenuId, "Merge duplicates", 0, kNoModifier, MergeDuplicatesOfCurrentFont},
    {kCompactFontMenuId, "Compact font", 0, kNoModifier, CompactCurrentFont},
    {kUsageMenuId, "Usage...", 0, kNoModifier, OpenUsageWindow},
    {kReduceMenuId, "Reduce to N characters...", 0, kNoModifier, ReduceCurrentFont},
    {kCompactKeepingMenuId, "Compact font keeping codes...", 0, kNoModifier, CompactCurrentFontKeeping},
};
// The desktop's usual keys, besides the items' own: the menu texts name them
// after the item's key, and they follow the items' shortcuts in the list.
const Shortcut kDesktopShortcuts[] = {
    {kKeyO, K::kCtrl, 0},
    {kKeyS, K::kCtrl, 1},
    {kKeyS, K::kCtrl | K::kShift, 2},
    {kKeyQ, K::kCtrl, kExitMenuId},
    {kKeyZ, K::kCtrl | K::kShift, kRedoMenuId},
};

// The order here is the order of the groups. PaletteMenu only hands over the address and length of
// its table, so calling it during static initialisation does not depend on that table being filled
// in yet.
const MenuGroup kMenus[] = {{"Project", kProject}, {"Font", kFont},   {"Char", kChar},
                           {"Set", kSet},         {"Atari", kAtari}, {"View", kView},
                           {"Characters", kCharacters}, {"Palette", PaletteMenu()}};

}  // namespace

std::span<const MenuGroup> MainMenus() { return kMenus; }

// Passes the groups to the two-argument overload, which does the search. As kMenus includes the
// Palette group, its items are found here too.
const MenuItem* FindMenuItem(int id) { return FindMenuItem(kMenus, id); }

std::span<const Shortcut> MainShortcuts() {
  // Built on the first call and kept, because the returned span points into the vector and would
  // dangle if it were an ordinary local. Waiting for that call also means the tables of other
  // source files are initialised by the time they are read.
  static const std::vector<Shortcut> shortcuts = ShortcutsOf(kMenus, kDesktopShortcuts);
  return shortcuts;
}
