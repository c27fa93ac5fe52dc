#include "render/Canvases.h"

#include "app/Ui.h"

PixelBuffer& CanvasBuffer(Canvas c) {
  static PixelBuffer buffers[] = {
      {kStripWidth, kStripHeight},   {kThumbSize, kThumbSize},      {kSetCanvasSize, kSetCanvasSize},
      {kCharCanvasSize, kCharCanvasSize}, {kPreviewSize, kPreviewSize},
      {kSwatchWidth, kSwatchHeight}, {kSwatchWidth, kSwatchHeight}, {kSwatchWidth, kSwatchHeight},
      {kSwatchWidth, kSwatchHeight}, {kSwatchWidth, kSwatchHeight}, {kSwatchWidth, kSwatchHeight},
      {kViewMapWidth, kViewMapHeight},
  };
  return buffers[static_cast<int>(c)];
}

void PaintCharCanvas() {}
void PaintSetCanvas() {}
void PaintSetTile(int, int, int) {}
void PaintFontStrip() {}
void PaintSetThumb() {}
void PaintCharPreview() {}
void RepaintAll() {}
