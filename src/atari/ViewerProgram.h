#pragma once
// The 6502 viewer that every Atari executable carries (atari/viewer.s), as
// the assembler makes it for its load address.
#include <cstdint>
#include <vector>

constexpr uint16_t kViewerAddress = 0x2000;
// The bytes the executable's writer fills in, from the program's start.
constexpr int kViewerModeOffset = 0;    // ANTIC mode of every line
constexpr int kViewerColorsOffset = 1;  // COLOR0..COLOR4
constexpr int kViewerEntryOffset = 6;   // where the program starts running
// Where the viewer finds the font and the map.
constexpr uint16_t kViewerFontAddress = 0x4000;
constexpr uint16_t kViewerMapAddress = 0x5000;

const std::vector<uint8_t>& ViewerProgram();
