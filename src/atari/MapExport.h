#pragma once
// The view map for the user's own Atari program: its 2400 bytes raw, or as
// source text in the forms of the font's text export.
#include <cstdint>
#include <string>
#include <vector>

#include "document/Document.h"

// raw, asm-dec, asm-hex, action-dec, action-hex, basic, madpascal.
enum class MapFormat { Raw, AsmDec, AsmHex, ActionDec, ActionHex, Basic, MadPascal };
constexpr int kMapFormatCount = 7;

// The command line's names, in the order of MapFormat.
const std::vector<std::string>& MapFormatNames();
// The save dialog's names, in the same order.
const std::vector<std::string>& MapFormatLabels();

// The file's bytes: raw, the map row by row with empty cells as blank; the
// text formats as lines ending in CR LF, one map row a line (Atari BASIC,
// whose lines hold at most 120 characters, takes a row in three DATA lines).
std::vector<uint8_t> BuildMapFile(const MapCells& map, MapFormat format, uint8_t blank = 0);
