#include "app/Repaint.h"

#include "app/Ui.h"
#include "render/Canvases.h"
#include "view/ViewMapPaint.h"

namespace {

using Painter = void (*)(const Document&, const Session&, PixelBuffer&);

Painter PainterOf(Canvas c) {
  switch (c) {
    case Canvas::FontStrip: return PaintFontStrip;
    case Canvas::SetThumb: return PaintSetThumb;
    case Canvas::SetCanvas: return PaintSetCanvas;
    case Canvas::CharCanvas: return PaintCharCanvas;
    case Canvas::CharPreview: return PaintCharPreview;
    default: return nullptr;
  }
}

Canvas SwatchOf(int colorIndex) {
  return static_cast<Canvas>(static_cast<int>(Canvas::LumSwatch) + colorIndex - 1);
}

}  // namespace

void PaintCanvas(Editor& ed, Canvas c) {
  if (c == Canvas::ViewMap) return DrawViewMap(ed, -1, -1);
  if (Painter paint = PainterOf(c)) {
    paint(ed.doc, ed.session, ed.CanvasBuffer(c));
    ed.ui.CanvasPainted(c);
  }
}

void RepaintAll(Editor& ed) {
  for (Canvas c : {Canvas::FontStrip, Canvas::SetThumb, Canvas::SetCanvas, Canvas::CharCanvas,
                   Canvas::CharPreview})
    PaintCanvas(ed, c);
  UpdateButtonIndicators(ed);
  if (ed.session.ViewEditorOpen) DrawViewMap(ed, -1, -1);
}

void PaintAllSwatches(Editor& ed) {
  for (int k = kLum; k <= kPf3; ++k) {
    const Canvas swatch = SwatchOf(k);
    ed.CanvasBuffer(swatch).Fill(0, 0, 30, 20, ed.doc.colors.DisplayPixel(k));
    ed.ui.CanvasPainted(swatch);
  }
}

void UpdateButtonIndicators(Editor& ed) {
  // Only drawing colours LUM..PF2 are shown; any other value leaves the box as it is.
  auto drawable = [](int index) { return index >= kLum && index <= kPf2; };
  const Session& s = ed.session;
  if (drawable(s.LeftColor))
    ed.ui.SetBackground(Gadget::LeftIndicator, ed.doc.colors.DisplayPixel(s.LeftColor));
  if (drawable(s.RightColor))
    ed.ui.SetBackground(Gadget::RightIndicator, ed.doc.colors.DisplayPixel(s.RightColor));
}

void DrawViewMap(Editor& ed, int previewX, int previewY) {
  PaintViewMap(ed.doc, ed.session, ed.CanvasBuffer(Canvas::ViewMap), previewX, previewY);
  ed.ui.CanvasPainted(Canvas::ViewMap);
}
