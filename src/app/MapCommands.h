#pragma once
// The map editor's file commands and its questions about unsaved work.
#include "app/Editor.h"
#include "app/FileCommands.h"

void NewMap(Editor& ed);
void ResizeMap(Editor& ed);
void OpenMap(Editor& ed);
// Opens the map file at path without asking first; false (with the reason
// shown) when it cannot be read.
bool OpenMapFile(Editor& ed, const std::string& path);
void SaveMapHere(Editor& ed);
void SaveMapAs(Editor& ed);
// Save asks for a name only for a map that has none. True when written.
bool SaveMap(Editor& ed, SaveMode mode);
void ImportViewMap(Editor& ed);
// The map's cells for the user's own program: raw bytes, row by row, or
// source text in any of the export formats, one map row a line or more.
void ExportMap(Editor& ed);
void RunOpenMapOnAtari(Editor& ed);
// Atari > Save Atari executable...: the same program, saved where the user says.
void SaveOpenMapExecutable(Editor& ed);

// The open map becomes m (one step of the history), shown from its top left.
void ReplaceMap(Editor& ed, AtariMap m, const std::string& path);
// Rows first..last, or the whole map, are about to change.
void TouchMapRows(Editor& ed, int first, int last);
void TouchWholeMap(Editor& ed);
