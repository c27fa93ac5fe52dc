#pragma once
// The user's work as an Atari DOS executable (.xex): the viewer program, the
// font, the view map and the run address, each a load segment after the
// $FFFF header.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "document/Document.h"

constexpr int kAtariMapBytes = kMapColumns * kMapRows;

// The pieces of any DOS executable: after the $FFFF header, segments of bytes
// with the addresses they load to; the one at RUNAD says where to start.
void PutLoadSegment(std::vector<uint8_t>& out, uint16_t address, std::span<const uint8_t> bytes);
void PutRunAddress(std::vector<uint8_t>& out, uint16_t address);

// A font as the Atari reads it: byte 8c + y is row y of character c.
std::array<uint8_t, kFontBytes> AtariFontBytes(const Font& font);

// The map as the Atari reads it: row by row, 60 bytes a row, each cell its
// character code and an empty cell blank.
std::array<uint8_t, kAtariMapBytes> MapBytes(const MapCells& map, uint8_t blank = 0);

// The map an executable of a lone font shows: its 128 characters in four
// rows of 32 inside the first screen, every other cell empty.
MapCells FontShowcaseMap();

// The colour registers COLOR0..COLOR4 the viewer sets: in hi-res the
// characters' luminance (COLOR1) from LUM and the background and border
// (COLOR2, COLOR4) from BAK; in GFX PF0..PF3 and BAK as they are.
std::array<uint8_t, 5> ViewerColors(const Colors& colors, bool gfx);

// The executable: the viewer in ANTIC mode 2 (hi-res) or 4 (gfx), the font
// on a 1 KB boundary, the map (empty cells as blank) and the run address.
std::vector<uint8_t> BuildAtariExecutable(const Font& font, const MapCells& map,
                                          const Colors& colors, bool gfx, uint8_t blank);
