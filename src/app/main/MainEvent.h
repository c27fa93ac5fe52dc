#pragma once
#include "app/core/Editor.h"
#include "app/core/Events.h"

// The main window's handler (events reach it through Dispatch): returns 0
// once the user confirmed "Exit ?", else 1.
int HandleMainEvent(Editor& ed, const Event& event);

// Start-up once the window exists and has its settings: the boxes as they
// were left, the swatches and the first full repaint.
void StartUp(Editor& ed);
