/*
 * Shared helpers for the view editor tests: fixed colours, the map canvas's pixels, mouse events
 * and cell coordinates.
 */
#include "ViewTestKit.h"

void UseDistinctColors(Colors& colors) {
  colors.DisplayColors[kLum] = ColorRef(250, 240, 230);
  colors.DisplayColors[kBak] = ColorRef(10, 20, 30);
  colors.DisplayColors[kPf0] = ColorRef(200, 0, 0);
  colors.DisplayColors[kPf1] = ColorRef(0, 200, 0);
  colors.DisplayColors[kPf2] = ColorRef(0, 0, 200);
  colors.DisplayColors[kPf3] = ColorRef(120, 120, 0);
}

const PixelBuffer& MapPicture(Editor& ed) { return ed.CanvasBuffer(Canvas::ViewMap); }

Event MapMouse(int x, int y, int buttons, CanvasEventType type) {
  return Event::Mouse(Gadget::ViewMapCanvas, type, x, y, buttons);
}

// Cells are 16 pixels wide and high, so index 3 gives 56, midway through pixels 48 to 63.
int CellCentre(int index) { return 16 * index + 8; }
