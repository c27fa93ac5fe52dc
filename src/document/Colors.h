#pragma once
// The six Atari colours: each register's Atari colour number (hue x 16 +
// luminance) and, apart from it, the RGB colour it is painted with.
#include <array>
#include <cstdint>

#include "pixels/PixelBuffer.h"

// Colour indexes: LUM, BAK, PF0, PF1, PF2, PF3.
enum ColorIndex { kLum = 1, kBak = 2, kPf0 = 3, kPf1 = 4, kPf2 = 5, kPf3 = 6 };

// A display colour as the files store it: red + 256 x green + 65536 x blue.
constexpr uint32_t ColorRef(int r, int g, int b) {
  return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}
constexpr Pixel PixelOfColorRef(uint32_t ref) {
  return MakePixel(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}
constexpr uint32_t ColorRefOfPixel(Pixel p) {
  return ColorRef(PixelRed(p), PixelGreen(p), PixelBlue(p));
}

// The colour numbers a new project starts with.
constexpr int kDefaultLum = 14, kDefaultBak = 0, kDefaultPf0 = 24, kDefaultPf1 = 184,
              kDefaultPf2 = 134, kDefaultPf3 = 68;

struct Colors {
  // Entries 1..6 are LUM, BAK, PF0, PF1, PF2, PF3; entry 0 stays 0.
  std::array<int32_t, 7> ColorRegisters{0,          kDefaultLum, kDefaultBak, kDefaultPf0,
                                        kDefaultPf1, kDefaultPf2, kDefaultPf3};
  std::array<uint32_t, 7> DisplayColors{0,
                                        ColorRef(255, 255, 255),
                                        ColorRef(0, 0, 0),
                                        ColorRef(194, 119, 31),
                                        ColorRef(71, 183, 27),
                                        ColorRef(44, 119, 207),
                                        ColorRef(149, 20, 123)};

  // The pixel colour index 1..6 is painted with.
  Pixel DisplayPixel(int colorIndex) const { return PixelOfColorRef(DisplayColors[colorIndex]); }

  bool operator==(const Colors&) const = default;
};
