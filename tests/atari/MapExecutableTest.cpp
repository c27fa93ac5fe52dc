// A map's executable as the Atari loads it: each row's record leads to its
// cells, its font and its colours where ANTIC can read them; a map too big
// for the Atari's memory is refused saying by how many bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "AtariTools.h"
#include "atari/AtariExecutable.h"
#include "atari/MapExecutable.h"
#include "atari/MapViewerProgram.h"
#include "map/MapRegisters.h"

namespace {

// The Atari's memory after loading the executable.
struct Memory {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(0x10000, 0);
  unsigned Word(unsigned address) const { return bytes[address] | bytes[address + 1] << 8; }
};

::testing::AssertionResult Load(const std::vector<uint8_t>& xex, Memory& memory) {
  std::vector<Segment> segments;
  if (::testing::AssertionResult read = ReadSegments(xex, segments); !read) return read;
  for (const Segment& s : segments) std::copy(s.bytes.begin(), s.bytes.end(), memory.bytes.begin() + s.first);
  if (memory.Word(0x2E0) != kMapViewerAddress + kMapViewerEntryOffset)
    return ::testing::AssertionFailure() << "RUNAD is not the viewer's entry";
  return ::testing::AssertionSuccess();
}

Document FontsDocument() {
  Document doc;
  for (int font = 1; font <= kFontCount; ++font)
    for (int c = 0; c < kCharCount; ++c)
      for (int y = 0; y < 8; ++y) doc.FontBank[font][c].rows[y] = uint8_t(font * 31 + c * 7 + y);
  doc.colors.ColorRegisters = {0, 0x0E, 0x94, 0x28, 0xC6, 0x46, 0x1E};
  return doc;
}

AtariMap PatternMap(int width, int height, int fonts) {
  AtariMap map = AtariMap::Blank(width, height);
  for (int r = 0; r < height; ++r) {
    map.rows[r].font = uint8_t(1 + r % fonts);
    map.rows[r].mode = r % 3 ? RowMode::Multicolor : RowMode::HiRes;
    map.rows[r].ownColors = r % 2;
    map.rows[r].registers = {uint8_t(r), uint8_t(r + 16), uint8_t(r + 32), uint8_t(r + 48), uint8_t(r + 64)};
    for (int c = 0; c < width; ++c) map.At(c, r) = uint8_t(c * 3 + r * 5);
  }
  return map;
}

// The first difference between the 40 cells a line of the window shows from
// address and expected; "" when there is none.
std::string WindowLineDiffers(const Memory& memory, unsigned address, const std::array<uint8_t, 40>& expected) {
  for (unsigned x = 0; x < 40; ++x)
    if (memory.bytes[address + x] != expected[x])
      return "column " + std::to_string(x) + " shows " + std::to_string(memory.bytes[address + x]) +
             " for " + std::to_string(expected[x]);
  return "";
}

// The viewer loads each line from its record's address plus the window's
// column: from every column the window scrolls to, the line shows its row's
// cells (code 0 beyond the map and below it) from one 4 KB block.
TEST(MapExecutable, EveryRowsRecordLeadsToItsCellsFontAndColours) {
  struct Case {
    int width, height, fonts;
  };
  // Small (code 0 beyond the edges), wide (rows placed round 4 KB
  // boundaries), tall, with all ten fonts, and short and wide (the lines
  // below it scrolled as far as the map's rows).
  const Case cases[] = {{30, 10, 2}, {1000, 30, 1}, {40, 500, 3}, {64, 40, 10}, {200, 2, 1}, {1024, 5, 2}};
  const Document doc = FontsDocument();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const AtariMap map = PatternMap(c.width, c.height, c.fonts);
    const Result<std::vector<uint8_t>> xex = BuildMapExecutable(doc, map);
    ASSERT_TRUE(xex.Ok()) << xex.WhyNot();
    Memory memory;
    ASSERT_TRUE(Load(*xex, memory));
    const unsigned records = memory.Word(kMapViewerAddress + kMapViewerTopRecordOffset);
    const int maxLeft = std::max(0, c.width - 40);
    for (int line = 0; line < std::max(c.height, 24); ++line) {
      SCOPED_TRACE("line " + std::to_string(line));
      const unsigned record = records + unsigned(line) * kMapViewerRecordBytes;
      const unsigned cells = memory.Word(record);
      // Below the map: its first row's mode, font and colours over code 0.
      const int row = line < c.height ? line : 0;
      const MapRow& style = map.rows[row];
      for (int left = 0; left <= maxLeft; ++left) {
        const unsigned shown = cells + unsigned(left);
        ASSERT_EQ(shown / 4096, (shown + 39) / 4096) << "a 4 KB boundary at column " << left;
        ASSERT_LE(shown + 40, kMapMemoryEnd) << "column " << left;
        std::array<uint8_t, 40> expected{};
        for (int x = 0; x < 40; ++x)
          if (line < c.height && left + x < c.width) expected[x] = map.At(left + x, line);
        ASSERT_EQ(WindowLineDiffers(memory, shown, expected), "") << "window at column " << left;
      }
      EXPECT_EQ(memory.bytes[record + 2], uint8_t(style.mode));
      const unsigned font = memory.bytes[record + 3] * 256u;
      EXPECT_EQ(font % 1024, 0u);
      const std::array<uint8_t, kFontBytes> fontBytes = AtariFontBytes(doc.FontBank[style.font]);
      EXPECT_TRUE(std::equal(fontBytes.begin(), fontBytes.end(), memory.bytes.begin() + font));
      // Each colour register once; those the row shows (hi-res: not COLPF0 and
      // COLPF3) with the row's values.
      const RowRegisters reg = EffectiveRegisters(style, doc.colors);
      const std::pair<uint8_t, int> shown[] = {
          {0x1A, kColbk}, {0x17, kColpf1}, {0x18, kColpf2}, {0x16, kColpf0}, {0x19, kColpf3}};
      std::set<uint8_t> stored;
      for (int p = 0; p < 5; ++p) {
        const uint8_t address = memory.bytes[record + kMapViewerPairsOffset + 2 * p];
        const uint8_t value = memory.bytes[record + kMapViewerPairsOffset + 2 * p + 1];
        stored.insert(address);
        for (const auto& [registerAddress, index] : shown)
          if (address == registerAddress && (style.mode == RowMode::Multicolor || address != 0x16 && address != 0x19))
            EXPECT_EQ(value, reg[index]) << "register $D0" << std::hex << int(address);
      }
      EXPECT_EQ(stored, (std::set<uint8_t>{0x16, 0x17, 0x18, 0x19, 0x1A}));
    }
  }
}

// Between two text lines the viewer has time for CHBASE and three colours:
// the first three pairs of a line's record are the colours its top scan line
// shows new. GTIA ignores bit 0, so a value one off the line above's is not
// new. The top scan line of the second row shows all five registers.
TEST(MapExecutable, TheColoursATopScanLineShowsNewAreStoredFirst) {
  struct Case {
    const char* name;
    RowRegisters second;  // the first row's: COLBK 0x10, COLPF0 0x20, COLPF1 0x30, COLPF2 0x40, COLPF3 0x50
    std::array<uint8_t, 3> first;  // the registers of the first three pairs
  };
  const Case cases[] = {
      {"all new", {0x60, 0x70, 0x80, 0x90, 0xA0}, {0x1A, 0x18, 0x17}},
      {"COLBK and COLPF2 one off", {0x11, 0x72, 0x82, 0x41, 0xA2}, {0x17, 0x16, 0x19}},
      {"all one off but COLPF3", {0x11, 0x21, 0x31, 0x41, 0xA2}, {0x19, 0x1A, 0x18}},
      {"COLPF0 bit 0 set and cleared", {0x10, 0x21, 0x30, 0x40, 0x50}, {0x1A, 0x18, 0x17}},
  };
  Document doc = FontsDocument();
  doc.FontBank[1][1].rows[0] = 0b00011011;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtariMap map = AtariMap::Blank(40, 2);
    for (MapRow& row : map.rows) row = MapRow{1, RowMode::Multicolor, true, {0x10, 0x20, 0x30, 0x40, 0x50}};
    map.rows[1].registers = c.second;
    for (int x = 0; x < 40; ++x) map.At(x, 1) = x % 2 ? 0x81 : 0x01;
    const Result<std::vector<uint8_t>> xex = BuildMapExecutable(doc, map);
    ASSERT_TRUE(xex.Ok()) << xex.WhyNot();
    Memory memory;
    ASSERT_TRUE(Load(*xex, memory));
    const unsigned record = memory.Word(kMapViewerAddress + kMapViewerTopRecordOffset) + kMapViewerRecordBytes;
    std::array<uint8_t, 3> first{};
    for (int p = 0; p < 3; ++p) first[p] = memory.bytes[record + kMapViewerPairsOffset + 2 * p];
    EXPECT_EQ(first, c.first);
  }
}

TEST(MapExecutable, TheWindowStartsWhereAskedAsFarAsTheMapAllows) {
  struct Case {
    int width, height, column, row, left, top;
  };
  const Case cases[] = {{100, 50, 10, 5, 10, 5},  {100, 50, 90, 40, 60, 26}, {100, 50, -3, -1, 0, 0},
                        {30, 10, 5, 5, 0, 0},     {1024, 30, 984, 6, 984, 6}};
  const Document doc = FontsDocument();
  for (const Case& c : cases) {
    const Result<std::vector<uint8_t>> xex = BuildMapExecutable(doc, PatternMap(c.width, c.height, 1), c.column, c.row);
    ASSERT_TRUE(xex.Ok()) << xex.WhyNot();
    Memory memory;
    ASSERT_TRUE(Load(*xex, memory));
    EXPECT_EQ(memory.Word(kMapViewerAddress + kMapViewerLeftOffset), unsigned(c.left)) << c.column;
    EXPECT_EQ(memory.Word(kMapViewerAddress + kMapViewerTopOffset), unsigned(c.top)) << c.row;
    EXPECT_EQ(memory.Word(kMapViewerAddress + kMapViewerMaxLeftOffset), unsigned(std::max(0, c.width - 40)));
    EXPECT_EQ(memory.Word(kMapViewerAddress + kMapViewerMaxTopOffset), unsigned(std::max(0, c.height - 24)));
  }
}

// The number of bytes the refusal says the map is over.
int BytesOver(const std::string& why) {
  std::smatch m;
  return std::regex_search(why, m, std::regex("(\\d+) more than the (\\d+)")) ? std::stoi(m[1]) : -1;
}

TEST(MapExecutable, AMapTooBigForTheAtarisMemoryIsRefusedSayingByHowMuch) {
  const Document doc = FontsDocument();
  const AtariMap whole = PatternMap(1024, 1024, 10);
  const Result<std::vector<uint8_t>> refused = BuildMapExecutable(doc, whole);
  ASSERT_FALSE(refused.Ok());
  EXPECT_NE(refused.WhyNot().find("does not fit the Atari's memory"), std::string::npos) << refused.WhyNot();
  EXPECT_GT(BytesOver(refused.WhyNot()), 1000000) << refused.WhyNot();

  // The tallest 200-column map of one font that fits: a row more is over by
  // no more than a row, its record and the padding before a 4 KB boundary.
  int fits = 1;
  while (BuildMapExecutable(doc, PatternMap(200, fits + 1, 1)).Ok()) ++fits;
  const Result<std::vector<uint8_t>> over = BuildMapExecutable(doc, PatternMap(200, fits + 1, 1));
  ASSERT_FALSE(over.Ok());
  EXPECT_GT(BytesOver(over.WhyNot()), 0) << over.WhyNot();
  EXPECT_LE(BytesOver(over.WhyNot()), 2 * 200 + kMapViewerRecordBytes) << over.WhyNot();
  EXPECT_GT(fits, 150);
}

}  // namespace
