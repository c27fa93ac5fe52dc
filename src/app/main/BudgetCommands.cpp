/*
 * Runs operations that renumber or free characters of the current font, and tells the user the
 * result. Merging and compacting both go through RewriteCurrentFont, which compares the document
 * and the maps before and after the operation and records the difference as one step. The compact
 * commands differ only in the range of codes they keep, which one of them reads from typed text.
 * Shading is separate: it only toggles a view setting and remembers it.
 */
#include "app/main/BudgetCommands.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/Changes.h"
#include "app/core/Ui.h"
#include "app/history/Undo.h"
#include "app/map/MapList.h"
#include "app/settings/Remembered.h"
#include "map/CharMerge.h"

int RewriteCurrentFont(Editor& ed, const FontRewrite& op) {
  // Edits still pending become their own step first; otherwise undoing the rewrite would take them
  // back too.
  CommitChanges(ed);
  MapEditorState& m = ed.mapEditor;
  const int font = ed.session.CurrentFont;
  std::vector<AtariMap*> maps = EveryMap(m);
  // Full copies, because op changes the maps in place through the pointers and the old cells are
  // needed for undo.
  std::vector<AtariMap> before;
  for (const AtariMap* map : maps) before.push_back(*map);
  const Document docBefore = ed.doc;
  const int count = op(ed.doc, maps, font, font);
  History::MapListChange change;
  // The list itself is the same on both sides; only the cells added below differ.
  change.before = change.after = ListSideOf(m);
  // Index i must mean the same map in maps, before and m.maps, so this relies on EveryMap
  // following the order of the list.
  for (std::size_t i = 0; i < maps.size(); ++i) {
    if (*maps[i] == before[i]) continue;
    change.before.cells.emplace_back(m.maps[i].id, std::move(before[i]));
    change.after.cells.emplace_back(m.maps[i].id, *maps[i]);
  }
  // An op that changed nothing leaves no step in the history and marks nothing for repainting.
  if (ed.doc == docBefore && change.after.cells.empty()) return count;
  NoteDocumentDiff(ed.changes, docBefore, ed.doc);
  if (!change.after.cells.empty()) {
    ed.changes.MapWholeShown();
    m.listChanged = true;  // the saved maps hold the old codes
    ++m.revision;
  }
  // Recorded here rather than through CommitChanges, so that the document and the contents of the
  // maps land in the same step.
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

namespace {

void Compact(Editor& ed, int keepFirst, int keepLast) {
  // The lambda adds the kept range to the arguments that RewriteCurrentFont passes; a first code
  // above the last means that no range is kept.
  const int moved = RewriteCurrentFont(ed, [&](Document& doc, std::span<AtariMap* const> maps, int font,
                                               int viewFont) {
    return CompactFont(doc, maps, font, viewFont, keepFirst, keepLast);
  });
  const std::string kept = keepFirst <= keepLast ? " Codes " + std::to_string(keepFirst) + ".." +
                                                       std::to_string(keepLast) + " stayed where they were."
                                                 : "";
  ed.ui.Message("Compact font",
                moved == 0 ? "The characters in use of font " + std::to_string(ed.session.CurrentFont) +
                                 " are the lowest codes already." + kept
                           : Characters(moved) + " of font " + std::to_string(ed.session.CurrentFont) +
                                 " moved: the ones in use now take the lowest codes (code 0 stays), every "
                                 "reference rewritten." + kept,
                MessageButtons::Ok);
}

// "33..58" (or "33-58"): codes first..last within 1..127, first <= last.
bool ParseKeptCodes(const std::string& text, int& first, int& last) {
  // Two dots win over a dash, so in "1..-5" the dash belongs to the second number, and the final
  // check refuses it.
  const std::size_t dots = text.find("..");
  const std::size_t dash = text.find('-');
  const std::size_t at = dots != std::string::npos ? dots : dash;
  if (at == std::string::npos) return false;
  const std::size_t skip = dots != std::string::npos ? 2 : 1;
  try {
    std::size_t used = 0;
    first = std::stoi(text.substr(0, at), &used);
    // Only spaces may stand between the number and the separator: "33 ..58" passes, as the first
    // non-space is the separator at 3, while "33x..58" stops at 2 and fails.
    if (text.find_first_not_of(" ", used) < at) return false;
    const std::string rest = text.substr(at + skip);
    last = std::stoi(rest, &used);
    if (rest.find_first_not_of(" ", used) != std::string::npos) return false;
  } catch (const std::exception&) {
    // std::stoi throws when there is no number or it does not fit an int; both count as bad input.
    // first and last may already be written, so they hold a range only when the result is true.
    return false;
  }
  return first >= 1 && first <= last && last < kCharCount;
}

}  // namespace

// The range 1..0 is empty, so no code is kept in place.
void CompactCurrentFont(Editor& ed) { Compact(ed, 1, 0); }

void CompactCurrentFontKeeping(Editor& ed) {
  std::string text = "33..58";
  if (!ed.ui.AskText("Compact font", "Codes that stay where they are (from..to):", text)) return;
  int first = 0, last = 0;
  if (!ParseKeptCodes(text, first, last)) {
    ed.ui.Message("Compact font",
                  "The codes to keep must be two codes from 1 to " + std::to_string(kCharCount - 1) +
                      ", the first not above the second, such as 33..58; '" + text + "' is not.",
                  MessageButtons::Ok);
    return;
  }
  Compact(ed, first, last);
}

void ShadeUnusedCharacters(Editor& ed) {
  ed.usage.shade = !ed.usage.shade;
  ed.ui.SetMenuChecked(kShadeUnusedMenuId, ed.usage.shade);
  RememberBoxes(ed);
}
