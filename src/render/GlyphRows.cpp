#include "render/GlyphRows.h"

#include <algorithm>
#include <cstring>

#include "app/State.h"
#include "color/Colors.h"

GlyphColors CurrentGlyphColors(bool inverse) {
  GlyphColors c;
  c.gfx = GfxMode == 1;
  if (c.gfx) {
    c.pal[0] = DisplayPixel(kBak);
    c.pal[1] = DisplayPixel(kPf0);
    c.pal[2] = DisplayPixel(kPf1);
    c.pal[3] = DisplayPixel(inverse ? kPf3 : kPf2);
  } else {
    c.pal[0] = DisplayPixel(inverse ? kLum : kBak);
    c.pal[1] = DisplayPixel(inverse ? kBak : kLum);
  }
  return c;
}

bool GlyphExists(int font, int code) {
  return font >= 0 && font <= kFontCount && code >= 0 && code < kCharCount;
}

void GlyphRowColors(int font, int code, int y, const GlyphColors& colors, Pixel out[8]) {
  const auto& glyph = FontBank[font][code];
  if (colors.gfx) {
    for (int x = 0; x < 8; x += 2) {
      const int v = 2 * (glyph[x][y] == 1) + (glyph[x + 1][y] == 1);
      out[x] = out[x + 1] = colors.pal[v];
    }
  } else {
    for (int x = 0; x < 8; ++x) out[x] = colors.pal[glyph[x][y] == 1];
  }
}

namespace {

template <int Scale>
void ExpandFixed(const Pixel colors[8], Pixel* out) {
  for (int x = 0; x < 8; ++x)
    for (int k = 0; k < Scale; ++k) out[x * Scale + k] = colors[x];
}

}  // namespace

void ExpandRow(const Pixel colors[8], int scale, Pixel* out) {
  switch (scale) {
    case 2: return ExpandFixed<2>(colors, out);
    case 8: return ExpandFixed<8>(colors, out);
    case 10: return ExpandFixed<10>(colors, out);
    case 30: return ExpandFixed<30>(colors, out);
    default:
      for (int x = 0; x < 8; ++x) std::fill_n(out + x * scale, scale, colors[x]);
  }
}

void PutSpan(PixelBuffer& buf, int x, int y, const Pixel* span, int length) {
  if (y < 0 || y >= buf.Height()) return;
  const int from = std::max(0, -x), to = std::min(length, buf.Width() - x);
  if (from < to) std::memcpy(buf.Row(y) + x + from, span + from, sizeof(Pixel) * (to - from));
}

void PaintGlyph(PixelBuffer& buf, int font, int code, int left, int top, int scale,
                const GlyphColors& colors) {
  if (!GlyphExists(font, code) || scale < 1 || scale > 32) return;
  Pixel colorsOfRow[8];
  Pixel span[8 * 32];
  for (int y = 0; y < 8; ++y) {
    GlyphRowColors(font, code, y, colors, colorsOfRow);
    ExpandRow(colorsOfRow, scale, span);
    for (int k = 0; k < scale; ++k) PutSpan(buf, left, top + y * scale + k, span, 8 * scale);
  }
}
