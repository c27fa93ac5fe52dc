#pragma once
#include "app/Events.h"

void OpenViewEditor();
// Returns 0 when the view editor window is to close, else 1.
int HandleViewEvent(const Event& event);
// Repaints the map; previewX -1 means no set preview.
void DrawViewMap(int previewX, int previewY);
