/*
 * Repaints the colour swatches and the two button indicators in their display colours. A swatch is
 * filled in its canvas buffer first, and the Ui is then told that the canvas was painted.
 */
#include "color/Swatches.h"

#include "app/State.h"
#include "app/Ui.h"
#include "color/Colors.h"
#include "render/Canvases.h"

void PaintSwatch(int colorIndex, Pixel color) {
  if (colorIndex < kLum || colorIndex > kPf3) return;
  // Needs the swatch canvases numbered in ColorIndex order: PF0, index 3, is LumSwatch + 2.
  const Canvas swatch = static_cast<Canvas>(static_cast<int>(Canvas::LumSwatch) + colorIndex - 1);
  CanvasBuffer(swatch).Fill(0, 0, 30, 20, color);
  TheUi().CanvasPainted(swatch);
}

void PaintAllSwatches() {
  for (int k = kLum; k <= kPf3; ++k) PaintSwatch(k, DisplayPixel(k));
}

void UpdateButtonIndicators() {
  // Only drawing colours LUM..PF2 are shown; any other value leaves the box as it is.
  auto drawable = [](int index) { return index >= kLum && index <= kPf2; };
  if (drawable(LeftColor)) TheUi().SetBackground(Gadget::LeftIndicator, DisplayPixel(LeftColor));
  if (drawable(RightColor)) TheUi().SetBackground(Gadget::RightIndicator, DisplayPixel(RightColor));
}
