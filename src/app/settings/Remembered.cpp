/*
 * Connects the editor with its settings: ticked boxes, the folders and names of file dialogs, and
 * the recent projects. Both dialog functions derive a kind from the filters, call StartDialog
 * before the dialog and KeepChoice after it. The kind is part of the settings key, so dialogs
 * whose filters begin with the same extension share a folder.
 */
#include "app/settings/Remembered.h"

#include <filesystem>

#include "app/core/FileCommands.h"
#include "app/history/Unsaved.h"
#include "files/BinaryFile.h"

namespace {

constexpr const char* kGridKey = "editor/grid";
constexpr const char* kDrawOnSetKey = "editor/drawOnSet";
constexpr const char* kShadeUnusedKey = "editor/shadeUnused";

// "fnt" for "Font (*.fnt)|*.fnt|All files (*.*)|*": the first pattern's extension.
std::string KindOfFilters(const std::string& filters) {
  // Searching from the first bar skips the "*.fnt" inside the label. In the example the bar is at
  // 12, "*." at 13 and the next bar at 18, which leaves the three characters from 15. Filters
  // without a bar or a "*." pattern share the kind "any".
  const std::size_t bar = filters.find('|');
  if (bar == std::string::npos) return "any";
  const std::size_t start = filters.find("*.", bar);
  if (start == std::string::npos) return "any";
  const std::size_t end = filters.find_first_of(";|", start);
  return filters.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2);
}

void StartDialog(Editor& ed, const std::string& kind, bool save) {
  ed.ui.StartFileDialogAt(ed.settings->Get("folders/" + kind),
                          save ? ed.settings->Get("names/" + kind) : std::string());
}

void KeepChoice(Editor& ed, const std::string& kind, const FileChoice& choice, bool save) {
  // Without a chosen name, the folder and name kept earlier stay.
  if (choice.name.empty()) return;
  // Made absolute first, since a bare file name has no parent folder to keep.
  const std::filesystem::path path = std::filesystem::absolute(choice.name);
  ed.settings->Set("folders/" + kind, path.parent_path().string());
  if (save) ed.settings->Set("names/" + kind, path.filename().string());
}

void RememberBox(Editor& ed, const char* key, bool ticked) {
  // An unreadable setting equals neither true nor false, so the box is written then too; a setting
  // that already agrees is not written again.
  if (ReadBool(*ed.settings, key) != ticked) ed.settings->Set(key, ticked ? "true" : "false");
}

}  // namespace

void RestoreBoxes(Editor& ed) {
  // A box without a readable setting keeps the state the session has.
  if (const std::optional<bool> grid = ReadBool(*ed.settings, kGridKey)) {
    ed.session.EditorGrid = *grid;
    ed.ui.SetChecked(Gadget::GridCheck, *grid);
    ed.changes.Whole(Canvas::SetCanvas);
  }
  if (const std::optional<bool> draw = ReadBool(*ed.settings, kDrawOnSetKey)) {
    ed.session.DrawOnSet = *draw;
    ed.ui.SetChecked(Gadget::DrawOnSetCheck, *draw);
  }
  if (const std::optional<bool> shade = ReadBool(*ed.settings, kShadeUnusedKey)) ed.usage.shade = *shade;
  // Outside the condition, so the menu's tick matches the flag even when no setting was read.
  ed.ui.SetMenuChecked(kShadeUnusedMenuId, ed.usage.shade);
}

void RememberBoxes(Editor& ed) {
  RememberBox(ed, kGridKey, ed.session.EditorGrid);
  RememberBox(ed, kDrawOnSetKey, ed.session.DrawOnSet);
  RememberBox(ed, kShadeUnusedKey, ed.usage.shade);
}

FileChoice AskOpenFile(Editor& ed, const std::string& title, const std::string& filters) {
  const std::string kind = KindOfFilters(filters);
  StartDialog(ed, kind, false);
  const FileChoice choice = ed.ui.OpenFile(title, filters);
  KeepChoice(ed, kind, choice, false);
  return choice;
}

FileChoice AskSaveFile(Editor& ed, const std::string& title, const std::string& filters,
                       const std::vector<std::string>& extensions) {
  const std::string kind = KindOfFilters(filters);
  StartDialog(ed, kind, true);
  FileChoice choice = ed.ui.SaveFileWithExtensions(title, filters, extensions);
  // A name offered with the last filter's extension takes the chosen one's.
  if (!choice.name.empty())
    choice.name = WithFilterExtension(choice.name, extensions, choice.filterIndex);
  // Kept after the extension is settled, so the next save offers the name the caller got.
  KeepChoice(ed, kind, choice, true);
  return choice;
}

void OpenRecentProject(Editor& ed, int index) {
  const std::vector<std::string> recent = RecentProjects(*ed.settings);
  if (index < 0 || index >= int(recent.size())) return;
  const std::string path = recent[std::size_t(index)];
  // Asked before anything is opened: a refusal leaves both the project and the list as they are.
  if (!ConfirmDiscard(ed)) return;
  if (!OpenProjectFile(ed, path)) ForgetProject(*ed.settings, path);
  ed.changes.Everything();
}
