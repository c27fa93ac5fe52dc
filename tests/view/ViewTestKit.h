#pragma once
// Helpers shared by the view editor tests.
#include "app/core/Editor.h"
#include "app/core/Events.h"
#include "document/Colors.h"
#include "pixels/PixelBuffer.h"

// Distinct display colours, so that BAK, black and every register differ.
void UseDistinctColors(Colors& colors);

const PixelBuffer& MapPicture(Editor& ed);

// A mouse event on the map canvas.
Event MapMouse(int x, int y, int buttons, CanvasEventType type = CanvasEventType::Move);
// The centre of map cell (column, row) in canvas coordinates.
int CellCentre(int index);
