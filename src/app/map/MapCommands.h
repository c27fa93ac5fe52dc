#pragma once
// The map editor's file commands and its questions about unsaved work.
#include "app/core/Editor.h"
#include "app/core/FileCommands.h"

// New, Open and Import add a map to the workspace's list, beside the others.
void NewMap(Editor& ed);
void ResizeMap(Editor& ed);
void OpenMap(Editor& ed);
void SaveMapHere(Editor& ed);
void SaveMapAs(Editor& ed);
// Save asks for a name only for a map that has none. True when written.
bool SaveMap(Editor& ed, SaveMode mode);
void ImportViewMap(Editor& ed);
// The map's cells or its row table for the user's own program, through the
// export dialog: raw bytes, row by row, or source text in any of the export
// formats, one map row a line or more.
void ExportMap(Editor& ed);
// The whole map as the Atari shows it, in the chosen palette, as a PNG or BMP picture.
void ExportMapPicture(Editor& ed);
// The map for the Tiled map editor (TiledMap.h): the map file and its
// tileset pictures beside it, in the chosen palette.
void ExportTiledMap(Editor& ed);
// The map as another font editor's view file (AtrView.h), or why it cannot be.
void ExportAtrView(Editor& ed);
// F9 of the map window: the map's executable (map.xex), its window's top-left
// cell at (column, row) or as near as the map allows; a map too big for the
// Atari's memory is refused with the reason, and nothing is written or started.
void RunMapOnAtari(Editor& ed, const AtariMap& map, int column = 0, int row = 0);
// The map's executable saved where the user says; a map too big for the
// Atari is refused with the reason before any name is asked.
void SaveMapExecutable(Editor& ed, const AtariMap& map);
// F9 in the map window: the open map, from the cell at the view's top left.
void RunOpenMapOnAtari(Editor& ed);
// Atari > Save Atari executable...: the same program, saved where the user says.
void SaveOpenMapExecutable(Editor& ed);

