/*
 * Paints glyphs into a canvas as blocks of solid colour, either the whole font as a sheet of cells
 * or one character alone. Both entry points check the scale index before they touch the canvas,
 * resize it, then leave each character to the hi-res or the GFX drawer. A lone character is drawn
 * as number 0, not inverse, which puts it at the top left corner.
 */
#include "export/ImageExport.h"

namespace {

// Character c at its cell: normal in the upper four rows of cells, inverse in
// the lower four.
void DrawHiResChar(PixelBuffer& canvas, const Glyph& glyph, const Colors& colors, int c, int s,
                   bool inverse) {
  // At s = 2 the inverse character 33 lands at left 16 * 1 = 16 and top 16 * 1 + 64 = 80.
  const int left = 8 * s * (c % 32), top = 8 * s * (c / 32) + (inverse ? 32 * s : 0);
  const Pixel set = colors.DisplayPixel(inverse ? kBak : kLum);
  const Pixel clear = colors.DisplayPixel(inverse ? kLum : kBak);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      canvas.Fill(left + s * x, top + s * y, s, s, glyph.At(x, y) ? set : clear);
}

// Inverse does not swap colours here as it does in hi-res: only pair value 3 changes, from kPf2 to
// kPf3. Each pair of bits paints one block two pixels wide, hence the step of 2 in x.
void DrawGfxChar(PixelBuffer& canvas, const Glyph& glyph, const Colors& colors, int c, int s,
                 bool inverse) {
  const int left = 8 * s * (c % 32), top = 8 * s * (c / 32) + (inverse ? 32 * s : 0);
  const int registers[4] = {kBak, kPf0, kPf1, inverse ? kPf3 : kPf2};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; x += 2)
      canvas.Fill(left + s * x, top + s * y, 2 * s, s,
                  colors.DisplayPixel(registers[glyph.Pair(x, y)]));
}

}  // namespace

void DrawExportImage(PixelBuffer& canvas, const Font& font, const Colors& colors, bool gfx,
                     int scaleIndex) {
  if (scaleIndex < 0 || scaleIndex >= kImageScaleCount) return;
  const int s = scaleIndex + 1;
  canvas.Resize(ExportImageWidth(scaleIndex), ExportImageHeight(scaleIndex));
  for (bool inverse : {false, true})
    for (int c = 0; c < kCharCount; ++c) {
      if (gfx)
        DrawGfxChar(canvas, font[c], colors, c, s, inverse);
      else
        DrawHiResChar(canvas, font[c], colors, c, s, inverse);
    }
}

void DrawCharImage(PixelBuffer& canvas, const Glyph& glyph, const Colors& colors, bool gfx,
                   int scaleIndex) {
  if (scaleIndex < 0 || scaleIndex >= kImageScaleCount) return;
  const int s = scaleIndex + 1;
  canvas.Resize(8 * s, 8 * s);
  if (gfx)
    DrawGfxChar(canvas, glyph, colors, 0, s, false);
  else
    DrawHiResChar(canvas, glyph, colors, 0, s, false);
}
