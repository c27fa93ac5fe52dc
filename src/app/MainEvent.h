#pragma once
#include "app/Events.h"

// The main window's handler: returns 0 once the user confirmed "Exit ?", else 1.
int HandleMainEvent(const Event& event);

// Start-up after the window exists: the model, the swatches and the first repaint.
void StartUp();
