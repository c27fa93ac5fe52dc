// Fonts are kept as the row bytes the files hold: reading bytes into a font
// and writing it out again must change nothing.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "document/Document.h"
#include "files/Codecs.h"

namespace {

// The cast keeps the low eight bits: byte 0 is 11, byte 1 is 48 and byte 7 is 270 - 256 = 14. As
// 37 is odd, any 256 bytes in a row are all different, so misplaced rows within 32 neighbouring
// characters are noticed.
std::vector<uint8_t> Counting() {
  std::vector<uint8_t> bytes(kFontBytes);
  for (int i = 0; i < kFontBytes; ++i) bytes[i] = uint8_t(i * 37 + 11);
  return bytes;
}

TEST(FontBank, AnEmptyFontEncodesToZeros) {
  const Document doc = Document::StartUp();
  EXPECT_EQ(EncodeFont(doc.FontBank[2]), std::vector<uint8_t>(kFontBytes, 0));
}

TEST(FontBank, DefaultFontCheckRows) {
  struct Row { int code; std::array<uint8_t, 8> bytes; };
  const Row rows[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {1, {0x00, 0x18, 0x18, 0x18, 0x18, 0x00, 0x18, 0x00}},
      {33, {0x00, 0x18, 0x3C, 0x66, 0x66, 0x7E, 0x66, 0x00}},
      {64, {0x00, 0x36, 0x7F, 0x7F, 0x3E, 0x1C, 0x08, 0x00}},
      {127, {0x10, 0x18, 0x1C, 0x1E, 0x1C, 0x18, 0x10, 0x00}},
  };
  const Document doc = Document::StartUp();
  for (const Row& r : rows)
    for (int y = 0; y < 8; ++y) {
      // Checks the built-in table and the start-up copy in font 1 separately, so a failure tells
      // which is wrong. Row 2 of code 33 is byte 8 * 33 + 2 = 266, which is 0x3C.
      EXPECT_EQ(DefaultFont[8 * r.code + y], r.bytes[y]) << "code " << r.code << " row " << y;
      EXPECT_EQ(doc.FontBank[1][r.code].rows[y], r.bytes[y]) << "font 1 code " << r.code;
    }
}

TEST(FontBank, BytesToFontAndBackReproducesEveryByte) {
  const std::vector<uint8_t> bytes = Counting();
  EXPECT_EQ(EncodeFont(FontOfBytes(bytes.data())), bytes);
}

TEST(FontBank, FontToBytesAndBackLeavesTheFontAsItWas) {
  Font font{};
  font[65].Set(2, 4, true);
  // The bottom-right pixel of the last character, thus the lowest bit of the font's last byte.
  font[127].Set(7, 7, true);
  const std::vector<uint8_t> bytes = EncodeFont(font);
  EXPECT_EQ(FontOfBytes(bytes.data()), font);
}

TEST(FontBank, ZeroBytesGiveABlankFont) {
  const std::vector<uint8_t> zeros(kFontBytes, 0);
  EXPECT_EQ(FontOfBytes(zeros.data()), Font{});
}

TEST(FontBank, ByteEightCPlusYIsRowYOfCharacterCWithBit7Leftmost) {
  const std::vector<uint8_t> bytes = Counting();
  const Font font = FontOfBytes(bytes.data());
  for (int c : {0, 1, 64, 127})
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        ASSERT_EQ(font[c].At(x, y), bool((bytes[8 * c + y] >> (7 - x)) & 1))
            << c << " " << x << "," << y;
  // Set has to use the same bit order as At, which the loop above tested alone.
  Glyph g;
  g.Set(0, 0, true);
  EXPECT_EQ(g.rows[0], 0x80);
}

// Columns 6 and 7 of 0x03 are both set, giving 3. 0x80 sets only the left pixel of the first pair,
// giving 2, and 0x40 only the right one, giving 1.
TEST(FontBank, PairReadsTheLeftPixelAsTheHighBit) {
  Glyph g;
  g.rows = {0x03, 0x80, 0x40, 0, 0, 0, 0, 0};
  EXPECT_EQ(g.Pair(6, 0), 3);
  EXPECT_EQ(g.Pair(7, 0), 3) << "either column of a pair names it";
  EXPECT_EQ(g.Pair(0, 1), 2);
  EXPECT_EQ(g.Pair(0, 2), 1);
  EXPECT_EQ(g.Pair(2, 2), 0);
}

}  // namespace
