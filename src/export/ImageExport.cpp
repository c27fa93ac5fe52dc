#include "export/ImageExport.h"

#include "app/State.h"
#include "app/Ui.h"
#include "color/Colors.h"
#include "export/ImageExportDialog.h"
#include "font/FontBank.h"

namespace {

// Character c at its cell: normal in the upper four rows of cells, inverse in
// the lower four.
void DrawHiResChar(PixelBuffer& canvas, int c, int s, bool inverse) {
  const int left = 8 * s * (c % 32), top = 8 * s * (c / 32) + (inverse ? 32 * s : 0);
  const Pixel set = DisplayPixel(inverse ? kBak : kLum);
  const Pixel clear = DisplayPixel(inverse ? kLum : kBak);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      canvas.Fill(left + s * x, top + s * y, s, s,
                  FontBank[CurrentFont][c][x][y] == 1 ? set : clear);
}

void DrawGfxChar(PixelBuffer& canvas, int c, int s, bool inverse) {
  const int left = 8 * s * (c % 32), top = 8 * s * (c / 32) + (inverse ? 32 * s : 0);
  const int registers[4] = {kBak, kPf0, kPf1, inverse ? kPf3 : kPf2};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; x += 2)
      canvas.Fill(left + s * x, top + s * y, 2 * s, s,
                  DisplayPixel(registers[PairValue(CurrentFont, c, x, y)]));
}

}  // namespace

void DrawExportImage(PixelBuffer& canvas, int scaleIndex) {
  if (scaleIndex < 0 || scaleIndex >= kImageScaleCount) return;
  const int s = scaleIndex + 1;
  canvas.Resize(ExportImageWidth(scaleIndex), ExportImageHeight(scaleIndex));
  for (bool inverse : {false, true})
    for (int c = 0; c < kCharCount; ++c) {
      if (GfxMode == 1)
        DrawGfxChar(canvas, c, s, inverse);
      else
        DrawHiResChar(canvas, c, s, inverse);
    }
}

void ExportImageDialog(int offsetX, int offsetY, int width, int height) {
  ImageExportDialog dialog(offsetX, offsetY, width, height);
  TheUi().RunImageExportDialog(dialog);
}
