#pragma once
// Each file kind as bytes in, value out, and back. No dialogs, no disk: the
// caller reads and writes the bytes. A decoder given bytes without its
// signature returns nothing and says why, in the words the editor shows.
// Reading past the end of the bytes yields 0, as the formats have always
// been read; values a damaged file may hold become empty cells.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/Document.h"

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
std::optional<SetCells> DecodeSet(ByteSpan bytes, std::string& whyNot);
using AllSets = std::array<SetCells, kSetCount>;  // sets 1..100 as entries 0..99
Bytes EncodeAllSets(const Document& doc);
std::optional<AllSets> DecodeAllSets(ByteSpan bytes, std::string& whyNot);
// A stored cell byte: 0..127 is a character, anything else an empty cell.
int32_t SetCellOfByte(uint8_t byte);

Bytes EncodeColors(const Colors& colors);
std::optional<Colors> DecodeColors(ByteSpan bytes, std::string& whyNot);

Bytes EncodeViewMap(const MapCells& map);
std::optional<MapCells> DecodeViewMap(ByteSpan bytes, std::string& whyNot);
// A stored map cell: -1..127 as itself, anything else empty.
int32_t MapCellOfValue(int32_t value);

// The whole document. Font 0 and set 0, which no file holds, stay blank.
Bytes EncodeProject(const Document& doc);
std::optional<Document> DecodeProject(ByteSpan bytes, std::string& whyNot);
