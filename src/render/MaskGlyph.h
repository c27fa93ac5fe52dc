#pragma once
// Mask drawing (GFX mode, DisplayMode 2): each pixel pair of a character is a
// cell of 2 scale x scale at (left + scale x, top + scale y). Under the current
// font's pair lies the same pair of the next font, see-through, crossed by a
// grey X where it has colour. Fonts 9 and 10 have no next font to show.
#include <cstdint>

#include "render/PixelBuffer.h"

// The colours of Mask drawing for the current font and display colours.
struct MaskPalette {
  MaskPalette();
  Pixel pal[4];     // BAK, PF0, PF1, PF2
  bool hasMask;     // CurrentFont is 1..8
  Pixel seen[4];    // a BAK pair over next-font value v, on black
  Pixel bakAlone;   // a BAK pair with no mask layer, on black
  Pixel crossOnBak; // a BAK pair over its own cross

  // What a pair with current value curV over next-font value maskV shows on black.
  Pixel OnBlack(int maskV, int curV) const {
    if (curV != 0) return pal[curV];
    return hasMask ? seen[maskV] : bakAlone;
  }
  // What it shows over the grey end point of an earlier cross.
  Pixel OverCrossEnd(int maskV, int curV) const;
  // The eight colours of row y of a character drawn on black (each pair twice);
  // cur and next are GlyphBits of the current and the next font.
  void RowColors(uint64_t cur, uint64_t next, int y, Pixel out[8]) const;
};

// What a canvas finally shows at (x, y) where a cross's end point reaches
// past its own cell.
using CrossEndValue = Pixel (*)(const MaskPalette& palette, int x, int y);

// The crosses of a character whose cells were already painted on black with
// MaskPalette::RowColors: each drawn where the current pair is BAK, each end
// point past its cell given its final colour by endValue.
void DrawMaskCrosses(PixelBuffer& buf, const MaskPalette& palette, int code, int left, int top,
                     int scale, CrossEndValue endValue);

// Mask drawing blended over whatever the buffer holds, cell after cell.
void PaintMaskGlyph(PixelBuffer& buf, int code, int left, int top, int scale);
