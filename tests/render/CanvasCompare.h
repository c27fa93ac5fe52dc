#pragma once
// The render tests' comparisons and colour names; the pictures they compare
// against are render/LiteralPainting.h's.
#include <string>

#include "document/Colors.h"
#include "pixels/PixelBuffer.h"
#include "render/LiteralPainting.h"

// "" when both are the same size and every pixel matches; else the first
// difference and how many pixels differ.
std::string FirstDifference(const PixelBuffer& actual, const PixelBuffer& expected);

// Colour names of the tests, in the given colours.
Pixel Lum(const Colors& colors);
Pixel Bak(const Colors& colors);
Pixel Pf(const Colors& colors, int n);  // PF0..PF3
constexpr Pixel kBlack = MakePixel(0, 0, 0);
