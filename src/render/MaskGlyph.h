#pragma once
#include "render/PixelBuffer.h"

// A character of CurrentFont in Mask drawing, each pixel pair a cell of
// 2 scale x scale at (left + scale x, top + scale y): the same pair of the
// next font see-through underneath (fonts 1..8 only), crossed by a grey X
// where it has colour, and the current pair over it.
void PaintMaskGlyph(PixelBuffer& buf, int code, int left, int top, int scale);
