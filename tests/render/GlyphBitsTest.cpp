// The rows of a glyph as bytes must follow its pixels exactly, damaged values
// included, for every font and code, the last of the bank too.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "app/State.h"
#include "render/GlyphRows.h"
#include "support/ScriptedUi.h"

namespace {

TEST(GlyphBitsTest, EachBitIsItsPixelAndOnlyOneCountsAsSet) {
  FreshEditor editor;
  std::mt19937 random(99);
  const uint8_t values[] = {0, 1, 1, 0, 2, 255, 1, 0x81};
  for (int font = 0; font <= kFontCount; ++font)
    for (int code : {0, 1, 63, 126, 127}) {
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) FontBank[font][code][x][y] = values[random() % 8];
      const uint64_t bits = GlyphBits(font, code);
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
          ASSERT_EQ((RowByte(bits, y) >> (7 - x)) & 1, FontBank[font][code][x][y] == 1 ? 1 : 0)
              << "font " << font << " code " << code << " pixel " << x << "," << y;
    }
}

}  // namespace
