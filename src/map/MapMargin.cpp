#include "map/MapMargin.h"

#include <algorithm>
#include <string>

#include "color/AtariPalette.h"
#include "document/Document.h"
#include "map/MapPaint.h"
#include "map/MapRegisters.h"

namespace {

// One character of the Atari's own font, screen code code, at 1x.
void DrawGlyph(PixelBuffer& buf, int x, int y, int code, int clipTop, int clipBottom) {
  for (int gy = 0; gy < 8; ++gy) {
    if (y + gy < clipTop || y + gy >= clipBottom) continue;
    const uint8_t bits = DefaultFont[code * 8 + gy];
    for (int gx = 0; gx < 8; ++gx)
      if (bits & (0x80 >> gx)) buf.SetPixel(x + gx, y + gy, kMarginText);
  }
}

}  // namespace

void PaintMapMargin(const AtariMap& map, const Colors& colors, const MapMarginOptions& options,
                    PixelBuffer& buf) {
  const int zoom = std::clamp(options.zoom, kMapZoomMin, kMapZoomMax);
  const int size = 8 * zoom;
  for (int top = 0, r = options.firstRow; top < buf.Height(); top += size, ++r) {
    if (r < 0 || r >= map.height) {
      buf.Fill(0, top, buf.Width(), size, kMapOutside);
      continue;
    }
    const MapRow& row = map.rows[std::size_t(r)];
    const bool selected = r >= options.selectedFirst && r <= options.selectedLast;
    buf.Fill(0, top, kMapMarginWidth, size, selected ? kMarginSelected : kMarginGround);
    buf.Fill(kMapMarginWidth, top, buf.Width() - kMapMarginWidth, size, kMapOutside);
    if (zoom > 1) buf.HLine(0, top + size - 1, kMapMarginWidth, kMarginLine);
    // "10M": the font's number, right-aligned in two places, then the mode.
    const std::string text = (row.font < 10 ? " " : "") + std::to_string(row.font) +
                             (row.mode == RowMode::HiRes ? "H" : "M");
    const int textTop = top + (size - 8) / 2;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] != ' ') DrawGlyph(buf, 2 + 8 * int(i), textTop, text[i] - 32, top, top + size);
    if (row.ownColors) {
      const Pixel swatch = AtariColorOfNumber(EffectiveRegisters(row, colors)[kColbk]);
      buf.Fill(kMarginSwatchX, top + 1, kMarginSwatchWidth, size - 2, kMarginText);
      buf.Fill(kMarginSwatchX + 1, top + 2, kMarginSwatchWidth - 2, size - 4, swatch);
    }
  }
}
