#include "color/Colors.h"

#include "app/State.h"

Pixel DisplayPixel(int colorIndex) { return PixelOfColorRef(DisplayColors[colorIndex]); }

void SetDefaultDisplayColors() {
  DisplayColors[0] = 0;
  DisplayColors[kLum] = ColorRef(255, 255, 255);
  DisplayColors[kBak] = ColorRef(0, 0, 0);
  DisplayColors[kPf0] = ColorRef(194, 119, 31);
  DisplayColors[kPf1] = ColorRef(71, 183, 27);
  DisplayColors[kPf2] = ColorRef(44, 119, 207);
  DisplayColors[kPf3] = ColorRef(149, 20, 123);
}

void SetDefaultColorRegisters() {
  const int32_t defaults[7] = {0, 14, 0, 184, 184, 134, 68};
  for (int k = 0; k < 7; ++k) ColorRegisters[k] = defaults[k];
}

namespace {

// Which swatches a button may take in each mode.
bool Allowed(int swatch, int gfxMode) {
  if (gfxMode == 0) return swatch == kLum || swatch == kBak;
  return swatch >= kBak && swatch <= kPf2;
}

}  // namespace

int ChooseSwatchColor(int swatch, int button) {
  int& color = button == 1 ? LeftColor : RightColor;
  if (Allowed(swatch, GfxMode)) color = swatch;
  return color;
}

void SwitchButtonColors(int newGfxMode) {
  if (newGfxMode == 1) {
    LeftColor = SavedLeftColor;
    RightColor = SavedRightColor;
  } else {
    SavedLeftColor = LeftColor;
    SavedRightColor = RightColor;
    LeftColor = kLum;
    RightColor = kBak;
  }
}
