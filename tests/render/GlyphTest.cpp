// The painters read a glyph as one number of row bytes, the editors pixel by
// pixel and pair by pair: all must name the same pixels, for glyphs from the
// font bytes as the files hold them.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "document/Document.h"
#include "render/GlyphRows.h"

namespace {

TEST(GlyphTest, BitsPixelsAndPairsAgree) {
  std::mt19937 random(99);
  for (int k = 0; k < 200; ++k) {
    const uint64_t bits = uint64_t(random()) << 32 | random();
    const Glyph g = Glyph::FromBits(bits);
    ASSERT_EQ(g.Bits(), bits);
    for (int y = 0; y < 8; ++y) {
      ASSERT_EQ(RowByte(g.Bits(), y), g.rows[y]);
      for (int x = 0; x < 8; ++x) {
        ASSERT_EQ(g.At(x, y), ((bits >> (8 * y + 7 - x)) & 1) == 1) << x << "," << y;
        ASSERT_EQ(g.Pair(x, y), 2 * g.At(x & ~1, y) + g.At(x | 1, y)) << x << "," << y;
      }
    }
  }
}

TEST(GlyphTest, SettingAPixelOrPairChangesOnlyIt) {
  struct Case { int x, y, pair; } cases[] = {{0, 0, 3}, {7, 7, 1}, {2, 4, 2}, {5, 1, 0}};
  for (const Case& c : cases) {
    Glyph g = Glyph::FromBits(0x0123456789ABCDEFull);
    const Glyph before = g;
    g.Set(c.x, c.y, !g.At(c.x, c.y));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        ASSERT_EQ(g.At(x, y) != before.At(x, y), x == c.x && y == c.y) << x << "," << y;
    g = before;
    g.SetPair(c.x, c.y, c.pair);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; x += 2)
        ASSERT_EQ(g.Pair(x, y), x / 2 == c.x / 2 && y == c.y ? c.pair : before.Pair(x, y))
            << x << "," << y;
  }
}

// Byte 8c + y of a font is row y of character c, bit 7 its leftmost pixel:
// "!" of the built-in font is pixels 3 and 4 of rows 1..4 and 6.
TEST(GlyphTest, FontBytesAreRowsLeftmostPixelInBitSeven) {
  uint8_t bytes[kFontBytes] = {};
  bytes[8 * 5 + 2] = 0x80;
  bytes[8 * 127 + 7] = 0x01;
  const Font font = FontOfBytes(bytes);
  EXPECT_TRUE(font[5].At(0, 2));
  EXPECT_TRUE(font[127].At(7, 7));
  EXPECT_EQ(font[5].Bits(), uint64_t(0x80) << 16);

  const Glyph exclamation = Document::StartUp().FontBank[1][1];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(exclamation.At(x, y), (x == 3 || x == 4) && y >= 1 && y <= 6 && y != 5)
          << x << "," << y;
}

}  // namespace
