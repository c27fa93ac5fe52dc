/*
 * Edits a map in place and returns what was overwritten, so that the caller can undo it. The block
 * edits clip their rectangle to the map with Intersect, save the old bytes with Record, and only
 * then write; larger edits are built from smaller ones by appending their changes in order.
 * UndoCellChanges replays such a list backwards. Row settings follow the same pattern through
 * SetRows and UndoRowChange, and an edit that finds nothing to do returns an empty change.
 */
#include "map/MapEdits.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "pixels/PixelBuffer.h"

namespace {

// The cells of area (inside the map) as they are now.
CellChange Record(const AtariMap& map, const CellRect& area) {
  // Nothing is clipped here: each row is copied as one run of bytes, so an area reaching past an
  // edge would pick up cells of the next row or read outside the vector.
  CellChange change{area, {}};
  change.before.reserve(std::size_t(area.columns) * std::size_t(area.rows));
  for (int r = area.row; r < area.row + area.rows; ++r) {
    const uint8_t* from = &map.cells[std::size_t(r) * map.width + area.column];
    change.before.insert(change.before.end(), from, from + area.columns);
  }
  return change;
}

// Goes to the end of the list, which keeps the order of writing that undo relies on.
void Append(MapChanges& to, MapChanges from) {
  for (CellChange& c : from) to.push_back(std::move(c));
}

}  // namespace

CellRect Intersect(const CellRect& a, const CellRect& b) {
  if (a.Empty() || b.Empty()) return {};
  // In 64 bits: a rectangle may reach far past the map.
  const long long c0 = std::max<long long>(a.column, b.column), r0 = std::max<long long>(a.row, b.row);
  // Ends are exclusive: columns -2 to 2 (column -2, columns 5) against a map 40 wide give c0 = 0
  // and c1 = 3, so 3 columns remain.
  const long long c1 = std::min<long long>(0LL + a.column + a.columns, 0LL + b.column + b.columns);
  const long long r1 = std::min<long long>(0LL + a.row + a.rows, 0LL + b.row + b.rows);
  if (c0 >= c1 || r0 >= r1) return {};
  return {int(c0), int(r0), int(c1 - c0), int(r1 - r0)};
}

CellRect WholeMap(const AtariMap& map) { return {0, 0, map.width, map.height}; }

CellRect RectBetween(int column0, int row0, int column1, int row1) {
  // The + 1 counts both corners: columns 5 and 3 give column 3 and a width of 3.
  return {std::min(column0, column1), std::min(row0, row1), std::abs(column1 - column0) + 1,
          std::abs(row1 - row0) + 1};
}

void UndoCellChanges(AtariMap& map, const MapChanges& changes) {
  // Last change first, because a later change may have recorded cells that an earlier one had
  // already altered. The areas are not checked, so the map must have the size it had when they
  // were recorded.
  for (auto c = changes.rbegin(); c != changes.rend(); ++c) {
    const CellRect& a = c->area;
    for (int r = 0; r < a.rows; ++r)
      std::copy_n(c->before.begin() + std::ptrdiff_t(r) * a.columns, a.columns,
                  map.cells.begin() + std::ptrdiff_t(a.row + r) * map.width + a.column);
  }
}

MapChanges StampCell(AtariMap& map, int column, int row, uint8_t code) {
  if (!map.Holds(column, row) || map.At(column, row) == code) return {};
  MapChanges changes{Record(map, {column, row, 1, 1})};
  map.At(column, row) = code;
  return changes;
}

MapChanges StrokeCells(AtariMap& map, int column0, int row0, int column1, int row1, uint8_t code) {
  MapChanges changes;
  // The line may run off the map, since StampCell drops cells outside it. A cell met twice is
  // recorded once, as it already holds code the second time.
  WalkLine(column0, row0, column1, row1, [&](int c, int r) { Append(changes, StampCell(map, c, r, code)); });
  return changes;
}

MapChanges StampSetTile(AtariMap& map, const SetCells& set, int column, int row, bool inverse) {
  const CellRect tile = Intersect({column, row, 5, 5}, WholeMap(map));
  bool changes = false;
  // A first pass only asks whether any cell would differ, so stamping the same tile again reports
  // no change. Set cell 7 lies at column + 2, row + 1; with inverse, character 0x21 is written as
  // 0xA1.
  for (int i = 0; i < kSetCells; ++i)
    if (IsCharCode(set[i]) && tile.Holds(column + i % 5, row + i / 5))
      changes |= map.At(column + i % 5, row + i / 5) != uint8_t(set[i] | (inverse ? 0x80 : 0));
  if (!changes) return {};
  // The whole clipped tile is recorded, including cells the set leaves alone; undo writes those
  // back with the value they still have.
  MapChanges recorded{Record(map, tile)};
  for (int i = 0; i < kSetCells; ++i)
    if (IsCharCode(set[i]) && tile.Holds(column + i % 5, row + i / 5))
      map.At(column + i % 5, row + i / 5) = uint8_t(set[i] | (inverse ? 0x80 : 0));
  return recorded;
}

MapBlock CopyBlock(const AtariMap& map, const CellRect& area) {
  // The block has the clipped size, so its top-left cell is the first one on the map, not the
  // corner of area when that lies outside.
  const CellRect a = Intersect(area, WholeMap(map));
  if (a.Empty()) return {};
  return {a.columns, a.rows, Record(map, a).before};
}

MapChanges FillRect(AtariMap& map, const CellRect& area, uint8_t code) {
  const CellRect a = Intersect(area, WholeMap(map));
  if (a.Empty()) return {};
  // Unlike StampCell, this reports the area even where the cells already hold code.
  MapChanges changes{Record(map, a)};
  for (int r = a.row; r < a.row + a.rows; ++r)
    std::fill_n(map.cells.begin() + std::ptrdiff_t(r) * map.width + a.column, a.columns, code);
  return changes;
}

MapChanges PasteBlock(AtariMap& map, const MapBlock& block, int column, int row) {
  const CellRect a = Intersect({column, row, block.width, block.height}, WholeMap(map));
  if (a.Empty()) return {};
  MapChanges changes{Record(map, a)};
  // Subtracting the unclipped position picks the right part of the block: pasted at column -2, its
  // column 2 lands in map column 0.
  for (int r = a.row; r < a.row + a.rows; ++r)
    for (int c = a.column; c < a.column + a.columns; ++c) map.At(c, r) = block.At(c - column, r - row);
  return changes;
}

MapChanges MoveBlock(AtariMap& map, const CellRect& area, int column, int row) {
  // The copy must come before the fill, which clears the source. When a block moves one column
  // right, the paste records zeros for the overlap and the fill holds the original bytes, so only
  // undoing in reverse restores them.
  const MapBlock block = CopyBlock(map, area);
  if (block.Empty()) return {};
  MapChanges changes = FillRect(map, area, 0);
  Append(changes, PasteBlock(map, block, column, row));
  return changes;
}

MapChanges FloodFill(AtariMap& map, int column, int row, uint8_t code) {
  if (!map.Holds(column, row)) return {};
  const uint8_t old = map.At(column, row);
  // The loop below ends because written cells stop matching old; if code were the same byte, it
  // would go on finding them.
  if (old == code) return {};
  // Span by span, from a list of seeds rather than the call stack.
  std::vector<bool> filled(map.cells.size());
  // The starting values make min and max take the first span as it is, and a last column still at
  // -1 marks a row that was not touched.
  std::vector<int> rowFirst(std::size_t(map.height), map.width), rowLast(std::size_t(map.height), -1);
  std::vector<std::pair<int, int>> seeds{{column, row}};
  while (!seeds.empty()) {
    const auto [c, r] = seeds.back();
    seeds.pop_back();
    // Another span may have filled this cell after it was put on the list.
    if (map.At(c, r) != old) continue;
    int left = c, right = c;
    while (left > 0 && map.At(left - 1, r) == old) --left;
    while (right + 1 < map.width && map.At(right + 1, r) == old) ++right;
    for (int x = left; x <= right; ++x) {
      map.At(x, r) = code;
      filled[std::size_t(r) * map.width + x] = true;
    }
    rowFirst[r] = std::min(rowFirst[r], left);
    rowLast[r] = std::max(rowLast[r], right);
    for (int next : {r - 1, r + 1}) {
      if (next < 0 || next >= map.height) continue;
      // One seed for each run of matching cells beside the span. For a span over columns 2 to 8
      // and a neighbouring row matching at 1-3 and 6-9, the seeds are 2 and 6; the first widens to
      // column 1 when it is taken up.
      for (int x = left; x <= right; ++x)
        if (map.At(x, next) == old && (x == left || map.At(x - 1, next) != old)) seeds.push_back({x, next});
    }
  }
  // Each row's filled cells, first to last, as they were.
  MapChanges changes;
  for (int r = 0; r < map.height; ++r) {
    if (rowLast[r] < 0) continue;
    // The map is already filled here, so Record reads code in the filled cells and those get old
    // back. Cells between two spans were never written and are recorded correctly as they stand.
    CellChange change = Record(map, {rowFirst[r], r, rowLast[r] - rowFirst[r] + 1, 1});
    for (int x = rowFirst[r]; x <= rowLast[r]; ++x)
      if (filled[std::size_t(r) * map.width + x]) change.before[std::size_t(x - rowFirst[r])] = old;
    changes.push_back(std::move(change));
  }
  return changes;
}

RowChange SetRows(AtariMap& map, int first, int last, const RowSettings& settings) {
  if (first > last) std::swap(first, last);
  first = std::max(first, 0);
  last = std::min(last, map.height - 1);
  // Both ends beyond the same edge leave nothing after clipping, and the iterators below need
  // first <= last.
  if (first > last) return {};
  RowChange change{first, std::vector<MapRow>(map.rows.begin() + first, map.rows.begin() + last + 1)};
  for (int r = first; r <= last; ++r) {
    MapRow& row = map.rows[r];
    // A font number out of range is ignored, and the row keeps its font.
    if (settings.font && IsFontNumber(*settings.font)) row.font = *settings.font;
    // An absent mode compares unequal to both values, so this test covers "not given" as well as a
    // value that is neither mode.
    if (settings.mode == RowMode::HiRes || settings.mode == RowMode::Multicolor) row.mode = *settings.mode;
    if (settings.ownColors) row.ownColors = *settings.ownColors;
    if (settings.registers) row.registers = *settings.registers;
  }
  return change;
}

void UndoRowChange(AtariMap& map, const RowChange& change) {
  // Rows that no longer exist because the map has become shorter are skipped.
  for (std::size_t i = 0; i < change.before.size(); ++i)
    if (change.first + int(i) < map.height) map.rows[change.first + i] = change.before[i];
}
