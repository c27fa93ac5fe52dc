/*
 * Works out the colours a row shows from its own registers or the document's, and turns a view map
 * into a map.
 */
#include "map/MapRegisters.h"

RowRegisters EffectiveRegisters(const MapRow& row, const Colors& colors) {
  if (row.ownColors) return row.registers;
  auto reg = [&](int index) { return uint8_t(colors.ColorRegisters[index]); };
  const bool hires = row.mode == RowMode::HiRes;
  return {reg(kBak), reg(kPf0), hires ? reg(kLum) : reg(kPf1), hires ? reg(kBak) : reg(kPf2), reg(kPf3)};
}

AtariMap AtariMapOfViewMap(const MapCells& view) {
  // Cells that fail IsCharCode keep what Blank gave them.
  AtariMap map = AtariMap::Blank(kMapColumns, kMapRows);
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r)
      if (IsCharCode(view[c][r])) map.At(c, r) = uint8_t(view[c][r]);
  return map;
}
