#pragma once
// The map editor window's handler: every event of the window as plain values,
// its menus as a table, and what the window shows worked out from the state.
#include <span>
#include <string>

#include "app/Editor.h"
#include "app/Events.h"
#include "app/MainLayout.h"

constexpr const char* kMapWindowTitle = "Map editor";

enum MapMenuId : int {
  kNewMapMenuId = 200, kOpenMapMenuId, kSaveMapMenuId, kSaveMapAsMenuId, kImportViewMapMenuId,
  kResizeMapMenuId, kExportMapMenuId,
  kCutMenuId = 210, kCopyMenuId, kPasteMenuId, kFillMenuId, kSelectAllMenuId,
  kZoomInMenuId = 220, kZoomOutMenuId, kGridMenuId,
  kRunMapMenuId = 230, kSaveMapExecutableMenuId,
};

std::span<const MenuGroup> MapMenus();
// The menu id a key with exactly these modifiers fires in the map window, or -1.
int MapShortcutMenuId(int key, unsigned modifiers);

// "MAP EDITOR" and Atari > Map editor...: opens the window, or does nothing
// while it is open.
void OpenMapEditor(Editor& ed);
// Returns 0 when the map window is to close, else 1.
int HandleMapEvent(Editor& ed, const Event& event);

// How the window paints the map at its present view.
MapPaintOptions MapPaintOptionsOf(const MapEditorState& m);
// Whole or partly visible cells across and down the view.
int VisibleColumns(const MapEditorState& m);
int VisibleRows(const MapEditorState& m);
// The most the view can scroll: the last cells show at the right and bottom.
int LastFirstColumn(const MapEditorState& m);
int LastFirstRow(const MapEditorState& m);
// The rows the row panel shows and sets: the selection's, or the row last
// drawn on.
CellRect PanelRows(const MapEditorState& m);

// What the left button stamps: the current character, with bit 7 when inverse.
uint8_t StampCode(const Editor& ed);
// The status bar's text for the cell under the mouse; "" off the map.
std::string MapCellText(const AtariMap& map, int column, int row);

// The five register names of the row panel, in the map file's order.
constexpr const char* kMapRegisterNames[kMapRegisterCount] = {"COLBK", "COLPF0", "COLPF1",
                                                              "COLPF2", "COLPF3"};
