#pragma once
#include <cstdint>

#include "render/PixelBuffer.h"

// Colour indexes: LUM, BAK, PF0, PF1, PF2, PF3.
enum ColorIndex { kLum = 1, kBak = 2, kPf0 = 3, kPf1 = 4, kPf2 = 5, kPf3 = 6 };

// A display colour as stored in DisplayColors and the files:
// red + 256 x green + 65536 x blue.
constexpr uint32_t ColorRef(int r, int g, int b) {
  return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}
constexpr Pixel PixelOfColorRef(uint32_t ref) {
  return MakePixel(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}
constexpr uint32_t ColorRefOfPixel(Pixel p) {
  return ColorRef(PixelRed(p), PixelGreen(p), PixelBlue(p));
}

// The pixel with which colour index 1..6 is painted now.
Pixel DisplayPixel(int colorIndex);

void SetDefaultDisplayColors();
void SetDefaultColorRegisters();

// A left (button 1) or right (button 2) click on the swatch of colour index
// swatch: the button's drawing colour as the mode allows. Returns the new index.
int ChooseSwatchColor(int swatch, int button);

// Gives both mouse buttons the drawing colours of the mode just entered:
// the GFX pair survives hi-res mode, hi-res always starts with LUM and BAK.
void SwitchButtonColors(int newGfxMode);
