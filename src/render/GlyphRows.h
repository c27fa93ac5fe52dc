#pragma once
// Painting characters row by row: one row of a character is expanded once into
// screen pixels and copied to the screen rows below it.
#include "render/PixelBuffer.h"

// The colours a character is painted with. Hi-res: entry 0 for a clear pixel,
// entry 1 for a set one. GFX: entries 0..3 for the pair values 0..3.
struct GlyphColors {
  bool gfx = false;
  Pixel pal[4] = {};
};

// The colours of the current mode; inverse for the lower half of the strip
// (hi-res swaps LUM and BAK, GFX shows pair 11 in PF3).
GlyphColors CurrentGlyphColors(bool inverse = false);

// Fonts 0..10 and codes 0..127 exist in the bank; anything else draws nothing.
bool GlyphExists(int font, int code);

// The colours of the eight pixels of row y of a character.
void GlyphRowColors(int font, int code, int y, const GlyphColors& colors, Pixel out[8]);

// Writes the eight colours, each scale pixels wide: 8 x scale pixels.
void ExpandRow(const Pixel colors[8], int scale, Pixel* out);

// Writes a run of pixels of row y from x on, clipped to the buffer.
void PutSpan(PixelBuffer& buf, int x, int y, const Pixel* span, int length);

// A character at scale x scale screen pixels per pixel (scale 1..32), its
// top-left corner at (left, top), clipped to the buffer.
void PaintGlyph(PixelBuffer& buf, int font, int code, int left, int top, int scale,
                const GlyphColors& colors);
