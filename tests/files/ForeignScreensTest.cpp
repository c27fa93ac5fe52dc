// Other editors' screens and maps, from fixtures made by hand after their
// layouts: every field lands where it belongs, and damage is refused with
// the reason.
#include <gtest/gtest.h>

#include <fstream>

#include "files/ForeignImport.h"
#include "files/ForeignScreens.h"
#include "support/TempDir.h"

namespace {

// Low byte first: 1025 becomes 0x01, 0x04.
Bytes Le16(int v) { return {uint8_t(v), uint8_t(v >> 8)}; }
// The left side is taken by value, so the sum grows a copy and shared fixtures stay as they were.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// A font whose every byte is seed + its offset.
Bytes FontBytes(int seed) {
  Bytes font(1024);
  // The sum wraps at 256, so with seed 3 offset 253 holds 0. Different seeds below 256 give
  // different fonts, which lets a test tell which font landed in a slot.
  for (int i = 0; i < 1024; ++i) font[std::size_t(i)] = uint8_t(seed + i);
  return font;
}
const Bytes kColors = {0x00, 0x28, 0xCA, 0x94, 0x46};  // BAK, PF0, PF1, PF2, PF3

// A 4 x 2 ANTIC 4 map in a font of its own that is also bank 0, with a mask.
Bytes EnvisionCharMap() {
  // Mode, width, height and five colours take 10 bytes, so the 8 cells start at offset 10 and the
  // font at 18. The block that starts with 2 carries one mask byte for each cell. In a block that
  // starts with 3, the next byte is the bank number, and a font ends the block. The last 0 ends
  // the file.
  return Bytes{4} + Le16(4) + Le16(2) + kColors + Bytes{0x41, 0x42, 0x43, 0x44, 0xC1, 0xC2, 0xC3, 0xC4} +
         FontBytes(3) + Bytes{2, 0, 0, 0, 0, 1, 1, 1, 1} + Bytes{3, 0, 1, 4} + FontBytes(3) +
         Bytes{3, 6, 0, 4} + FontBytes(9) + Bytes{0};
}

TEST(EnvisionMap, ACharacterMapWithBanksAndAMask) {
  const Result<ImportedWork> read = ReadEnvisionMap(EnvisionCharMap(), Document::StartUp(), "level");
  ASSERT_TRUE(read.Ok()) << read.WhyNot();
  const Workspace& w = read->work;
  ASSERT_EQ(w.maps.size(), 1u);
  const AtariMap& map = w.maps[0].map;
  EXPECT_EQ(w.maps[0].name, "level");
  ASSERT_EQ(map.width, 4);
  ASSERT_EQ(map.height, 2);
  EXPECT_EQ(map.cells, (std::vector<uint8_t>{0x41, 0x42, 0x43, 0x44, 0xC1, 0xC2, 0xC3, 0xC4}));
  for (const MapRow& row : map.rows) {
    EXPECT_EQ(row.mode, RowMode::Multicolor);
    EXPECT_EQ(row.font, 1) << "bank 0 holds the map's font";
    EXPECT_TRUE(row.ownColors);
    EXPECT_EQ(Bytes(row.registers.begin(), row.registers.end()), kColors);
  }
  EXPECT_EQ(EncodeFont(w.doc.FontBank[1]), FontBytes(3));
  EXPECT_EQ(EncodeFont(w.doc.FontBank[7]), FontBytes(9)) << "bank 6 in font 7";
  // The file has no bank for font 2, so that font keeps its start-up contents.
  EXPECT_EQ(w.doc.FontBank[2], Document::StartUp().FontBank[2]);
  // The mask has no place in the imported map, so the one note has to mention it.
  ASSERT_EQ(read->notes.size(), 1u);
  EXPECT_NE(read->notes[0].find("mask"), std::string::npos);
}

// The first version's files: a hi-res map and its font, then a 0; a map of
// 2 x 2 tiles whose tiles follow the font with no end byte.
TEST(EnvisionMap, OldLayoutsAndTiles) {
  // Mode 2 gives hi-res rows, where the mode 4 files here give multicolour ones.
  const Bytes hires = Bytes{2} + Le16(3) + Le16(1) + kColors + Bytes{1, 2, 3} + FontBytes(5) + Bytes{0};
  const Result<ImportedWork> plain = ReadEnvisionMap(hires, Document::StartUp(), "old");
  ASSERT_TRUE(plain.Ok()) << plain.WhyNot();
  EXPECT_EQ(plain->work.maps[0].map.rows[0].mode, RowMode::HiRes);
  EXPECT_EQ(EncodeFont(plain->work.doc.FontBank[1]), FontBytes(5)) << "without banks the font is font 1";

  // Tile t holds t, t + 10, t + 20 and t + 30, row by row, so tile 7 is 7, 17 over 27, 37.
  Bytes tiles(256 * 4);
  for (int t = 0; t < 256; ++t)
    for (int i = 0; i < 4; ++i) tiles[std::size_t(4 * t + i)] = uint8_t(t + 10 * i);
  // The size of 2 x 1 counts tiles here. After the block's 1 come the tile width and height, then
  // the highest tile number: 255 for 256 tiles.
  const Bytes tiled = Bytes{4} + Le16(2) + Le16(1) + kColors + Bytes{7, 9} + FontBytes(0) +
                      Bytes{1} + Le16(2) + Le16(2) + Le16(255) + tiles;
  const Result<ImportedWork> read = ReadEnvisionMap(tiled, Document::StartUp(), "tiles");
  ASSERT_TRUE(read.Ok()) << read.WhyNot();
  const AtariMap& map = read->work.maps[0].map;
  // Two tiles of 2 cells give 4 across, and one tile of 2 rows gives 2 down. The top row is 7, 17
  // from the first tile and 9, 19 from the second.
  ASSERT_EQ(map.width, 4);
  ASSERT_EQ(map.height, 2);
  // Tile 7 then tile 9, each 2 x 2, row by row.
  EXPECT_EQ(map.cells, (std::vector<uint8_t>{7, 17, 9, 19, 27, 37, 29, 39}));
}

TEST(EnvisionMap, DamageIsRefusedWithTheReason) {
  // The cases are copies of this readable map with one thing changed, or small maps built with a
  // single fault, so each refusal has one cause.
  const Bytes good = EnvisionCharMap();
  Bytes mode8 = good, mode5 = good, empty = Bytes{4} + Le16(0) + Le16(2) + kColors + FontBytes(0);
  mode8[0] = 8;
  mode5[0] = 5;
  // Ten header bytes, 8 cells and only 1000 of the font's 1024 bytes.
  const Bytes cutFont(good.begin(), good.begin() + 10 + 8 + 1000);
  // Tiles of 1 x 1 take one byte each, so the highest number 256 comes with 257 bytes.
  const Bytes manyTiles = Bytes{4} + Le16(1) + Le16(1) + kColors + Bytes{0} + FontBytes(0) + Bytes{1} + Le16(1) +
                          Le16(1) + Le16(256) + Bytes(257, 0);
  // Bank 6 goes to font 7 in the test above, so bank 10 would need font 11.
  const Bytes bank10 = Bytes{4} + Le16(1) + Le16(1) + kColors + Bytes{0} + FontBytes(0) + Bytes{3, 10, 0, 4} + FontBytes(0);
  // One column over the limit, with all its cells and its font present, so that only the size can
  // be refused.
  const Bytes huge = Bytes{4} + Le16(1025) + Le16(1) + kColors + Bytes(1025, 0) + FontBytes(0);
  const struct {
    const char* name;
    Bytes bytes;
    const char* reason;
  } cases[] = {{"mode 8", mode8, "not 2 to 7"},      {"mode 5", mode5, "modes 2 and 4"},
               {"no cells", empty, "no cells"},      {"cut font", cutFont, "font is cut short"},
               {"257 tiles", manyTiles, "more than 256"}, {"bank 10", bank10, "bank 10"},
               {"too wide", huge, "larger than 1024 x 1024"}};
  for (const auto& c : cases) {
    const Result<ImportedWork> read = ReadEnvisionMap(c.bytes, Document::StartUp(), "x");
    ASSERT_FALSE(read.Ok()) << c.name;
    // Looks for a fragment only, so the wording around it may change.
    EXPECT_NE(read.WhyNot().find(c.reason), std::string::npos) << c.name << ": " << read.WhyNot();
  }
}

TEST(Antic4Screen, SizeColoursAndCellsAndItsFontBesideIt) {
  // The two size bytes are each one less than the size: 2 and 1 stand for 3 columns and 2 rows.
  const Bytes screen = Bytes{2, 1} + kColors + Bytes{1, 2, 3, 0x81, 0x82, 0x83};
  const Result<ImportedWork> read = ReadAntic4Screen(screen, Document::StartUp(), "title");
  ASSERT_TRUE(read.Ok()) << read.WhyNot();
  const AtariMap& map = read->work.maps[0].map;
  EXPECT_EQ(map.width, 3);
  EXPECT_EQ(map.height, 2);
  EXPECT_EQ(map.cells, (std::vector<uint8_t>{1, 2, 3, 0x81, 0x82, 0x83}));
  EXPECT_EQ(map.rows[1].mode, RowMode::Multicolor);
  EXPECT_EQ(Bytes(map.rows[1].registers.begin(), map.rows[1].registers.end()), kColors);
  // A single extra byte is refused, so the length must fit the size exactly.
  EXPECT_FALSE(ReadAntic4Screen(screen + Bytes{0}, Document::StartUp(), "title").Ok());

  TempDir dir;
  const auto write = [&](const std::string& name, const Bytes& bytes) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before an import reads it.
    std::ofstream(dir.File(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  };
  write("title.an4", screen);
  // This import must run before title.fnt is written. Without that file it still succeeds, keeps
  // the start-up font and says so in a note.
  const Result<ImportedWork> alone = ImportForeignFile(dir.File("title.an4"), Document::StartUp());
  ASSERT_TRUE(alone.Ok()) << alone.WhyNot();
  EXPECT_EQ(alone->work.doc.FontBank[1], Document::StartUp().FontBank[1]);
  EXPECT_NE(alone->notes[0].find("font is a file apart"), std::string::npos);
  write("title.fnt", FontBytes(4));
  const Result<ImportedWork> withFont = ImportForeignFile(dir.File("title.an4"), Document::StartUp());
  ASSERT_TRUE(withFont.Ok()) << withFont.WhyNot();
  EXPECT_EQ(EncodeFont(withFont->work.doc.FontBank[1]), FontBytes(4));
  EXPECT_EQ(withFont->work.maps[0].name, "title");
}

TEST(RastaScreen, TenFontsARowOfThreeEachAndItsColoursSaidLost) {
  Bytes screen(kRastaScreenBytes), fonts;
  // Values run from 0 to 119, so bit 7 stays clear in every cell.
  for (std::size_t i = 0; i < screen.size(); ++i) screen[i] = uint8_t(i % 120);
  // Seeds 0, 11 and so on up to 99 make the ten fonts distinct, so one in the wrong slot would
  // show.
  for (int f = 0; f < 10; ++f) fonts = fonts + FontBytes(f * 11);
  TempDir dir;
  const auto write = [&](const std::string& name, const Bytes& bytes) {
    std::ofstream(dir.File(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  };
  write("pic.a4.scr", screen);
  // A missing font file is an error here, whereas the ANTIC 4 screen above loads without one. The
  // reason must name the expected file.
  const Result<ImportedWork> noFonts = ImportForeignFile(dir.File("pic.a4.scr"), Document::StartUp());
  ASSERT_FALSE(noFonts.Ok());
  EXPECT_NE(noFonts.WhyNot().find("pic.a4.fnt"), std::string::npos) << noFonts.WhyNot();
  write("pic.a4.fnt", fonts);
  const Result<ImportedWork> read = ImportForeignFile(dir.File("pic.a4.scr"), Document::StartUp());
  ASSERT_TRUE(read.Ok()) << read.WhyNot();
  const AtariMap& map = read->work.maps[0].map;
  // Both endings, .a4 and .scr, are dropped from the map's name, while the font file keeps .a4.
  EXPECT_EQ(read->work.maps[0].name, "pic");
  ASSERT_EQ(map.width, 40);
  ASSERT_EQ(map.height, 30);
  EXPECT_EQ(map.cells, screen);
  for (int r = 0; r < 30; ++r) {
    // Rows 0 to 2 use font 1 and rows 27 to 29 use font 10.
    EXPECT_EQ(map.rows[std::size_t(r)].font, r / 3 + 1) << r;
    EXPECT_EQ(map.rows[std::size_t(r)].mode, RowMode::Multicolor);
    EXPECT_FALSE(map.rows[std::size_t(r)].ownColors);
  }
  for (int f = 0; f < 10; ++f) EXPECT_EQ(EncodeFont(read->work.doc.FontBank[f + 1]), FontBytes(f * 11)) << f;
  ASSERT_EQ(read->notes.size(), 1u);
  EXPECT_NE(read->notes[0].find("scan line"), std::string::npos);
  // One byte short of the 40 x 30 = 1200 cells; the next line is one byte short of ten fonts of
  // 1024.
  EXPECT_FALSE(ReadRastaScreen(Bytes(1199), fonts, Document::StartUp(), "x").Ok());
  EXPECT_FALSE(ReadRastaScreen(screen, Bytes(10239), Document::StartUp(), "x").Ok());
}

// A multicolour character file of width w whose row r, cell c shows glyph
// (r, c % distinct, ...), inverse on odd cells; scan line y's colours y + reg * 40.
Bytes Mch(int w, int distinct) {
  // A cell takes 9 bytes, the inverse flag and 8 glyph rows, and the colours follow as five runs
  // of 240. No width is stored, so the reader has only the length to go by: for 32 columns 30 * 32
  // * 9 + 1200 = 9840 bytes.
  Bytes b;
  for (int r = 0; r < 30; ++r)
    for (int c = 0; c < w; ++c) b = b + Bytes{uint8_t(c % 2 ? 0x80 : 0), uint8_t(r), uint8_t(c % distinct), 1, 2, 3, 4, 5, 6};
  for (int reg = 0; reg < 5; ++reg)
    for (int y = 0; y < 240; ++y) b.push_back(uint8_t(y + reg * 40));
  return b;
}

TEST(Mch, GlyphsGoIntoAsFewFontsAsTheRowsNeed) {
  const Result<ImportedWork> read = ReadMch(Mch(32, 32), Document::StartUp(), "pic");
  ASSERT_TRUE(read.Ok()) << read.WhyNot();
  const AtariMap& map = read->work.maps[0].map;
  ASSERT_EQ(map.width, 32);
  ASSERT_EQ(map.height, 30);
  for (int r = 0; r < 30; ++r) {
    const MapRow& row = map.rows[std::size_t(r)];
    EXPECT_EQ(row.font, r / 4 + 1) << "four rows of 32 glyphs fill a font; row " << r;
    EXPECT_EQ(row.mode, RowMode::Multicolor);
    // A map row covers 8 scan lines and takes the colours of its first one: row 10, register 2
    // gives 80 + 80 = 160.
    for (int reg = 0; reg < 5; ++reg) EXPECT_EQ(row.registers[std::size_t(reg)], uint8_t(8 * r + reg * 40)) << r;
    for (int c = 0; c < 32; ++c) {
      // Bit 7 of the cell is the inverse flag and the low seven bits pick the glyph. The test
      // follows that number into the row's font and compares the pixels, so glyphs may be stored
      // in any order.
      const uint8_t cell = map.At(c, r);
      EXPECT_EQ(cell & 0x80, c % 2 ? 0x80 : 0);
      const Glyph& g = read->work.doc.FontBank[row.font][cell & 0x7F];
      EXPECT_EQ(g.rows, (std::array<uint8_t, 8>{uint8_t(r), uint8_t(c), 1, 2, 3, 4, 5, 6})) << r << "," << c;
    }
  }
  // Rows that repeat glyphs share them: 40 cells of 8 glyphs a row, 30 rows in 3 fonts.
  const Result<ImportedWork> few = ReadMch(Mch(40, 8), Document::StartUp(), "pic");
  ASSERT_TRUE(few.Ok()) << few.WhyNot();
  EXPECT_EQ(few->work.maps[0].map.rows[29].font, 2) << "16 rows of 8 glyphs a font";
  // 48 different glyphs in each of 30 rows make 1440, and ten fonts hold 1280.
  EXPECT_FALSE(ReadMch(Mch(48, 48), Document::StartUp(), "x").Ok()) << "1440 glyphs need more than ten fonts";
  // One byte less no longer divides into whole columns of 30 cells.
  Bytes cut = Mch(32, 32);
  cut.pop_back();
  EXPECT_FALSE(ReadMch(cut, Document::StartUp(), "x").Ok());
}

}  // namespace
