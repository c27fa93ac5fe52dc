#pragma once
#include <string>
#include <vector>

#include "app/core/Editor.h"

// Opens files handed over from outside the dialogs (the command line, a
// drop on any window): each is recognised by its content, then by its
// extension, and loaded as its own dialog would load it (a font into the
// current font, a map into the map editor). A file that cannot be read or
// decoded gets its message, naming it; the others still open.
void OpenFiles(Editor& ed, const std::vector<std::string>& paths);
