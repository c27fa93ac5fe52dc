#include "app/main/BudgetCommands.h"

#include <string>
#include <vector>

#include "app/core/Changes.h"
#include "app/core/Ui.h"
#include "app/history/Undo.h"
#include "app/map/MapList.h"
#include "app/settings/Remembered.h"
#include "map/CharMerge.h"

int RewriteCurrentFont(Editor& ed, const FontRewrite& op) {
  CommitChanges(ed);
  MapEditorState& m = ed.mapEditor;
  const int font = ed.session.CurrentFont;
  std::vector<AtariMap*> maps = EveryMap(m);
  std::vector<AtariMap> before;
  for (const AtariMap* map : maps) before.push_back(*map);
  const Document docBefore = ed.doc;
  const int count = op(ed.doc, maps, font, font);
  History::MapListChange change;
  change.before = change.after = ListSideOf(m);
  for (std::size_t i = 0; i < maps.size(); ++i) {
    if (*maps[i] == before[i]) continue;
    change.before.cells.emplace_back(m.maps[i].id, std::move(before[i]));
    change.after.cells.emplace_back(m.maps[i].id, *maps[i]);
  }
  if (ed.doc == docBefore && change.after.cells.empty()) return count;
  NoteDocumentDiff(ed.changes, docBefore, ed.doc);
  if (!change.after.cells.empty()) {
    ed.changes.MapWholeShown();
    m.listChanged = true;  // the saved maps hold the old codes
    ++m.revision;
  }
  ed.history.Record(ed.doc, m.map, {font, ed.session.CurrentSet, ed.session.CurrentChar}, std::move(change));
  ShowHistory(ed);
  return count;
}

namespace {

std::string Characters(int n) { return std::to_string(n) + (n == 1 ? " character" : " characters"); }

}  // namespace

void MergeDuplicatesOfCurrentFont(Editor& ed) {
  const int freed = RewriteCurrentFont(ed, MergeDuplicates);
  ed.ui.Message("Merge duplicates",
                freed == 0 ? "No character of font " + std::to_string(ed.session.CurrentFont) +
                                 " has the glyph of a lower one."
                           : Characters(freed) + " of font " + std::to_string(ed.session.CurrentFont) +
                                 " freed: every map, the view map and the sets use the lowest of each "
                                 "twin, and the others are cleared.",
                MessageButtons::Ok);
}

void CompactCurrentFont(Editor& ed) {
  const int moved = RewriteCurrentFont(ed, [](Document& doc, std::span<AtariMap* const> maps, int font,
                                              int viewFont) { return CompactFont(doc, maps, font, viewFont); });
  ed.ui.Message("Compact font",
                moved == 0 ? "The characters in use of font " + std::to_string(ed.session.CurrentFont) +
                                 " are the lowest codes already."
                           : Characters(moved) + " of font " + std::to_string(ed.session.CurrentFont) +
                                 " moved: the ones in use now take the lowest codes (code 0 stays), every "
                                 "reference rewritten.",
                MessageButtons::Ok);
}

void ShadeUnusedCharacters(Editor& ed) {
  ed.usage.shade = !ed.usage.shade;
  ed.ui.SetMenuChecked(kShadeUnusedMenuId, ed.usage.shade);
  RememberBoxes(ed);
}
