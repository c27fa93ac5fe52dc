/*
 * Keeps one table of counts in ed.usage and counts again only when the table is gone or was made
 * for other map ids or another current font. NoteUsageChanges drops it at the end of an event that
 * may have moved a count, and the next call of UsageNow fills it again. The strip's shading and
 * the status text both read the counts through UsageNow.
 */
#include "app/core/UsageCounts.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<int> MapIds(const MapEditorState& m) {
  std::vector<int> ids;
  for (const ListedMap& listed : m.maps) ids.push_back(listed.id);
  return ids;
}

bool CountsMayHaveMoved(const Changes& ch) {
  return ch.MapChanged() || ch.sets.any() || ch.mapCells.any() || ch.whole.any();
}

std::bitset<kCharCount> UnusedOfCurrentFont(Editor& ed) {
  std::bitset<kCharCount> unused;
  const int font = ed.session.CurrentFont;
  if (!IsFontNumber(font)) return unused;
  const FontUsage& usage = UsageNow(ed)[std::size_t(font)];
  for (int c = 0; c < kCharCount; ++c) unused[std::size_t(c)] = usage.chars[std::size_t(c)].count == 0;
  return unused;
}

}  // namespace

const UsageTable& UsageNow(Editor& ed) {
  UsageState& u = ed.usage;
  if (!u.counts || u.countedIds != MapIds(ed.mapEditor) || u.countedViewFont != ed.session.CurrentFont) {
    u.counts = CountUsage(ed.doc, EveryMap(std::as_const(ed.mapEditor)), ed.session.CurrentFont);
    u.countedIds = MapIds(ed.mapEditor);
    u.countedViewFont = ed.session.CurrentFont;
  }
  return *u.counts;
}

void NoteUsageChanges(Editor& ed) {
  UsageState& u = ed.usage;
  if (CountsMayHaveMoved(ed.changes)) {
    u.counts.reset();
    u.dirty = true;
  }
  // A changed glyph moves no count, so the table stays, but the window also lists duplicates, and
  // those depend on the glyphs.
  if (ed.changes.AnyGlyph()) u.dirty = true;
  // With shading off the wanted set is empty, so the comparison below also clears a strip that was
  // shaded before.
  const std::bitset<kCharCount> shaded = u.shade ? UnusedOfCurrentFont(ed) : std::bitset<kCharCount>{};
  if (shaded != ed.session.StripShaded) {
    ed.session.StripShaded = shaded;
    ed.changes.Whole(Canvas::FontStrip);
  }
}

std::string UseCountText(Editor& ed, int font, int code) {
  if (!IsFontNumber(font) || !IsCharCode(code)) return {};
  const CharCount& n = UsageNow(ed)[std::size_t(font)].chars[std::size_t(code)];
  if (n.count == 0) return "not used";
  std::string text = "used " + std::to_string(n.count) + (n.count == 1 ? " time" : " times");
  if (n.inverse > 0) text += " (" + std::to_string(n.inverse) + " inverse)";
  return text;
}
