// The map window's character palette: every code as a row in its settings
// shows it, held to the literal map painter, and the code under a point.
#include <gtest/gtest.h>

#include <random>

#include "MapTestKit.h"
#include "map/MapCharPalette.h"
#include "map/MapPaint.h"

namespace {

// The palette's codes as a 16 x 16 map, painted the slow way at its zoom.
PixelBuffer LiteralPalette(const MapRow& row, const Document& doc) {
  // Code 0xC1 is 193, so it lands in column 1 of row 12: the low hex digit runs across, the high
  // one down.
  AtariMap codes = AtariMap::Blank(16, 16);
  for (int code = 0; code < 256; ++code) codes.At(code % 16, code / 16) = uint8_t(code);
  // Each map row carries its own font, mode and colours, so all sixteen need the settings under
  // test.
  for (MapRow& r : codes.rows) r = row;
  PixelBuffer literal(kCharPaletteWidth, kCharPaletteHeight);
  PaintAtariMapLiterally(codes, doc, MapPaintOptions{.zoom = kCharPaletteZoom}, literal);
  return literal;
}

TEST(CharPalette, ShowsEveryCodeAsTheRowDoes) {
  const struct {
    const char* name;
    MapRow row;
  } cases[] = {
      {"hi-res, document colours", MapRow{1, RowMode::HiRes, false, {0, 24, 184, 134, 68}}},
      {"multicolour, own colours", MapRow{4, RowMode::Multicolor, true, {0x10, 0x26, 0x3A, 0x4C, 0x5E}}},
      {"hi-res, own colours, font 10", MapRow{10, RowMode::HiRes, true, {0x02, 0x94, 0x0E, 0x84, 0x30}}},
  };
  std::mt19937 random(5);
  const Document doc = RandomDocument(random);
  for (const auto& c : cases) {
    PixelBuffer palette(kCharPaletteWidth, kCharPaletteHeight);
    // With -1 no code is framed; an outline would be a difference from the literal picture, which
    // has none.
    PaintCharPalette(c.row, doc, -1, palette);
    EXPECT_TRUE(SamePixels(palette, LiteralPalette(c.row, doc))) << c.name;
  }
}

TEST(CharPalette, OutlinesTheFramedCodeOnly) {
  const Document doc;
  const MapRow row;
  for (int framed : {0, 65, 0xC1, 255}) {
    PixelBuffer palette(kCharPaletteWidth, kCharPaletteHeight);
    PaintCharPalette(row, doc, framed, palette);
    // Code 65 is in column 1 of row 4, so with cells of 16 pixels its corner is at 16, 64.
    const int x = framed % 16 * kCharPaletteCell, y = framed / 16 * kCharPaletteCell;
    const int last = kCharPaletteCell - 1;
    for (auto [dx, dy] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {last / 2, 0}})
      EXPECT_EQ(palette.At(x + dx, y + dy), kMapSelectionColor) << framed << " at " << dx << ", " << dy;
    // The rest is the plain palette.
    PixelBuffer plain(kCharPaletteWidth, kCharPaletteHeight);
    PaintCharPalette(row, doc, -1, plain);
    int differ = 0;
    for (int py = 0; py < plain.Height(); ++py)
      for (int px = 0; px < plain.Width(); ++px)
        if (plain.At(px, py) != palette.At(px, py)) {
          ++differ;
          EXPECT_TRUE(px >= x && px <= x + last && py >= y && py <= y + last) << px << ", " << py;
        }
    // Without a differing pixel the checks above would also pass on a plain palette that already
    // had the selection colour there.
    EXPECT_GT(differ, 0);
  }
}

// Point 20, 70 is in column 20 / 16 = 1 and row 70 / 16 = 4, so its code is 4 * 16 + 1 = 65.
// Points off the palette have to be told apart before dividing: -1 / 16 is 0 in C++ and would pass
// for column 0, and column 256 / 16 = 16 would run on into the next row as code 16.
TEST(CharPalette, CodeAtAPointIsTheCellThere) {
  const struct {
    int x, y, code;
  } cases[] = {
      {0, 0, 0},     {15, 15, 0},     {16, 0, 1},   {255, 0, 15},   {0, 16, 16},
      {20, 70, 65},  {255, 255, 255}, {256, 0, -1}, {0, 256, -1},   {-1, 5, -1},
      {17, 8 * 16 + 1, 0x81},
  };
  for (const auto& c : cases) EXPECT_EQ(CharPaletteCodeAt(c.x, c.y), c.code) << c.x << ", " << c.y;
}

}  // namespace
