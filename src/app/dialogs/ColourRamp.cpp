/*
 * Builds the ramp from the first colour's hue bits and a luminance level interpolated between the
 * two colours.
 */
#include "app/dialogs/ColourRamp.h"

#include <cmath>

std::vector<uint8_t> RampValues(uint8_t from, uint8_t to, int count) {
  std::vector<uint8_t> values;
  // Luminance in its eight levels, bits 1-3.
  const int hue = from & 0xF0, first = (from & 0x0F) >> 1, last = (to & 0x0F) >> 1;
  for (int i = 0; i < count; ++i) {
    // A single value takes t = 0, which avoids a division by zero.
    const double t = count > 1 ? double(i) / (count - 1) : 0.0;
    const int level = int(std::lround(first + (last - first) * t));
    // From 0x22 to 0x2E in 3 values, the levels 1, 4, 7 give 0x22, 0x28, 0x2E.
    values.push_back(uint8_t(hue | (level << 1)));
  }
  return values;
}
