#pragma once
// The picture of the palette that the picker shows and picks from: 8 columns
// of luminance by 16 rows of hue, 16 pixels apart, with a one-pixel grid and
// hexadecimal labels above and beside.
#include "color/Palette.h"
#include "pixels/PixelBuffer.h"

constexpr int kPalettePictureWidth = 161;
constexpr int kPalettePictureHeight = 289;
constexpr int kPaletteCellPitch = 16;  // cell c (1..8), row r (1..16) starts at 16c + 1, 16r + 1
constexpr int kPaletteColumns = 8;
constexpr int kPaletteRows = 16;

constexpr Pixel kPaletteBackground = MakePixel(240, 240, 240);
// The grid's lines lie where x or y is a multiple of the pitch.
constexpr Pixel kPaletteGridColor = MakePixel(1, 1, 1);
constexpr Pixel kPaletteLabelColor = MakePixel(0, 0, 0);

// Draws the whole picture into picture, resizing it to 161 x 289.
// Each cell in the palette's colour.
void DrawPalettePicture(PixelBuffer& picture, const Palette& palette = BuiltInPalette());
