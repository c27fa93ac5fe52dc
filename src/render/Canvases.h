#pragma once
// The pictures of the main window's canvases and the operations that paint
// them from the tables. Every paint draws its whole canvas and tells the Ui.
#include "app/Gadgets.h"
#include "render/PixelBuffer.h"

// Drawing areas, inside each canvas's border.
constexpr int kStripWidth = 543, kStripHeight = 135;
constexpr int kThumbSize = 80;
constexpr int kSetCanvasSize = 400;
constexpr int kCharCanvasSize = 240;
constexpr int kPreviewSize = 64;
constexpr int kSwatchWidth = 26, kSwatchHeight = 16;
constexpr int kViewMapWidth = 960, kViewMapHeight = 640;

// The buffer of a canvas; all exist from start to exit.
PixelBuffer& CanvasBuffer(Canvas c);

void PaintCharCanvas();
void PaintSetCanvas();
void PaintSetTile(int code, int left, int top);
void PaintFontStrip();
void PaintSetThumb();
void PaintCharPreview();

// Repaints every canvas of the main window, the two button colour boxes and,
// while it is open, the view editor's map.
void RepaintAll();
