/*
 * Turns a map into Tiled's JSON and the tileset pictures it refers to. MakeTiledMap first gathers
 * the distinct looks of the rows and notes which one each row uses. It then has TilesetPicture
 * paint the 256 codes for each look with the ordinary map painter, and writes the cells as tile
 * numbers. The position of a look in the list ties together its picture's name, its first tile
 * number and its rows' cells, so the order must stay the same throughout.
 */
#include "map/TiledMap.h"

#include <algorithm>

#include "map/MapPaint.h"
#include "map/MapRegisters.h"

namespace {

constexpr int kTilesetColumns = 16;

// What a row's tiles look like: two rows alike share a tileset.
struct Look {
  uint8_t font;
  RowMode mode;
  RowRegisters registers;
  bool operator==(const Look&) const = default;
};

// Quotes and backslashes are escaped, while control characters are dropped. The unsigned cast
// matters where char is signed: bytes from 0x80 up would otherwise be negative and dropped too.
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) continue;
    out += c;
  }
  return out + "\"";
}

PixelBuffer TilesetPicture(const Look& look, const Document& doc, const Palette& palette) {
  AtariMap codes = AtariMap::Blank(kTilesetColumns, 256 / kTilesetColumns);
  for (int code = 0; code < 256; ++code) codes.cells[std::size_t(code)] = uint8_t(code);
  for (MapRow& row : codes.rows) {
    row.font = look.font;
    row.mode = look.mode;
    // Makes EffectiveRegisters return the look's registers as they are, instead of deriving them
    // again from the document's colours.
    row.ownColors = true;
    std::copy(look.registers.begin(), look.registers.end(), row.registers.begin());
  }
  MapPaintOptions options;
  options.zoom = 1;
  options.palette = &palette;
  PixelBuffer picture(8 * codes.width, 8 * codes.height);
  PaintAtariMap(codes, doc, options, picture);
  return picture;
}

}  // namespace

TiledMap MakeTiledMap(const AtariMap& map, const Document& doc, const Palette& palette,
                      const std::string& imageStem) {
  TiledMap out;
  std::vector<Look> looks;
  std::vector<int> rowLook(std::size_t(map.height));
  for (int r = 0; r < map.height; ++r) {
    const MapRow& row = map.rows[std::size_t(r)];
    const Look look{row.font, row.mode, EffectiveRegisters(row, doc.colors)};
    auto it = std::find(looks.begin(), looks.end(), look);
    // The index is taken from the iterator insert returns, as growing the vector can invalidate
    // older ones.
    if (it == looks.end()) it = looks.insert(looks.end(), look);
    rowLook[std::size_t(r)] = int(it - looks.begin());
  }
  std::string tilesets;
  for (std::size_t k = 0; k < looks.size(); ++k) {
    const Look& look = looks[k];
    TiledMap::Tileset set{imageStem + "-" + std::to_string(k + 1) + ".png", TilesetPicture(look, doc, palette)};
    const std::string name = "font " + std::to_string(look.font) + (look.mode == RowMode::HiRes ? " hi-res" : " multicolour");
    // Each tileset takes 256 numbers: the first starts at 1, the second at 257.
    tilesets += std::string(k ? "," : "") + "\n  {\"firstgid\":" + std::to_string(1 + 256 * k) + ",\"name\":" +
                JsonString(name) + ",\"image\":" + JsonString(set.image) + ",\"imagewidth\":" +
                std::to_string(set.picture.Width()) + ",\"imageheight\":" + std::to_string(set.picture.Height()) +
                ",\"tilewidth\":8,\"tileheight\":8,\"tilecount\":256,\"columns\":16,\"margin\":0,\"spacing\":0," +
                "\"properties\":[{\"name\":\"antic_mode\",\"type\":\"int\",\"value\":" +
                (look.mode == RowMode::HiRes ? "2" : "4") + "},{\"name\":\"font\",\"type\":\"int\",\"value\":" +
                std::to_string(look.font) + "}]}";
    out.tilesets.push_back(std::move(set));
  }
  std::string data;
  for (int r = 0; r < map.height; ++r) {
    data += r ? ",\n   " : "";
    // Code 65 in a row using the second look becomes 1 + 256 + 65 = 322.
    for (int c = 0; c < map.width; ++c)
      data += (c ? "," : "") + std::to_string(1 + 256 * rowLook[std::size_t(r)] + map.At(c, r));
  }
  const std::string w = std::to_string(map.width), h = std::to_string(map.height);
  out.json = "{\"type\":\"map\",\"version\":\"1.11\",\"orientation\":\"orthogonal\",\"renderorder\":\"right-down\",\n"
             " \"width\":" + w + ",\"height\":" + h +
             ",\"tilewidth\":8,\"tileheight\":8,\"infinite\":false,\"nextlayerid\":2,\"nextobjectid\":1,\n"
             " \"tilesets\":[" + tilesets + "],\n"
             " \"layers\":[{\"id\":1,\"name\":\"map\",\"type\":\"tilelayer\",\"x\":0,\"y\":0,\"width\":" + w +
             ",\"height\":" + h + ",\"opacity\":1,\"visible\":true,\n  \"data\":[" + data + "]}]}\n";
  return out;
}
