/*
 * Prepares lookup tables for painting character rows: the colours of pixel pairs, and which glyph
 * column each screen pixel shows.
 */
#include "render/RowLanes.h"

#include <algorithm>
#include <cstring>

RowTable::RowTable(const GlyphColors& colors, const MaskPalette& palette, bool mask)
    : glyph(colors), mask(mask) {
  if (mask)
    std::memcpy(this->colors, palette.onBlack, sizeof palette.onBlack);
  else
    std::memcpy(this->colors, colors.pal, sizeof colors.pal);
}

void RowTable::RowColors(uint8_t cur, uint8_t next, Pixel out[8]) const {
  if (!mask) return ::RowColors(cur, glyph, out);
  for (int x = 0; x < 8; x += 2)
    out[x] = out[x + 1] = colors[4 * ((next >> (6 - x)) & 3) + ((cur >> (6 - x)) & 3)];
}

RowSpread::RowSpread(int s) : scale(std::clamp(s, 1, 32)), stores((8 * scale + 15) / 16) {
  // At scale 3 a row is 24 pixels in two stores of 16: pixel 23 takes column 7, and the surplus 24
  // to 31 are held at 7 too.
  for (int j = 0; j < 16; ++j)
    for (int l = 0; l < 16; ++l) from[j][l] = uint32_t(std::min((16 * j + l) / scale, 7));
}

bool WideLanes() {
#if defined(WIDE_LANES)
  static const bool wide = __builtin_cpu_supports("avx512f");
  return wide;
#else
  return false;
#endif
}
