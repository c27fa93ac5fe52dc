#pragma once
// Picture export of the current font: 32 x 8 character cells, the normal
// characters above and the inverse ones (Atari codes 128..255) below.
#include "render/PixelBuffer.h"

constexpr int kImageScaleCount = 4;  // x1 .. x4

constexpr int ExportImageWidth(int scaleIndex) { return 256 * (scaleIndex + 1); }
constexpr int ExportImageHeight(int scaleIndex) { return 64 * (scaleIndex + 1); }

// Resizes the canvas to the picture at scale index 0..3 (x1..x4) and paints
// the current font into it with the present display colours and mode. Any
// other index leaves the canvas alone.
void DrawExportImage(PixelBuffer& canvas, int scaleIndex);

// Runs the picture export dialog at the main window's position plus the offset.
void ExportImageDialog(int offsetX, int offsetY, int width, int height);
