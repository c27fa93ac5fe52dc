#pragma once
// The workspace's maps in the map editor: one is open (the state's map), the
// others wait beside it with their own view; the list's commands.
#include <span>
#include <string>
#include <vector>

#include "app/core/Editor.h"
#include "app/core/Menus.h"
#include "app/history/History.h"
#include "document/Workspace.h"

enum MapListMenuId : int {
  kAddMapMenuId = 260, kDuplicateMapMenuId, kRenameMapMenuId, kDeleteMapMenuId,
  kMoveMapUpMenuId, kMoveMapDownMenuId,
};

// The map window's Maps menu.
std::span<const MenuItem> MapListMenu();

// Opens the map at index of the list, its view as it was left: the changes
// made so far are recorded first, and the picture is painted once, whole.
void SwitchToMap(Editor& ed, int index);
// The list as one side of a list change left it (undo or redo), that side's
// map open.
void ShowListSide(Editor& ed, const History::MapListChange& change, const History::ListSide& side);
// The list as it is now, as one side of a change of it.
History::ListSide ListSideOf(const MapEditorState& m);
// The index of the map of that id, or -1.
int MapIndexOfId(const MapEditorState& m, int id);
// base, or base with " 2", " 3"... added: a name no map of the list has.
std::string UniqueMapName(const MapEditorState& m, const std::string& base);
// Asks the size of a new blank map and adds it.
void AddNewMap(Editor& ed);
// True when the list has room for another map; else says so under title.
bool RoomForAnotherMap(Editor& ed, const char* title);
// A map's name from its file's name, without the extension ("Map" when that
// is no name a map may have); UniqueMapName makes it unique.
std::string MapNameOfPath(const std::string& path);
// A new map at the end of the list, opened; one step of the history.
void AddMap(Editor& ed, const std::string& name, AtariMap map, const std::string& path);

// The document and every map, in the list's order.
Workspace WorkspaceOf(const Editor& ed);
// The list becomes these maps (a blank one when there are none), the first
// open; the history is the caller's to start again.
void AdoptMaps(Editor& ed, std::vector<NamedMap> maps);
// The editor holds maps worth keeping: more than one, or one that is not the
// blank start map.
bool HasMaps(const Editor& ed);
// Some map differs from what its file holds, or the list changed.
bool MapsModified(const Editor& ed);
