#pragma once
// The canvases drawn the slow, literal way: one rectangle per character pixel
// or pair, blends pixel by pixel, grid drawn last. The painters must give the
// same pictures, pixel for pixel.
#include <string>

#include "render/PixelBuffer.h"

PixelBuffer LiteralCharCanvas();
PixelBuffer LiteralSetCanvas();
// The set canvas after a fill of black and one tile drawn at (left, top).
PixelBuffer LiteralSetTile(int code, int left, int top);
PixelBuffer LiteralFontStrip();
PixelBuffer LiteralSetThumb();
PixelBuffer LiteralCharPreview();

// "" when both are the same size and every pixel matches; else the first
// difference and how many pixels differ.
std::string FirstDifference(const PixelBuffer& actual, const PixelBuffer& expected);

// Colour names of the tests.
Pixel Lum();
Pixel Bak();
Pixel Pf(int n);  // PF0..PF3
constexpr Pixel kBlack = MakePixel(0, 0, 0);
