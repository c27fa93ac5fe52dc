/*
 * Holds the canvases' pixel buffers and runs their painters in one call.
 */
#include "render/Canvases.h"

#include "app/State.h"
#include "color/Swatches.h"
#include "view/ViewEditor.h"

PixelBuffer& CanvasBuffer(Canvas c) {
  // Built on the first call and kept until the program ends, so returned references stay valid.
  // The Canvas value is the index, so this order must match the enum's.
  static PixelBuffer buffers[] = {
      {kStripWidth, kStripHeight},   {kThumbSize, kThumbSize},      {kSetCanvasSize, kSetCanvasSize},
      {kCharCanvasSize, kCharCanvasSize}, {kPreviewSize, kPreviewSize},
      {kSwatchWidth, kSwatchHeight}, {kSwatchWidth, kSwatchHeight}, {kSwatchWidth, kSwatchHeight},
      {kSwatchWidth, kSwatchHeight}, {kSwatchWidth, kSwatchHeight}, {kSwatchWidth, kSwatchHeight},
      {kViewMapWidth, kViewMapHeight},
  };
  return buffers[static_cast<int>(c)];
}

void RepaintAll() {
  PaintFontStrip();
  PaintSetThumb();
  PaintSetCanvas();
  PaintCharCanvas();
  PaintCharPreview();
  UpdateButtonIndicators();
  if (ViewEditorOpen == 1) DrawViewMap(-1, -1);
}
