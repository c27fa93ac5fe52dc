/*
 * Gives the tests their document colours as pixels, and a short text that names where two pictures
 * part.
 */
#include "CanvasCompare.h"

#include <sstream>

Pixel Lum(const Colors& colors) { return colors.DisplayPixel(kLum); }
Pixel Bak(const Colors& colors) { return colors.DisplayPixel(kBak); }
Pixel Pf(const Colors& colors, int n) { return colors.DisplayPixel(kPf0 + n); }

std::string FirstDifference(const PixelBuffer& actual, const PixelBuffer& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return "sizes differ";
  int count = 0;
  std::ostringstream first;
  // Scans row by row, so the pixel named is the topmost, then leftmost. The && lets count++ run
  // for differing pixels only: one is written, all are counted.
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x)
      if (actual.At(x, y) != expected.At(x, y) && count++ == 0)
        first << "(" << x << "," << y << ") is " << std::hex << actual.At(x, y) << " not "
              << expected.At(x, y) << std::dec;
  if (count == 0) return "";
  return first.str() + ", " + std::to_string(count) + " pixels differ";
}
