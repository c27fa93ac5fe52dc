/*
 * Flattens the map's rows into bytes, with each row's colours already resolved by
 * EffectiveRegisters.
 */
#include "map/MapRowTable.h"

#include "map/MapRegisters.h"

std::vector<uint8_t> MapRowTable(const AtariMap& map, const Colors& colors) {
  std::vector<uint8_t> table;
  table.reserve(map.rows.size() * kRowTableEntryBytes);
  for (const MapRow& row : map.rows) {
    // The enum's own value is written, so renumbering RowMode would change the table.
    table.push_back(uint8_t(row.mode));
    table.push_back(row.font);
    const RowRegisters shown = EffectiveRegisters(row, colors);
    table.insert(table.end(), shown.begin(), shown.end());
  }
  return table;
}
