#include "ViewTestKit.h"

#include "app/State.h"
#include "color/Colors.h"
#include "render/Canvases.h"

void UseDistinctColors() {
  DisplayColors[kLum] = ColorRef(250, 240, 230);
  DisplayColors[kBak] = ColorRef(10, 20, 30);
  DisplayColors[kPf0] = ColorRef(200, 0, 0);
  DisplayColors[kPf1] = ColorRef(0, 200, 0);
  DisplayColors[kPf2] = ColorRef(0, 0, 200);
  DisplayColors[kPf3] = ColorRef(120, 120, 0);
}

void SetGlyph(int code, const unsigned char (&rows)[8]) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) FontBank[1][code][x][y] = (rows[y] >> (7 - x)) & 1;
}

const PixelBuffer& MapPicture() { return CanvasBuffer(Canvas::ViewMap); }

Event MapMouse(int x, int y, int buttons, CanvasEventType type) {
  return Event::Mouse(Gadget::ViewMapCanvas, type, x, y, buttons);
}

int CellCentre(int index) { return 16 * index + 8; }
