#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "app/State.h"
#include "font/FontBank.h"

namespace {

std::vector<uint8_t> Buffer() { return {ExportBuffer, ExportBuffer + 1024}; }

class FontBankTest : public ::testing::Test {
 protected:
  void SetUp() override { StartUpModel(); }
};

TEST_F(FontBankTest, PackingAnEmptyFontGivesZeros) {
  std::memset(ExportBuffer, 0xAB, 1024);
  PackFont(2);
  EXPECT_EQ(Buffer(), std::vector<uint8_t>(1024, 0));
}

TEST_F(FontBankTest, DefaultFontCheckRows) {
  struct Row { int code; std::array<uint8_t, 8> bytes; };
  const Row rows[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {1, {0x00, 0x18, 0x18, 0x18, 0x18, 0x00, 0x18, 0x00}},
      {33, {0x00, 0x18, 0x3C, 0x66, 0x66, 0x7E, 0x66, 0x00}},
      {64, {0x00, 0x36, 0x7F, 0x7F, 0x3E, 0x1C, 0x08, 0x00}},
      {127, {0x10, 0x18, 0x1C, 0x1E, 0x1C, 0x18, 0x10, 0x00}},
  };
  PackFont(1);
  for (const Row& r : rows)
    for (int y = 0; y < 8; ++y) {
      EXPECT_EQ(DefaultFont[8 * r.code + y], r.bytes[y]) << "code " << r.code << " row " << y;
      EXPECT_EQ(ExportBuffer[8 * r.code + y], r.bytes[y]) << "packed code " << r.code;
    }
}

TEST_F(FontBankTest, UnpackThenPackReproducesEveryByte) {
  for (int i = 0; i < 1024; ++i) ExportBuffer[i] = uint8_t(i * 37 + 11);
  const auto bytes = Buffer();
  UnpackFont(5);
  std::memset(ExportBuffer, 0, 1024);
  PackFont(5);
  EXPECT_EQ(Buffer(), bytes);
}

TEST_F(FontBankTest, PackThenUnpackLeavesTheFontAsItWas) {
  FontBank[3][65][2][4] = 1;
  FontBank[3][127][7][7] = 1;
  uint8_t before[129][9][9];
  std::memcpy(before, FontBank[3], sizeof before);
  PackFont(3);
  UnpackFont(3);
  EXPECT_EQ(std::memcmp(before, FontBank[3], sizeof before), 0);
}

TEST_F(FontBankTest, UnpackErasesEveryPixelTheBufferDoesNotSet) {
  std::memset(ExportBuffer, 0, 1024);
  UnpackFont(1);
  PackFont(1);
  EXPECT_EQ(Buffer(), std::vector<uint8_t>(1024, 0));
}

TEST_F(FontBankTest, PackMinusOnePacksTheCurrentFont) {
  FontBank[4][0][0][0] = 1;
  CurrentFont = 4;
  PackFont(-1);
  EXPECT_EQ(ExportBuffer[0], 0x80);
  EXPECT_EQ(ExportBuffer[8 + 1], 0x00) << "font 1's exclamation mark must not show";
}

TEST_F(FontBankTest, PairValueReadsTheLeftPixelAsTheHighBit) {
  std::memset(ExportBuffer, 0, 1024);
  ExportBuffer[0] = 0x03;
  ExportBuffer[1] = 0x80;
  ExportBuffer[2] = 0x40;
  UnpackFont(2);
  EXPECT_EQ(PairValue(2, 0, 6, 0), 3);
  EXPECT_EQ(PairValue(2, 0, 0, 1), 2);
  EXPECT_EQ(PairValue(2, 0, 0, 2), 1);
  EXPECT_EQ(PairValue(2, 0, 2, 2), 0);
}

}  // namespace
