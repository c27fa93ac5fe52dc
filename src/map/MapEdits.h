#pragma once
// Changes to a map's cells and rows. Each edit tells which cells it wrote and
// what they held before, so that a window repaints only those and a history
// keeps only them. Cells outside the map are never written.
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "document/AtariMap.h"
#include "document/Document.h"

// A rectangle of cells; empty when either side is 0 or less.
struct CellRect {
  int column = 0, row = 0, columns = 0, rows = 0;

  bool Empty() const { return columns <= 0 || rows <= 0; }
  bool Holds(int c, int r) const {
    return c >= column && c < column + columns && r >= row && r < row + rows;
  }
  bool operator==(const CellRect&) const = default;
};

// The part of a that also lies in b (empty if none).
CellRect Intersect(const CellRect& a, const CellRect& b);
CellRect WholeMap(const AtariMap& map);
// The rectangle from one corner cell to the other, both included, in any order.
CellRect RectBetween(int column0, int row0, int column1, int row1);

// A rectangle the edit wrote, inside the map, with the bytes it held before,
// row by row.
struct CellChange {
  CellRect area;
  std::vector<uint8_t> before;
};
// In the order they were written; undone in the reverse order, they give back
// the map as it was even where they overlap.
using MapChanges = std::vector<CellChange>;

// Puts back what changes overwrote.
void UndoCellChanges(AtariMap& map, const MapChanges& changes);

// One cell takes code (all eight bits, as ANTIC reads them).
MapChanges StampCell(AtariMap& map, int column, int row, uint8_t code);

// Every cell of the gapless line from one cell to the other, both included,
// takes code; cells already holding it are not reported.
MapChanges StrokeCells(AtariMap& map, int column0, int row0, int column1, int row1, uint8_t code);

// A set as a 5 x 5 tile with its top-left cell on (column, row): each filled
// set cell puts its character (with bit 7 when inverse); empty set cells and
// the part beyond the map's edges change nothing.
MapChanges StampSetTile(AtariMap& map, const SetCells& set, int column, int row, bool inverse);

// A rectangle of cells apart from any map: what Copy and Cut keep.
struct MapBlock {
  int width = 0, height = 0;
  std::vector<uint8_t> cells;  // row by row

  bool Empty() const { return width <= 0 || height <= 0; }
  uint8_t At(int column, int row) const { return cells[std::size_t(row) * width + column]; }
  bool operator==(const MapBlock&) const = default;
};

// The cells of area that lie on the map.
MapBlock CopyBlock(const AtariMap& map, const CellRect& area);
// Every cell of area (clipped to the map) takes code; Cut is Copy, then a fill with 0.
MapChanges FillRect(AtariMap& map, const CellRect& area, uint8_t code);
// The block with its top-left cell on (column, row), clipped at the map's edges.
MapChanges PasteBlock(AtariMap& map, const MapBlock& block, int column, int row);
// The cells of area (clipped to the map) go to the rectangle whose top-left
// is (column, row): the cells they leave become code 0, then the block lands
// (clipped), so a move onto an overlapping place keeps all of the block.
MapChanges MoveBlock(AtariMap& map, const CellRect& area, int column, int row);

// The cells 4-connected to (column, row) that hold the same byte take code.
// Works without recursion, so the largest map of one code fills in one go.
MapChanges FloodFill(AtariMap& map, int column, int row, uint8_t code);

// What the row panel sets; what is not given stays as each row has it.
struct RowSettings {
  std::optional<uint8_t> font;  // 1..10
  std::optional<RowMode> mode;
  std::optional<bool> ownColors;
  std::optional<std::array<uint8_t, kMapRegisterCount>> registers;
};

// Rows first..first + before.size() - 1 as they were.
struct RowChange {
  int first = 0;
  std::vector<MapRow> before;
};

// Rows first..last (clipped to the map, in any order) take settings.
RowChange SetRows(AtariMap& map, int first, int last, const RowSettings& settings);
void UndoRowChange(AtariMap& map, const RowChange& change);

// Whatever one edit of a map changed, as it returned it: cells, rows' settings,
// or the whole map (the map as it was, its size too).
using MapEdit = std::variant<MapChanges, RowChange, AtariMap>;
