#pragma once
// A screen map as the Atari shows it, apart from the project: each cell is one
// byte as ANTIC reads it, and each row has a font, a character mode and
// colours of its own. Any size from 1 x 1 to 1024 x 1024.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "document/Colors.h"

constexpr int kAtariMapMaxSide = 1024;
// The cells the Atari shows at once; a new map is one such window.
constexpr int kAtariWindowColumns = 40, kAtariWindowRows = 24;
constexpr int kNewAtariMapWidth = kAtariWindowColumns, kNewAtariMapHeight = kAtariWindowRows;

// ANTIC's numbers for the two character modes a row may use.
enum class RowMode : uint8_t { HiRes = 2, Multicolor = 4 };

// Colour registers in the order the map file stores them.
enum MapRegister { kColbk = 0, kColpf0, kColpf1, kColpf2, kColpf3, kMapRegisterCount };

struct MapRow {
  uint8_t font = 1;  // 1..10, a font of the document
  RowMode mode = RowMode::HiRes;
  // False: the document's colours (hi-res: COLPF1 = LUM, COLPF2 = COLBK = BAK;
  // multicolour: COLBK = BAK, COLPF0..3 = PF0..PF3); true: registers below.
  bool ownColors = false;
  std::array<uint8_t, kMapRegisterCount> registers{kDefaultBak, kDefaultPf0, kDefaultPf1,
                                                   kDefaultPf2, kDefaultPf3};

  bool operator==(const MapRow&) const = default;
};

struct AtariMap {
  int width = kNewAtariMapWidth, height = kNewAtariMapHeight;
  std::vector<MapRow> rows = std::vector<MapRow>(kNewAtariMapHeight);
  // Row by row. Bits 0-6: the character; bit 7: inverse video on a hi-res
  // row, COLPF3 instead of COLPF2 on a multicolour row.
  std::vector<uint8_t> cells = std::vector<uint8_t>(kNewAtariMapWidth * kNewAtariMapHeight, 0);

  static constexpr bool IsSize(int w, int h) {
    return w >= 1 && w <= kAtariMapMaxSide && h >= 1 && h <= kAtariMapMaxSide;
  }
  // A map of w x h cells of code 0, every row hi-res in font 1 with the document's colours.
  static AtariMap Blank(int w, int h) {
    AtariMap m;
    m.width = w;
    m.height = h;
    m.rows.assign(h, MapRow{});
    m.cells.assign(std::size_t(w) * h, 0);
    return m;
  }
  uint8_t& At(int column, int row) { return cells[std::size_t(row) * width + column]; }
  uint8_t At(int column, int row) const { return cells[std::size_t(row) * width + column]; }
  bool Holds(int column, int row) const { return column >= 0 && column < width && row >= 0 && row < height; }

  // Another size, keeping the contents at the top left; new cells are code 0
  // and new rows are like a new map's.
  void Resize(int w, int h) {
    AtariMap m = Blank(w, h);
    for (int r = 0; r < std::min(h, height); ++r) {
      m.rows[r] = rows[r];
      for (int c = 0; c < std::min(w, width); ++c) m.At(c, r) = At(c, r);
    }
    *this = std::move(m);
  }

  bool operator==(const AtariMap&) const = default;
};
