#pragma once
// A map's rows as a table for the user's own program to build its display
// list and display-list interrupts from.
#include <cstdint>
#include <vector>

#include "document/AtariMap.h"
#include "document/Colors.h"

// The bytes of one row's entry: ANTIC mode (2 or 4), font (1..10), then
// COLBK, COLPF0, COLPF1, COLPF2, COLPF3 as the row shows them.
constexpr int kRowTableEntryBytes = 2 + kMapRegisterCount;

// An entry per row, top to bottom; a row without colours of its own gets the
// document's colours as its mode reads them, as the map is painted.
std::vector<uint8_t> MapRowTable(const AtariMap& map, const Colors& colors);
