#pragma once
// The workspace as a file: the document and every map of the map editor.
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/Editor.h"
#include "app/core/FileCommands.h"

// The name ends in .gbw, in any letter case.
bool IsWorkspacePath(const std::string& path);

// Opens a workspace file's bytes: the document and the maps are replaced
// and a new history starts. A damaged file is reported, naming it, and
// nothing changes. True when opened.
bool OpenWorkspaceBytes(Editor& ed, const std::string& path, const std::vector<uint8_t>& bytes);
// Writes the document and every map to path (atomically); the workspace is
// then the editor's project, and every map saved. True when written.
bool SaveWorkspaceTo(Editor& ed, const std::string& path);
// Save writes to the project's path when it is a workspace, else asks a
// name in the workspace's dialog, as SaveAs always does.
bool SaveWorkspace(Editor& ed, SaveMode mode);

// A map file opened from outside joins the list as a new map named after its
// file (without the extension), with a note in the map window that it shows
// in this workspace's fonts. True when it was read.
bool JoinMapFile(Editor& ed, const std::string& path);
