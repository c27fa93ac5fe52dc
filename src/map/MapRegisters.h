#pragma once
// The colours a map row is shown with, and where a new map comes from.
#include <array>
#include <cstdint>

#include "document/AtariMap.h"
#include "document/Colors.h"
#include "document/Document.h"

using RowRegisters = std::array<uint8_t, kMapRegisterCount>;

// The five registers (COLBK, COLPF0..3) the row is shown with: its own, or
// the document's colours as that row's mode reads them (hi-res: COLPF1 = LUM,
// COLPF2 = COLBK = BAK; multicolour: COLBK = BAK, COLPF0..3 = PF0..PF3).
RowRegisters EffectiveRegisters(const MapRow& row, const Colors& colors);

// The view map as a map of its own size (60 x 40): empty cells become code 0,
// which is what the Atari shows there; every row hi-res in font 1 with the
// document's colours.
AtariMap AtariMapOfViewMap(const MapCells& view);
