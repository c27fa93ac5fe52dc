#pragma once
// What the editor takes from its settings and keeps there as the user works:
// the main window's boxes, the file dialogs' folders and names, the recent
// projects.
#include <string>
#include <vector>

#include "app/core/Editor.h"
#include "app/core/Ui.h"

// The grid, "Draw on SET" and the strip's shading as they were left; their changes are kept by
// RememberBoxes.
void RestoreBoxes(Editor& ed);
void RememberBoxes(Editor& ed);

// A file dialog for files like those of filters (its first pattern's
// extension stands for the kind) opens in the folder last used for that kind
// and, for a save, offers the name last chosen; what is chosen is kept. A
// save's name ends in the chosen filter's extension where extensions give
// it one (WithFilterExtension): another filter's is replaced, not kept.
FileChoice AskOpenFile(Editor& ed, const std::string& title, const std::string& filters);
FileChoice AskSaveFile(Editor& ed, const std::string& title, const std::string& filters,
                       const std::vector<std::string>& extensions);

// Project > Recent projects: menu ids from kRecentProjectMenuId, one a
// project, newest first. Choosing one opens it as Open... would, after the
// same question about unsaved work; a project that cannot be opened any more
// is reported and leaves the list.
constexpr int kRecentProjectMenuId = 1000;
void OpenRecentProject(Editor& ed, int index);
