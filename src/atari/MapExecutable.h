#pragma once
// A map as an Atari DOS executable: the map viewer (atari/mapviewer.s), a
// record per row, the fonts the rows use and the cells. The Atari shows a
// 40 x 24 window onto the map, each row in its mode, font and colours, and
// scrolls it a cell at a time with the arrow keys and the joystick.
#include <cstdint>
#include <vector>

#include "document/AtariMap.h"
#include "document/Document.h"
#include "document/Result.h"

// Where the executable's memory ends: an XL's operating system begins there
// (with BASIC off, as the emulator runs it).
constexpr unsigned kMapMemoryEnd = 0xC000;

// The executable with the window's top-left cell at (column, row), moved in
// as far as the window needs to lie on the map; or, for a map whose rows,
// fonts and cells do not fit the Atari's memory, by how many bytes.
Result<std::vector<uint8_t>> BuildMapExecutable(const Document& doc, const AtariMap& map,
                                                int column = 0, int row = 0);
