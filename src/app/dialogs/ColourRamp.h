#pragma once
// The colour ramp of map rows: one register across the selected rows, from
// one colour to another. The hue is the first colour's throughout; the
// luminance steps evenly from the first colour's to the second's.
#include <cstdint>
#include <vector>

#include "document/AtariMap.h"

struct ColourRamp {
  int reg = 0;  // kColbk..kColpf3
  uint8_t from = 0, to = 0;
};

// count values (the first from, the last with to's luminance), each an even
// colour number, since the Atari ignores bit 0.
std::vector<uint8_t> RampValues(uint8_t from, uint8_t to, int count);
