/*
 * Draws the margin as a stack of slots, one per map row at the view's zoom. MarginLookOf gathers
 * everything a slot shows into a value, and RepaintMapMargin paints a slot only when that value
 * differs from the one the caller kept in painted. That list must therefore describe what buf
 * holds; PaintMapMargin passes an empty one to have everything painted.
 */
#include "map/MapMargin.h"

#include <algorithm>

#include "document/Document.h"
#include "map/MapPaint.h"
#include "map/MapRegisters.h"

namespace {

// One character of the Atari's own font, screen code code, at 1x.
void DrawGlyph(PixelBuffer& buf, int x, int y, int code, int clipTop, int clipBottom) {
  for (int gy = 0; gy < 8; ++gy) {
    if (y + gy < clipTop || y + gy >= clipBottom) continue;
    // Eight bytes per glyph, top row first, with bit 7 the leftmost pixel.
    const uint8_t bits = DefaultFont[code * 8 + gy];
    for (int gx = 0; gx < 8; ++gx)
      if (bits & (0x80 >> gx)) buf.SetPixel(x + gx, y + gy, kMarginText);
  }
}

// The zoom is clamped as in the map painter, so slots and map rows stay level: zoom 2 gives 16
// pixels.
int SlotSize(const MapMarginOptions& o) { return 8 * std::clamp(o.zoom, kMapZoomMin, kMapZoomMax); }

void PaintSlot(const MarginRowLook& look, int top, int size, PixelBuffer& buf) {
  if (!look.inMap) {
    buf.Fill(0, top, buf.Width(), size, kMapOutside);
    return;
  }
  buf.Fill(0, top, kMapMarginWidth, size, look.selected ? kMarginSelected : kMarginGround);
  buf.Fill(kMapMarginWidth, top, buf.Width() - kMapMarginWidth, size, kMapOutside);
  // At 8 pixels the letters need the full height, so there is no room for the line.
  if (size > 8) buf.HLine(0, top + size - 1, kMapMarginWidth, kMarginLine);
  // "10M": the font's number, right-aligned in two places, then the mode.
  const int textTop = top + (size - 8) / 2;
  // For these characters the screen code is ASCII minus 32: font 10 in hi-res gives 17, 16, 40,
  // and font 3 gives -1 (a blank place), 19, 40.
  const int glyphs[3] = {look.font < 10 ? -1 : '0' + look.font / 10 - 32, '0' + look.font % 10 - 32,
                         (look.mode == RowMode::HiRes ? 'H' : 'M') - 32};
  for (int i = 0; i < 3; ++i)
    if (glyphs[i] >= 0) DrawGlyph(buf, 2 + 8 * i, textTop, glyphs[i], top, top + size);
  if (look.ownColors) {
    // A light box first, then the colour one pixel inside it, which leaves a border.
    buf.Fill(kMarginSwatchX, top + 1, kMarginSwatchWidth, size - 2, kMarginText);
    buf.Fill(kMarginSwatchX + 1, top + 2, kMarginSwatchWidth - 2, size - 4, look.swatch);
  }
}

}  // namespace

MarginRowLook MarginLookOf(const AtariMap& map, const Colors& colors, const MapMarginOptions& o, int slot) {
  const int size = SlotSize(o), r = o.firstRow + slot;
  if (r < 0 || r >= map.height) return {.size = size};
  const MapRow& row = map.rows[std::size_t(r)];
  // Without own colours the swatch stays 0, so a change of the shared colours does not make this
  // row's look differ.
  const Pixel swatch = row.ownColors ? o.palette->Of(EffectiveRegisters(row, colors)[kColbk]) : 0;
  return {true, r >= o.selectedFirst && r <= o.selectedLast, row.ownColors, row.font, row.mode, swatch, size};
}

void PaintMapMargin(const AtariMap& map, const Colors& colors, const MapMarginOptions& o, PixelBuffer& buf) {
  std::vector<MarginRowLook> none;
  RepaintMapMargin(map, colors, o, none, buf);
}

bool RepaintMapMargin(const AtariMap& map, const Colors& colors, const MapMarginOptions& o,
                      std::vector<MarginRowLook>& painted, PixelBuffer& buf) {
  const int size = SlotSize(o);
  // Rounded up to include a slot cut by the bottom edge: height 100 with slots of 16 gives 7.
  const std::size_t slots = std::size_t((buf.Height() + size - 1) / size);
  // After a change in the number of slots the old looks prove nothing about the pixels, so every
  // slot is painted.
  const bool whole = painted.size() != slots;
  painted.resize(slots);
  bool any = false;
  for (std::size_t i = 0; i < slots; ++i) {
    const MarginRowLook look = MarginLookOf(map, colors, o, int(i));
    if (!whole && painted[i] == look) continue;
    PaintSlot(look, int(i) * size, size, buf);
    painted[i] = look;
    any = true;
  }
  return any;
}
