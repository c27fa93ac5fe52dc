#pragma once
// What the event being handled changed, said by the handlers as they change
// it. When the event has been handled the app paints, once, what shows any
// of it (see PaintChanges): a drag that draws across many cells in one move
// repaints each canvas at most once.
#include <array>
#include <bitset>
#include <cstdint>

#include "app/Gadgets.h"
#include "document/Document.h"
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
};
