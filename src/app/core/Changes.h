#pragma once
// What the event being handled changed, said by the handlers as they change
// it. When the event has been handled the app paints, once, what shows any
// of it (see PaintChanges): a drag that draws across many cells in one move
// repaints each canvas at most once.
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/core/Gadgets.h"
#include "document/AtariMap.h"
#include "document/Document.h"
#include "map/MapEdits.h"
#include "view/ViewMapPaint.h"

constexpr int kCanvasCount = static_cast<int>(Canvas::ViewMap) + 1;

struct Changes {
  // Rows of a character of a font (bit y: row y): where they show on the
  // strip, the sets, the editor, the preview and the map.
  void Glyph(int font, int code, uint8_t rows = 0xFF) {
    if (IsFontNumber(font) && IsCharCode(code)) glyphRows[font][code] |= rows;
  }
  void Font(int font) {
    if (IsFontNumber(font)) glyphRows[font].fill(0xFF);
  }
  // The cells of a set, or which set is current.
  void Set(int set) {
    if (IsSetNumber(set)) sets.set(set);
  }
  void MapCell(int column, int row) {
    if (column >= 0 && row >= 0 && column < kMapColumns && row < kMapRows)
      mapCells.set(MapCellIndex(column, row));
  }
  // One canvas whole: its options, or what it shows, changed.
  void Whole(Canvas c) { whole.set(static_cast<int>(c)); }
  // The map editor's map, as each edit of it returned what it changed: the
  // one record that both the painting and the history read, so nothing an
  // edit did can be left out of either.
  void Map(MapChanges cells) {
    if (!cells.empty()) mapEdits.emplace_back(std::move(cells));
  }
  void Map(RowChange rows) {
    if (!rows.before.empty()) mapEdits.emplace_back(std::move(rows));
  }
  // The whole map changed (its size too): before is the map as it was.
  void Map(AtariMap before) { mapEdits.emplace_back(std::move(before)); }
  // Only shown anew, not made (undo and redo put back what a step holds):
  // map rows first..last, or the whole map.
  void MapRowsShown(int first, int last) {
    mapShownFirst = std::min(mapShownFirst, first);
    mapShownLast = std::max(mapShownLast, last);
  }
  void MapWholeShown() { mapWhole = true; }
  bool MapChanged() const { return !mapEdits.empty() || mapWhole || mapShownFirst <= mapShownLast; }

  // Some glyph of some font changed: 64 bits at a time, as most events change none.
  bool AnyGlyph() const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(glyphRows.data());
    constexpr std::size_t kBytes = sizeof glyphRows;
    static_assert(kBytes % 8 == 0);
    uint64_t any = 0;
    for (std::size_t i = 0; i < kBytes; i += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      any |= word;
    }
    return any != 0;
  }

  // The button colours, shown in the indicators.
  void Indicators() { indicators = true; }
  // The colours, the mode, the current font: every canvas, the swatches and
  // the indicators.
  void Everything() {
    whole.set();
    indicators = true;
  }

  std::array<std::array<uint8_t, kCharCount>, kFontCount + 1> glyphRows{};
  std::bitset<kSetCount + 1> sets;
  MapCellSet mapCells;
  std::bitset<kCanvasCount> whole;
  bool indicators = false;
  std::vector<MapEdit> mapEdits;  // in the order they were made
  std::size_t mapEditsNoted = 0;  // the first ones the history has already learnt
  int mapShownFirst = INT32_MAX, mapShownLast = -1;
  bool mapWhole = false;
};

// Notes in changes what differs from before to after: glyph rows, sets, view
// map cells, and the colours as everything.
void NoteDocumentDiff(Changes& changes, const Document& before, const Document& after);
