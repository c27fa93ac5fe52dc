/*
 * Turns the map window's events into changes of ed.mapEditor and of the map it holds.
 * HandleMapEvent passes mouse, panel and key events to their handlers and looks menu events up in
 * the kMenus tables. On the canvas, Press chooses a MapDrag state, DragTo carries it on while a
 * button is held and Release finishes it. Edits of cells and rows pass what the editing function
 * returns to ed.changes.Map, whereas selection, clipboard, floating block and view are set
 * directly. Code here that moves the view ends with ClampMapView, so it may overshoot first.
 */
#include "app/map/MapEditor.h"

#include <algorithm>
#include <cstdio>

#include "app/core/UsageCounts.h"
#include "app/core/Keys.h"
#include "app/map/MapCommands.h"
#include "app/map/MapList.h"
#include "app/map/MapPalette.h"
#include "app/map/MapPick.h"
#include "app/map/MapRowMargin.h"
#include "app/map/MapRowTools.h"
#include "app/map/MapTyping.h"
#include "app/dialogs/PalettePicker.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"

namespace {

using K = ShortcutModifier;

// Declared ahead because the menu tables below refer to them.
void ZoomBy(Editor& ed, int delta);
void Cut(Editor& ed);
void Copy(Editor& ed);
void Paste(Editor& ed);
void Fill(Editor& ed);
void SelectAll(Editor& ed);

// It names no action, which is why HandleMapEvent tests an item's action before calling it.
constexpr MenuItem kSeparator{-1, ""};

// "Save map" shows Ctrl+S in its label but carries no key here; MapExtraShortcuts supplies it.
const MenuItem kFile[] = {
    {kNewMapMenuId, "New map...", 0, kNoModifier, NewMap},
    {kOpenMapMenuId, "Open map...", 0, kNoModifier, OpenMap},
    {kSaveMapMenuId, "Save map\tCtrl+S", 0, kNoModifier, SaveMapHere},
    {kSaveMapAsMenuId, "Save map as...", 0, kNoModifier, SaveMapAs},
    kSeparator,
    {kImportViewMapMenuId, "Import view map...", 0, kNoModifier, ImportViewMap},
    {kExportMapMenuId, "Export...", 0, kNoModifier, ExportMap},
    {kResizeMapMenuId, "Resize map...", 0, kNoModifier, ResizeMap},
    {kExportMapPictureMenuId, "Export picture...", 0, kNoModifier, ExportMapPicture},
    {kExportTiledMenuId, "Export Tiled map...", 0, kNoModifier, ExportTiledMap},
    {kExportAtrViewMenuId, "Export view file (.atrview)...", 0, kNoModifier, ExportAtrView},
};
const MenuItem kEdit[] = {
    {kUndoMenuId, "Undo\tCtrl+Z", kKeyZ, K::kCtrl, Undo},
    {kRedoMenuId, "Redo\tCtrl+Y, Ctrl+Shift+Z", kKeyY, K::kCtrl, Redo},
    kSeparator,
    {kCutMenuId, "Cut\tCtrl+X", kKeyX, K::kCtrl, Cut},
    {kCopyMenuId, "Copy\tCtrl+C", kKeyC, K::kCtrl, Copy},
    {kPasteMenuId, "Paste\tCtrl+V", kKeyV, K::kCtrl, Paste},
    {kFillMenuId, "Fill", 0, kNoModifier, Fill},
    {kSelectAllMenuId, "Select all\tCtrl+A", kKeyA, K::kCtrl, SelectAll},
    kSeparator,
    {kTypeTextMenuId, "Type text\tCtrl+T", kKeyT, K::kCtrl, ToggleTyping},
    {kCopyRowSettingsMenuId, "Copy row settings", 0, kNoModifier, CopyRowSettings},
    {kPasteRowSettingsMenuId, "Paste row settings", 0, kNoModifier, PasteRowSettings},
    {kColourRampMenuId, "Colour ramp...", 0, kNoModifier, ColourRampRows},
};
const MenuItem kView[] = {
    {kZoomInMenuId, "Zoom in\tCtrl++", kKeyPlus, K::kCtrl, [](Editor& ed) { ZoomBy(ed, 1); }},
    {kZoomOutMenuId, "Zoom out\tCtrl+-", kKeyMinus, K::kCtrl, [](Editor& ed) { ZoomBy(ed, -1); }},
    {kGridMenuId, "Grid", 0, kNoModifier,
     [](Editor& ed) { ed.mapEditor.grid = !ed.mapEditor.grid; }},
};
const MenuItem kRun[] = {
    {kRunMapMenuId, "Run on Atari\tF9", kKeyF9, kNoModifier, RunOpenMapOnAtari},
    {kSaveMapExecutableMenuId, "Save Atari executable...", 0, kNoModifier, SaveOpenMapExecutable},
};
const MenuGroup kMenus[] = {{"File", kFile}, {"Edit", kEdit}, {"View", kView}, {"Atari", kRun},
                            {"Maps", MapListMenu()}};

MapEditorState& State(Editor& ed) { return ed.mapEditor; }

void ZoomBy(Editor& ed, int delta) {
  MapEditorState& m = State(ed);
  const int zoom = std::clamp(m.zoom + delta, kMapZoomMin, kMapZoomMax);
  // At either end of the range the clamp gives the old zoom back and nothing else needs doing.
  if (zoom == m.zoom) return;
  m.zoom = zoom;
  // A new zoom changes how many cells the view shows, and with it how far the view may be
  // scrolled.
  ClampMapView(m);
}

void Copy(Editor& ed) {
  MapEditorState& m = State(ed);
  // The selection is cut to the map before use. When nothing is left, the clipboard keeps what it
  // held.
  const CellRect area = Intersect(m.selection, WholeMap(m.map));
  if (area.Empty()) return;
  m.clipboard = CopyBlock(m.map, area);
}

void Fill(Editor& ed) {
  MapEditorState& m = State(ed);
  const CellRect area = Intersect(m.selection, WholeMap(m.map));
  if (area.Empty()) return;
  ed.changes.Map(FillRect(m.map, area, StampCode(ed)));
}

void Cut(Editor& ed) {
  MapEditorState& m = State(ed);
  const CellRect area = Intersect(m.selection, WholeMap(m.map));
  if (area.Empty()) return;
  // Copied before the cells are filled with 0, or the clipboard would receive the emptied area.
  Copy(ed);
  ed.changes.Map(FillRect(m.map, area, 0));
}

// The block follows the mouse from the view's top left until a click places it.
void Paste(Editor& ed) {
  MapEditorState& m = State(ed);
  if (m.clipboard.Empty()) return;
  m.floating = true;
  // The block starts at the selection's corner if there is one, else at the view's top left. This
  // place lasts only until the mouse next moves over another cell, when OnMouse sets it anew.
  m.floatingColumn = m.selection.Empty() ? m.firstColumn : m.selection.column;
  m.floatingRow = m.selection.Empty() ? m.firstRow : m.selection.row;
}

void SelectAll(Editor& ed) {
  State(ed).selection = WholeMap(State(ed).map);
}

void Place(Editor& ed) {
  MapEditorState& m = State(ed);
  ed.changes.Map(PasteBlock(m.map, m.clipboard, m.floatingColumn, m.floatingRow));
  // The placed block becomes the selection, cut to the map: a block 6 wide placed at column 36 of
  // a map 40 wide selects columns 36 to 39. It can then be dragged on at once.
  m.selection = Intersect({m.floatingColumn, m.floatingRow, m.clipboard.width, m.clipboard.height},
                          WholeMap(m.map));
  m.floating = false;
}

// Stamps along the line from the last cell of the drag to (column, row).
void StampTo(Editor& ed, int column, int row) {
  MapEditorState& m = State(ed);
  // Press starts stamping only for exactly the left or the right button, so anything but left
  // means right here, which writes code 0.
  const bool left = m.dragButtons == kLeftButton;
  if (left && m.stampSet) {
    // A set tile is stamped at the mouse's cell only, not along the line from the last one.
    ed.changes.Map(StampSetTile(m.map, ed.doc.SetTable[ed.session.CurrentSet], column, row, m.inverse));
  } else {
    // Mouse events can lie several cells apart, so the whole line from the last cell is drawn and
    // a fast stroke has no gaps.
    ed.changes.Map(StrokeCells(m.map, m.lastColumn, m.lastRow, column, row, left ? StampCode(ed) : uint8_t(0)));
  }
  m.lastColumn = column;
  m.lastRow = row;
}

void FloodAt(Editor& ed, int column, int row, uint8_t code) {
  MapEditorState& m = State(ed);
  // A cell that already has the code ends the flood here, so no change is recorded for it.
  if (!m.map.Holds(column, row) || m.map.At(column, row) == code) return;
  ed.changes.Map(FloodFill(m.map, column, row, code));
}

// A press decides what the drag does: the middle button or Alt picks, Ctrl
// floods, Shift selects, a press inside the selection moves it if the mouse
// leaves the cell (else it stamps there at the release), any other stamps,
// or while typing puts the text cursor there; with a pasted block following
// the mouse, the left button places it and the right drops it.
void Press(Editor& ed, const Event& e, int column, int row) {
  MapEditorState& m = State(ed);
  m.dragButtons = e.buttons;
  // The anchor stays at the pressed cell for the whole drag, while the last cell follows the
  // mouse; Release takes a move's distance from the two.
  m.anchorColumn = m.lastColumn = column;
  m.anchorRow = m.lastRow = row;
  // Set before any return below: with MapDrag::None, OnMouse would take the next event of the held
  // button for a new press.
  m.drag = MapDrag::Place;  // a press that does nothing more until released
  if (m.floating) {
    if (e.buttons == kLeftButton) Place(ed);
    m.floating = false;
    return;
  }
  // Outside the map the state stays Place, which DragTo ignores, so dragging in from the grey area
  // draws nothing.
  if (!m.map.Holds(column, row)) return;
  const bool left = e.buttons == kLeftButton;
  // Picking comes before the other modifiers, so Alt wins when it is held together with Ctrl or
  // Shift.
  if (e.buttons == kMiddleButton || (left && (e.modifiers & K::kAlt))) return PickMapCell(ed, column, row);
  if (e.buttons != kLeftButton && e.buttons != kRightButton) return;
  if (left && !(e.modifiers & K::kShift)) PlaceTextCursor(m, column, row);
  // Ctrl is tested before Shift, so both together flood. The right button floods with 0, just as
  // it stamps 0.
  if (e.modifiers & K::kCtrl) return FloodAt(ed, column, row, left ? StampCode(ed) : uint8_t(0));
  if (left && (e.modifiers & K::kShift)) {
    m.drag = MapDrag::Select;
    m.selection = RectBetween(column, row, column, row);
    return;
  }
  // Keeps the state at Place, so that a click meant for the text cursor leaves no stamp.
  if (left && m.typing) return;
  if (left && m.selection.Holds(column, row)) {
    m.drag = MapDrag::Undecided;
    return;
  }
  m.drag = MapDrag::Stamp;
  m.currentRow = row;
  if (!m.selection.Empty()) m.selection = {};
  StampTo(ed, column, row);
}

void DragTo(Editor& ed, int column, int row) {
  MapEditorState& m = State(ed);
  switch (m.drag) {
    case MapDrag::Stamp:
      // Only what the user sees changes: the map's cells, not the grey beyond.
      column = std::clamp(column, 0, m.map.width - 1);
      row = std::clamp(row, 0, m.map.height - 1);
      // Moves within one cell stamp nothing, so a cell is not stamped again at each small movement
      // of the mouse.
      if (column != m.lastColumn || row != m.lastRow) StampTo(ed, column, row);
      break;
    case MapDrag::Select:
      // Measured from the anchor each time, not from the last cell, so the rectangle shrinks again
      // when the mouse comes back.
      m.selection = Intersect(RectBetween(m.anchorColumn, m.anchorRow, column, row), WholeMap(m.map));
      break;
    case MapDrag::Undecided:
      // Once the state is Move it does not return to Undecided: coming back to the pressed cell
      // gives a distance of 0, and Release then changes nothing instead of stamping.
      if (column == m.anchorColumn && row == m.anchorRow) break;
      m.drag = MapDrag::Move;
      [[fallthrough]];
    case MapDrag::Move:
      // Only the target cell is noted during the drag; the map itself is changed once, by Release.
      if (column == m.lastColumn && row == m.lastRow) break;
      m.lastColumn = column;
      m.lastRow = row;
      break;
    default: break;
  }
}

void Release(Editor& ed) {
  MapEditorState& m = State(ed);
  if (m.drag == MapDrag::Undecided) {
    // A click inside the selection: a stamp like any other.
    m.drag = MapDrag::Stamp;
    // The press returned before setting the current row and clearing the selection, so both are
    // made up for here. The anchor is stamped, and dragButtons still holds the left button from
    // the press.
    m.currentRow = m.anchorRow;
    m.selection = {};
    StampTo(ed, m.anchorColumn, m.anchorRow);
  }
  if (m.drag == MapDrag::Move) {
    // The distance applies to the whole block: pressed at column 5 and left at column 8, dc is 3
    // and a selection of columns 4 to 6 goes to 7 to 9.
    const int dc = m.lastColumn - m.anchorColumn, dr = m.lastRow - m.anchorRow;
    if (dc != 0 || dr != 0) {
      const CellRect from = Intersect(m.selection, WholeMap(m.map));
      ed.changes.Map(MoveBlock(m.map, from, from.column + dc, from.row + dr));
      // The selection follows the block, less any part that was moved off the map.
      m.selection = Intersect({from.column + dc, from.row + dr, from.columns, from.rows},
                              WholeMap(m.map));
    }
  }
  m.drag = MapDrag::None;
}

void OnMouse(Editor& ed, const Event& e) {
  MapEditorState& m = State(ed);
  const MapPaintOptions o = MapPaintOptionsOf(m);
  // The cell may lie outside the map; MapCellText, Press and DragTo each deal with that
  // themselves.
  const int column = MapColumnAt(e.x, o), row = MapRowAt(e.y, o);
  switch (e.type) {
    case CanvasEventType::Wheel:
      // With Ctrl the zoom goes one step an event, however large the delta is.
      if (e.modifiers & K::kCtrl) return ZoomBy(ed, e.delta > 0 ? 1 : -1);
      // Three cells for each unit of delta, towards the start when it is positive: from first row
      // 10, a delta of 1 gives 7. Values below 0 are corrected by the clamp.
      if (e.modifiers & K::kShift) m.firstColumn -= 3 * e.delta;
      else m.firstRow -= 3 * e.delta;
      ClampMapView(m);
      return;
    case CanvasEventType::Exit: ed.ui.SetMapStatus(""); return;
    default: break;
  }
  std::string text = MapCellText(m.map, column, row);
  // Counted while the mouse only hovers: a drag that draws changes the counts at every move.
  if (!text.empty() && e.type == CanvasEventType::Move && e.buttons == 0) {
    const int font = m.map.rows[std::size_t(row)].font;
    text += "; " + UseCountText(ed, font, m.map.At(column, row) & 0x7F) + " in font " + std::to_string(font);
  }
  ed.ui.SetMapStatus(text);
  if (m.floating && (column != m.floatingColumn || row != m.floatingRow)) {
    m.floatingColumn = column;
    m.floatingRow = row;
  }
  // A release is known by no button being held, not by the type of the event, so a button let go
  // unnoticed is still caught by the next event here. Release works from the last cell noted, not
  // from this event's.
  if (e.buttons == 0) {
    if (m.drag != MapDrag::None) Release(ed);
    return;
  }
  // Another button joining the held one ends nothing: the drag goes on as it began.
  if (m.drag == MapDrag::None) Press(ed, e, column, row);
  else DragTo(ed, column, row);
}

// The row panel's choices for its rows.
void SetPanelRows(Editor& ed, const RowSettings& settings) {
  MapEditorState& m = State(ed);
  const CellRect rows = PanelRows(m);
  // SetRows takes its last row inclusively: 3 rows from row 4 are rows 4 to 6.
  ed.changes.Map(SetRows(m.map, rows.row, rows.row + rows.rows - 1, settings));
}

// A register of the panel's rows through the palette picker; picking makes
// them use their own colours.
void PickRegister(Editor& ed, int reg) {
  MapEditorState& m = State(ed);
  const CellRect rows = PanelRows(m);
  // The panel may stand for several rows; the picker opens with the register of the first.
  const MapRow first = m.map.rows[rows.row];
  // State and rows are looked up afresh at each pick rather than captured, so the callback works
  // on the rows the panel has at that moment.
  PalettePicker picker(ed, first.registers[reg], [&ed, reg](int number) {
    MapEditorState& m = State(ed);
    const CellRect rows = PanelRows(m);
    // Row by row, because each row keeps its own other registers. One SetRows over the range would
    // give every row the same five.
    for (int r = rows.row; r < rows.row + rows.rows; ++r) {
      RowSettings settings;
      settings.ownColors = true;
      settings.registers = m.map.rows[r].registers;
      (*settings.registers)[reg] = uint8_t(number);
      ed.changes.Map(SetRows(m.map, r, r, settings));
    }
  });
  ed.ui.RunPalettePicker(picker);
}

void OnGadget(Editor& ed, const Event& e) {
  MapEditorState& m = State(ed);
  // Starts with no choice made; the font and mode cases fill in a single member before passing it
  // to the panel's rows.
  RowSettings settings;
  switch (e.gadget) {
    case Gadget::MapCanvas: OnMouse(ed, e); break;
    case Gadget::MapRowMargin: OnMarginMouse(ed, e); break;
    case Gadget::MapCharPalette: OnPaletteMouse(ed, e); break;
    case Gadget::MapHScroll:
    case Gadget::MapVScroll:
      (e.gadget == Gadget::MapHScroll ? m.firstColumn : m.firstRow) = e.delta;
      // The scroll bar's value is taken as it comes and brought into range afterwards.
      ClampMapView(m);
      break;
    case Gadget::MapRowFont:
      if (IsFontNumber(e.delta)) settings.font = uint8_t(e.delta);
      SetPanelRows(ed, settings);
      break;
    case Gadget::MapRowMode:
      settings.mode = e.delta ? RowMode::Multicolor : RowMode::HiRes;
      SetPanelRows(ed, settings);
      break;
    case Gadget::MapRowOwnColors: SetOwnColours(ed, e.delta != 0); break;
    case Gadget::MapColbk:
    case Gadget::MapColpf0:
    case Gadget::MapColpf1:
    case Gadget::MapColpf2:
    case Gadget::MapColpf3:
      // The register is the gadget's distance from MapColbk, so MapColpf1 gives 2. The five
      // gadgets must stay consecutive and in the order of kMapRegisterNames.
      PickRegister(ed, int(e.gadget) - int(Gadget::MapColbk));
      break;
    case Gadget::MapStampSetCheck: m.stampSet = e.delta != 0; break;
    case Gadget::MapInverseCheck: m.inverse = e.delta != 0; break;
    case Gadget::MapList: SwitchToMap(ed, e.delta); break;
    default: break;
  }
}

void OnKey(Editor& ed, const Event& e) {
  MapEditorState& m = State(ed);
  // Typing has first claim on a key; a key it takes neither scrolls the view nor clears the
  // selection.
  if (TypeKey(ed, e)) return;
  switch (e.key) {
    case kKeyEscape:
      // Drops a pasted block that is still following the mouse as well as the selection; the
      // clipboard stays, so the block can be pasted again.
      m.floating = false;
      m.selection = {};
      break;
    case kKeyLeft: --m.firstColumn; break;
    case kKeyRight: ++m.firstColumn; break;
    case kKeyUp: --m.firstRow; break;
    case kKeyDown: ++m.firstRow; break;
    default: return;
  }
  ClampMapView(m);
}

}  // namespace

std::span<const MenuGroup> MapMenus() { return kMenus; }

std::span<const Shortcut> MapExtraShortcuts() {
  // A menu item holds a single key, so the second combination in Redo's label is listed here.
  static const Shortcut extra[] = {
      {kKeyZ, K::kCtrl | K::kShift, kRedoMenuId},
      {kKeyS, K::kCtrl, kSaveMapMenuId},
  };
  return extra;
}

uint8_t StampCode(const Editor& ed) {
  const int ch = ed.session.CurrentChar >= 0 ? ed.session.CurrentChar : ed.session.PickedChar;
  // The character is kept to 7 bits before bit 7 is set for inverse: 0x21 gives 0xA1 inverse and
  // 0x21 otherwise. A negative CurrentChar falls back to PickedChar.
  return uint8_t((ch & 0x7F) | (ed.mapEditor.inverse ? 0x80 : 0));
}

std::string MapCellText(const AtariMap& map, int column, int row) {
  // Must come before the row is looked up, as rows is indexed without a check of its own.
  if (!map.Holds(column, row)) return "";
  char text[96];
  const unsigned code = map.At(column, row);
  const MapRow& r = map.rows[std::size_t(row)];
  std::snprintf(text, sizeof text, "Column %d, row %d: code %u ($%02X), font %d, %s", column, row, code, code,
                int(r.font), r.mode == RowMode::HiRes ? "hi-res" : "multicolour");
  return text;
}

void OpenMapEditor(Editor& ed) {
  if (ed.mapEditor.open) return;
  ed.mapEditor.open = true;
  // What was remembered as painted belongs to an earlier window. It is forgotten before the window
  // opens, so that the new one is not taken for already drawn.
  ed.mapEditor.paintedValid = ed.mapEditor.shownValid = false;
  ed.mapEditor.marginPainted.reset();
  ed.mapMarginLooks.clear();
  ed.mapEditor.palettePainted.reset();
  ed.ui.OpenMapWindow();
}

int HandleMapEvent(Editor& ed, const Event& event) {
  int goOn = 1;
  switch (event.kind) {
    case EventKind::CloseRequest:
      ed.mapEditor.open = false;
      // A drag or a floating block must not outlive the window, or it would go on when the window
      // is opened again. Selection and clipboard are kept.
      ed.mapEditor.drag = MapDrag::None;
      ed.mapEditor.floating = false;
      goOn = 0;
      break;
    case EventKind::Resize:
      // For a resize, x and y carry the view's new width and height, and the clamp then fits the
      // view's first cell to them.
      ed.mapEditor.viewWidth = event.x;
      ed.mapEditor.viewHeight = event.y;
      ClampMapView(ed.mapEditor);
      break;
    case EventKind::Gadget: OnGadget(ed, event); break;
    case EventKind::KeyDown: OnKey(ed, event); break;
    case EventKind::Menu:
      // An id without an item in the tables, or an item without an action, is ignored.
      if (const MenuItem* item = FindMenuItem(kMenus, event.menuId); item && item->action)
        item->action(ed);
      break;
    default: break;
  }
  return goOn;
}
