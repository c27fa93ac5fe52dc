#pragma once
// Each file kind as bytes in, value out, and back. No dialogs, no disk: the
// caller reads and writes the bytes. A decoder given bytes without its
// signature fails with the reason, in the words the editor shows.
// Reading past the end of the bytes yields 0, as the formats have always
// been read; values a damaged file may hold become empty cells.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/AtariMap.h"
#include "document/Document.h"
#include "document/Result.h"

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

// Font: the 1024 Atari bytes. Any bytes decode: the first 1024 are the rows,
// missing ones are 0, further ones are ignored. A font range is the rows of
// characters from..to, and loads as a font.
Bytes EncodeFont(const Font& font);
Font DecodeFont(ByteSpan bytes);
Bytes EncodeFontRange(const Font& font, int from, int to);

// One set (.set) and all sets 1..100 (.sets).
Bytes EncodeSet(const SetCells& set);
Result<SetCells> DecodeSet(ByteSpan bytes);
using AllSets = std::array<SetCells, kSetCount>;  // sets 1..100 as entries 0..99
Bytes EncodeAllSets(const Document& doc);
Result<AllSets> DecodeAllSets(ByteSpan bytes);
// A stored cell byte: 0..127 is a character, anything else an empty cell.
int32_t SetCellOfByte(uint8_t byte);

Bytes EncodeColors(const Colors& colors);
Result<Colors> DecodeColors(ByteSpan bytes);

Bytes EncodeViewMap(const MapCells& map);
Result<MapCells> DecodeViewMap(ByteSpan bytes);
// A stored map cell: -1..127 as itself, anything else empty.
int32_t MapCellOfValue(int32_t value);

// The whole document. Font 0 and set 0, which no file holds, stay blank.
Bytes EncodeProject(const Document& doc);
Result<Document> DecodeProject(ByteSpan bytes);

// A map of the map editor (.gbmap): "GBMP", version 1, the size, eight bytes
// a row (font, mode, flags, the five registers), then the cells. Exactly that
// long; any other length or value fails with the reason.
Bytes EncodeAtariMap(const AtariMap& map);
Result<AtariMap> DecodeAtariMap(ByteSpan bytes);
