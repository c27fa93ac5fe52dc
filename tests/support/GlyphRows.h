#pragma once
// A glyph as eight row bytes, bit 7 the leftmost pixel, as the font files hold it.
#include <array>
#include <cstdint>

#include "app/State.h"

using Rows = std::array<uint8_t, 8>;

inline Rows GlyphRows(int font, int code) {
  Rows rows{};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (FontBank[font][code][x][y]) rows[y] |= uint8_t(0x80 >> x);
  return rows;
}

inline void SetGlyph(int font, int code, const Rows& rows) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) FontBank[font][code][x][y] = (rows[y] >> (7 - x)) & 1;
}
