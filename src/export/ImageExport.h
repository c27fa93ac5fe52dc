#pragma once
// Picture export of a font: 32 x 8 character cells, the normal characters
// above and the inverse ones (Atari codes 128..255) below.
#include "document/Document.h"
#include "pixels/PixelBuffer.h"

constexpr int kImageScaleCount = 4;  // x1 .. x4

constexpr int ExportImageWidth(int scaleIndex) { return 256 * (scaleIndex + 1); }
constexpr int ExportImageHeight(int scaleIndex) { return 64 * (scaleIndex + 1); }

// Resizes the canvas to the picture at scale index 0..3 (x1..x4) and paints
// font into it in the display colours, hi-res or GFX. Any other index leaves
// the canvas alone.
void DrawExportImage(PixelBuffer& canvas, const Font& font, const Colors& colors, bool gfx,
                     int scaleIndex);

// One character alone as the picture shows it among the normal ones: 8 x 8
// pixels at scale index 0..3 (x1..x4), into canvas resized to fit.
void DrawCharImage(PixelBuffer& canvas, const Glyph& glyph, const Colors& colors, bool gfx,
                   int scaleIndex);
