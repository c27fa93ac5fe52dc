#include "app/MainEvent.h"

#include "app/State.h"
#include "color/Swatches.h"
#include "render/Canvases.h"

int HandleMainEvent(const Event&) { return 1; }

void StartUp() {
  StartUpModel();
  PaintAllSwatches();
  RepaintAll();
}
