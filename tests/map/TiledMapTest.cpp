// The Tiled export: the map file's text to the byte for a small map, and
// each tileset's tiles the map's own painting of their codes.
#include <gtest/gtest.h>

#include "map/MapPaint.h"
#include "map/TiledMap.h"

namespace {

AtariMap TwoLookMap() {
  AtariMap map = AtariMap::Blank(2, 3);
  map.cells = {0x21, 0x22, 0xA1, 0x00, 0x7F, 0x80};
  map.rows[1] = {2, RowMode::Multicolor, true, {0x10, 0x22, 0x34, 0x46, 0x58}};
  return map;  // rows 0 and 2 alike: hi-res in font 1 with the document's colours
}

TEST(TiledMap, TheMapFileToTheByte) {
  const TiledMap tiled = MakeTiledMap(TwoLookMap(), Document::StartUp(), BuiltInPalette(), "level");
  EXPECT_EQ(tiled.json,
            "{\"type\":\"map\",\"version\":\"1.11\",\"orientation\":\"orthogonal\",\"renderorder\":\"right-down\",\n"
            " \"width\":2,\"height\":3,\"tilewidth\":8,\"tileheight\":8,\"infinite\":false,\"nextlayerid\":2,\"nextobjectid\":1,\n"
            " \"tilesets\":[\n"
            "  {\"firstgid\":1,\"name\":\"font 1 hi-res\",\"image\":\"level-1.png\",\"imagewidth\":128,\"imageheight\":128,"
            "\"tilewidth\":8,\"tileheight\":8,\"tilecount\":256,\"columns\":16,\"margin\":0,\"spacing\":0,"
            "\"properties\":[{\"name\":\"antic_mode\",\"type\":\"int\",\"value\":2},{\"name\":\"font\",\"type\":\"int\",\"value\":1}]},\n"
            "  {\"firstgid\":257,\"name\":\"font 2 multicolour\",\"image\":\"level-2.png\",\"imagewidth\":128,\"imageheight\":128,"
            "\"tilewidth\":8,\"tileheight\":8,\"tilecount\":256,\"columns\":16,\"margin\":0,\"spacing\":0,"
            "\"properties\":[{\"name\":\"antic_mode\",\"type\":\"int\",\"value\":4},{\"name\":\"font\",\"type\":\"int\",\"value\":2}]}],\n"
            " \"layers\":[{\"id\":1,\"name\":\"map\",\"type\":\"tilelayer\",\"x\":0,\"y\":0,\"width\":2,\"height\":3,"
            "\"opacity\":1,\"visible\":true,\n"
            "  \"data\":[34,35,\n   418,257,\n   128,129]}]}\n");
}

// Tile k of a tileset, at (16 * (k % 16), 8 * (k / 16))... of 8 x 8 pixels,
// is code k painted by the map painter in that row's look and palette.
TEST(TiledMap, EachTileIsItsCodeAsTheMapShowsIt) {
  Document doc = Document::StartUp();
  for (int c = 0; c < kCharCount; ++c) doc.FontBank[2][c].rows = {uint8_t(c), 0x1B, 0xE4, uint8_t(~c), 0, 0xFF, 0x5A, 0xA5};
  const AtariMap map = TwoLookMap();
  const TiledMap tiled = MakeTiledMap(map, doc, PalPalette(), "level");
  ASSERT_EQ(tiled.tilesets.size(), 2u);
  for (const int row : {0, 1}) {
    const PixelBuffer& picture = tiled.tilesets[std::size_t(row)].picture;
    for (const int code : {0, 0x21, 0x7F, 0x80, 0xC5, 0xFF}) {
      AtariMap one = AtariMap::Blank(1, 1);
      one.rows[0] = map.rows[std::size_t(row)];
      one.cells[0] = uint8_t(code);
      MapPaintOptions o;
      o.zoom = 1;
      o.palette = &PalPalette();
      PixelBuffer tile(8, 8);
      PaintAtariMap(one, doc, o, tile);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          ASSERT_EQ(picture.At(8 * (code % 16) + x, 8 * (code / 16) + y), tile.At(x, y))
              << "row " << row << " code " << code << " at " << x << "," << y;
    }
  }
}

}  // namespace
