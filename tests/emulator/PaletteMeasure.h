#pragma once
// The emulator's colours read off its screen: an Atari program shows every
// colour number on a scan line of its own, and the screen gives their RGB.
#include <cstdint>
#include <string>
#include <vector>

#include "color/Palette.h"
#include "document/Result.h"
#include "emulator/EmulatorKit.h"

// The executable: with the playfield off, COLBK is changed at every scan line
// from line 32 on to colour numbers 0, 2, ..., 254; the lines around the band
// show colour $0E.
std::vector<uint8_t> ColourBandExecutable();

// The palette the emulator shows running the band under server, with extra
// arguments (-pal, -ntsc, -palettep FILE...); files go to folder, named
// after label. Fails when the band did not show within a minute.
Result<Palette> MeasurePalette(const std::string& emulator, const XServer& server, const std::string& folder,
                               const std::vector<std::string>& extra, const std::string& label);

// A palette as C++ table rows: one hue a line, its eight luminances as 0xRRGGBB.
std::string PaletteRows(const Palette& palette);
