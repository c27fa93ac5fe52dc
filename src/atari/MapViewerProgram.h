#pragma once
// The 6502 viewer of a map's executable (atari/mapviewer.s), as the
// assembler makes it for its load address.
#include <cstdint>
#include <vector>

constexpr uint16_t kMapViewerAddress = 0x2000;
// The words the executable's writer fills in, from the program's start.
constexpr int kMapViewerTopRecordOffset = 0;  // the record of the window's top row
constexpr int kMapViewerLeftOffset = 2;       // the window's top-left cell
constexpr int kMapViewerTopOffset = 4;
constexpr int kMapViewerMaxLeftOffset = 6;    // the last top-left cell there is
constexpr int kMapViewerMaxTopOffset = 8;
constexpr int kMapViewerDisplayListOffset = 10;
constexpr int kMapViewerEntryOffset = 88;     // where the program starts running
// A row's record after the program: its first cell's address, its ANTIC
// mode, its CHBASE, then five pairs of a colour register (the low byte of its
// address) and its value, in the order the line's interrupt stores them: only
// CHBASE and the first three pairs change between two lines of text, the
// last two while the row's first scan line is drawn.
constexpr int kMapViewerRecordBytes = 14;
constexpr int kMapViewerPairsOffset = 4;
constexpr int kMapViewerOnTimePairs = 3;

const std::vector<uint8_t>& MapViewerProgram();
