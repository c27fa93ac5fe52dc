#pragma once
// The map editor window's handler: every event of the window as plain values,
// its menus as a table, and what the window shows worked out from the state.
#include <span>
#include <string>

#include "app/core/Editor.h"
#include "app/core/Events.h"
#include "app/core/Menus.h"

constexpr const char* kMapWindowTitle = "Map editor";

enum MapMenuId : int {
  kNewMapMenuId = 200, kOpenMapMenuId, kSaveMapMenuId, kSaveMapAsMenuId, kImportViewMapMenuId,
  kResizeMapMenuId, kExportMapMenuId, kExportMapPictureMenuId, kExportTiledMenuId, kExportAtrViewMenuId,
  kCutMenuId = 210, kCopyMenuId, kPasteMenuId, kFillMenuId, kSelectAllMenuId,
  kTypeTextMenuId = 250, kCopyRowSettingsMenuId, kPasteRowSettingsMenuId, kColourRampMenuId,
  kZoomInMenuId = 220, kZoomOutMenuId, kGridMenuId,
  kRunMapMenuId = 230, kSaveMapExecutableMenuId,
};

std::span<const MenuGroup> MapMenus();
// The window's shortcuts besides those its menu items name.
std::span<const Shortcut> MapExtraShortcuts();

// "MAP EDITOR" and Atari > Map editor...: opens the window, or does nothing
// while it is open.
void OpenMapEditor(Editor& ed);
// The map window's handler (events reach it through Dispatch): returns 0
// when the window is to close, else 1.
int HandleMapEvent(Editor& ed, const Event& event);

// What the left button stamps: the current character, with bit 7 when inverse.
uint8_t StampCode(const Editor& ed);
// The status bar's text for the cell under the mouse: its place, its code in
// decimal and hex, its row's font and mode; "" off the map.
std::string MapCellText(const AtariMap& map, int column, int row);

// The five register names of the row panel, in the map file's order.
constexpr const char* kMapRegisterNames[kMapRegisterCount] = {"COLBK", "COLPF0", "COLPF1",
                                                              "COLPF2", "COLPF3"};
