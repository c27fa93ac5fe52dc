#include "app/State.h"
#include "app/Ui.h"
#include "render/Canvases.h"
#include "render/GlyphRows.h"
#include "render/MaskGlyph.h"

namespace {

constexpr int kCharScale = 30;
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kDot = MakePixel(64, 64, 64);

bool MaskDrawing() { return GfxMode == 1 && DisplayMode == 2; }

}  // namespace

void PaintCharCanvas() {
  PixelBuffer& buf = CanvasBuffer(Canvas::CharCanvas);
  // A character covers the whole canvas, so only an empty editor or Mask
  // drawing, which blends over black, needs the black fill.
  const bool hasChar = GlyphExists(CurrentFont, CurrentChar);
  if (!hasChar || MaskDrawing()) buf.Fill(0, 0, kCharCanvasSize, kCharCanvasSize, kBlack);
  if (hasChar) {
    if (MaskDrawing())
      PaintMaskGlyph(buf, CurrentChar, 0, 0, kCharScale);
    else
      PaintGlyph(buf, CurrentFont, CurrentChar, 0, 0, kCharScale, CurrentGlyphColors());
  }
  for (int y = 1; y < 8; ++y)
    for (int x = 0; x < 8; ++x) buf.SetPixel(kCharScale * x, kCharScale * y, kDot);
  TheUi().CanvasPainted(Canvas::CharCanvas);
}
