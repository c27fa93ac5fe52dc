// Another font editor's view files (.atrview): a file made by hand after the
// layout read field by field, a map written and read back, and what cannot be
// either refused with the reason.
#include <gtest/gtest.h>

#include <string>

#include "files/AtrView.h"
#include "files/Json.h"

namespace {

// A count of zero gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Two fonts of the old form (each byte its offset's low byte, the second + 1).
std::string TwoFontsHex() {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  // Two digits a byte make 2 x 1024 x 2 = 4096 characters. In the second font the byte at offset
  // 255 wraps from 256 to 0.
  for (int f = 0; f < 2; ++f)
    for (int i = 0; i < 1024; ++i) {
      const int b = (i + f) & 0xFF;
      hex += digits[b >> 4];
      hex += digits[b & 15];
    }
  return hex;
}

TEST(AtrView, AnOldFileWithTwoFontsAndSixColoursReadsFieldByField) {
  // A byte order mark, lower-case keys, spaces: all as the editor reads them.
  const std::string text = "\xEF\xBB\xBF{ \"version\": \"2007\", \"coloredgfx\": \"1\",\n"
                           " \"chars\": \"2122A100\", \"width\": 2, \"height\": 2, \"lines\": \"0002\",\n"
                           " \"colors\": \"0E0028CA9446\", \"data\": \"" + TwoFontsHex() + "\" }";
  // The byte order mark and the lower-case keys must not keep the file from being recognised.
  ASSERT_TRUE(LooksLikeAtrView(text));
  const Result<ImportedWork> read = ReadAtrView(text, Document::StartUp(), "title");
  ASSERT_TRUE(read.Ok()) << read.WhyNot();
  const Workspace& w = read->work;
  ASSERT_EQ(w.maps.size(), 1u);
  const AtariMap& map = w.maps[0].map;
  EXPECT_EQ(w.maps[0].name, "title");
  ASSERT_EQ(map.width, 2);
  // Two hex digits make a cell, row by row: "2122" is the upper row and "A100" the lower one.
  EXPECT_EQ(map.cells, (std::vector<uint8_t>{0x21, 0x22, 0xA1, 0x00}));
  EXPECT_EQ(map.rows[0].font, 1) << "font 0 is read as font 1";
  EXPECT_EQ(map.rows[1].font, 2);
  // The file has one graphics setting and one set of colours for the whole map, so the rows share
  // the mode and have no colours of their own.
  EXPECT_EQ(map.rows[1].mode, RowMode::Multicolor);
  EXPECT_FALSE(map.rows[1].ownColors);
  const Colors& c = w.doc.colors;
  // The six bytes of "0E0028CA9446" stand in the order LUM, BAK, PF0, PF1, PF2, PF3.
  EXPECT_EQ(c.ColorRegisters[kLum], 0x0E);
  EXPECT_EQ(c.ColorRegisters[kBak], 0x00);
  EXPECT_EQ(c.ColorRegisters[kPf0], 0x28);
  EXPECT_EQ(c.ColorRegisters[kPf1], 0xCA);
  EXPECT_EQ(c.ColorRegisters[kPf2], 0x94);
  EXPECT_EQ(c.ColorRegisters[kPf3], 0x46);
  // The second font's first byte is (0 + 1) & 0xFF = 1, which shows that the two fonts were not
  // swapped.
  EXPECT_EQ(EncodeFont(w.doc.FontBank[2])[0], 1);
  EXPECT_EQ(w.doc.FontBank[3], w.doc.FontBank[1]) << "two fonts stand for fonts 3 and 4 too";
  EXPECT_EQ(w.doc.FontBank[4], w.doc.FontBank[2]);
  // A bank the file does not cover keeps what the document passed in had there.
  EXPECT_EQ(w.doc.FontBank[5], Document::StartUp().FontBank[5]);
}

TEST(AtrView, AMapWrittenReadsBackAndPagesBecomeMapsOfTheirNames) {
  Document doc = Document::StartUp();
  // The first two bytes of a glyph hold its font and character number, so a font or character read
  // into the wrong place fails the comparison below.
  for (int f = 1; f <= 4; ++f)
    for (int c = 0; c < kCharCount; ++c) doc.FontBank[f][c].rows = {uint8_t(f), uint8_t(c), 0, 0, 0, 0, 0, 0x81};
  doc.colors.ColorRegisters[kPf2] = 0x36;
  AtariMap map = AtariMap::Blank(5, 3);
  // The products are cut to a byte, so cell 7 holds 259 - 256 = 3; the 15 cells still all differ,
  // and two swapped cells would show.
  for (std::size_t i = 0; i < map.cells.size(); ++i) map.cells[i] = uint8_t(i * 37);
  for (int r = 0; r < 3; ++r) {
    map.rows[std::size_t(r)].mode = RowMode::Multicolor;
    map.rows[std::size_t(r)].font = uint8_t(r + 2);
  }
  // The quotes in the name have to be escaped in the JSON and come back unchanged.
  const Result<AtrViewFile> written = WriteAtrView(doc, map, "Level \"one\"");
  ASSERT_TRUE(written.Ok()) << written.WhyNot();
  EXPECT_TRUE(written->notes.empty());
  EXPECT_EQ(written->json.find(": "), std::string::npos) << "written without whitespace";
  EXPECT_EQ(written->json.find("\n"), std::string::npos);
  const Result<ImportedWork> back = ReadAtrView(written->json, Document::StartUp(), "x");
  ASSERT_TRUE(back.Ok()) << back.WhyNot();
  ASSERT_EQ(back->work.maps.size(), 1u);
  // The name in the file wins over the "x" passed in as the title.
  EXPECT_EQ(back->work.maps[0].name, "Level \"one\"");
  EXPECT_EQ(back->work.maps[0].map, map);
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(back->work.doc.FontBank[f], doc.FontBank[f]) << f;
  EXPECT_EQ(back->work.doc.colors.ColorRegisters, doc.colors.ColorRegisters);

  // Two pages of one name: two maps of two names; a page of its own size.
  const std::string page = "{\"Nr\":1,\"Name\":\"Room\",\"View\":\"0102\",\"SelectedFont\":\"01\",\"Width\":2,\"Height\":1}";
  // This newer form carries ten colour bytes, and its 4096 font bytes are four fonts of 1024.
  const std::string pages = "{\"Version\":\"2023\",\"ColoredGfx\":\"0\",\"Colors\":\"0E0028CA9446161AB4BA\",\"Data\":\"" +
                            Repeat("00", 4096) + "\",\"Pages\":[" + page + "," + page + "]}";
  const Result<ImportedWork> two = ReadAtrView(pages, Document::StartUp(), "x");
  ASSERT_TRUE(two.Ok()) << two.WhyNot();
  ASSERT_EQ(two->work.maps.size(), 2u);
  EXPECT_EQ(two->work.maps[0].name, "Room");
  // The second page of the same name gets a number, so the two maps can be told apart.
  EXPECT_EQ(two->work.maps[1].name, "Room 2");
  // The view "0102" fills the page's own 2 x 1 cells.
  EXPECT_EQ(two->work.maps[1].map.cells, (std::vector<uint8_t>{1, 2}));
}

TEST(AtrView, WhatAViewFileCannotHoldIsRefusedWithTheReason) {
  // Each map breaks one rule in its second row: a font above 4, or a mode that differs from the
  // first row's.
  AtariMap font5 = AtariMap::Blank(2, 2), mixed = AtariMap::Blank(2, 2);
  font5.rows[1].font = 5;
  mixed.rows[1].mode = RowMode::Multicolor;
  const Document doc = Document::StartUp();
  EXPECT_NE(WriteAtrView(doc, font5, "m").WhyNot().find("fonts 1 to 4"), std::string::npos);
  EXPECT_NE(WriteAtrView(doc, mixed, "m").WhyNot().find("one mode"), std::string::npos);
  // Colours of a row's own do not stop the write; it succeeds with one note about it.
  AtariMap own = AtariMap::Blank(1, 1);
  own.rows[0].ownColors = true;
  const Result<AtrViewFile> lossy = WriteAtrView(doc, own, "m");
  ASSERT_TRUE(lossy.Ok());
  ASSERT_EQ(lossy->notes.size(), 1u);
}

TEST(AtrView, DamagedOrForeignFilesAreRefusedWithTheReason) {
  const std::string fonts = "\"Data\":\"" + TwoFontsHex() + "\"";
  // Wraps the members under test between a version and a good pair of fonts, so the fault lies in
  // those members alone.
  const auto file = [&](const std::string& members) { return "{\"Version\":\"2023\"," + members + "," + fonts + "}"; };
  const std::string colors = "\"Colors\":\"0E0028CA9446\"";
  // The sizes are chosen so that one check fails: "short chars" needs 3 x 1 = 3 cells but "0001"
  // holds 2, and the three digits of "odd hex" do not make whole bytes. The brackets in "deep"
  // balance, so it is their nesting 1000 deep that gets them refused.
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"ANTIC 5", file("\"ColoredGfx\":\"2\",\"Chars\":\"00\",\"Width\":1,\"Height\":1,\"Lines\":\"01\"," + colors), "ANTIC 5"},
      {"too old", "{\"Version\":\"1800\"}", "older"},
      {"width as text", file("\"Chars\":\"00\",\"Width\":\"1\",\"Height\":1,\"Lines\":\"01\"," + colors), "Width is not a number"},
      {"short chars", file("\"Chars\":\"0001\",\"Width\":3,\"Height\":1,\"Lines\":\"01\"," + colors), "Chars holds 2 bytes"},
      {"odd hex", file("\"Chars\":\"000\",\"Width\":1,\"Height\":1,\"Lines\":\"01\"," + colors), "odd number"},
      {"font 5", file("\"Chars\":\"00\",\"Width\":1,\"Height\":1,\"Lines\":\"05\"," + colors), "font 5"},
      {"not hex", file("\"Chars\":\"ZZ\",\"Width\":1,\"Height\":1,\"Lines\":\"01\"," + colors), "not hex"},
      {"no colours", file("\"Chars\":\"00\",\"Width\":1,\"Height\":1,\"Lines\":\"01\""), "Colors"},
      {"cut JSON", "{\"Version\":\"2023\",\"Chars\":\"00", "not JSON"},
      {"deep", std::string(1000, '[') + std::string(1000, ']'), "not JSON"},
  };
  for (const auto& c : cases) {
    const Result<ImportedWork> read = ReadAtrView(c.text, Document::StartUp(), "x");
    ASSERT_FALSE(read.Ok()) << c.name;
    // The reason is matched by a part of its text, so its wording may change around that part.
    EXPECT_NE(read.WhyNot().find(c.reason), std::string::npos) << c.name << ": " << read.WhyNot();
  }
}

}  // namespace
