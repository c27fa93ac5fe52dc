#pragma once
// A map for the Tiled map editor: one tile layer of the map's cells (JSON,
// the "orthogonal" map of 8 x 8 tiles) and, for each look a row has (font,
// mode and the colours it shows), a tileset picture of the 256 codes as the
// map shows them, 16 to a line: codes 0-127, then the same with bit 7. A
// cell's tile is 1 + 256 k + its code, k its row's tileset, so code 0 is
// never Tiled's empty tile 0.
#include <string>
#include <vector>

#include "color/Palette.h"
#include "document/AtariMap.h"
#include "document/Document.h"
#include "pixels/PixelBuffer.h"

struct TiledMap {
  std::string json;  // the map file
  struct Tileset {
    std::string image;  // its picture's file name, beside the map file
    PixelBuffer picture;
  };
  std::vector<Tileset> tilesets;
};

// imageStem names the pictures: imageStem + "-1.png", "-2.png"...
TiledMap MakeTiledMap(const AtariMap& map, const Document& doc, const Palette& palette,
                      const std::string& imageStem);
