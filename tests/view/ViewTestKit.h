#pragma once
// Helpers shared by the view editor tests.
#include "app/Events.h"
#include "pixels/PixelBuffer.h"

// Distinct display colours, so that BAK, black and every register differ.
void UseDistinctColors();

// A glyph of font 1 whose pixels are the bits of eight row bytes, bit 7 leftmost.
void SetGlyph(int code, const unsigned char (&rows)[8]);

const PixelBuffer& MapPicture();

// A mouse event on the map canvas.
Event MapMouse(int x, int y, int buttons, CanvasEventType type = CanvasEventType::Move);
// The centre of map cell (column, row) in canvas coordinates.
int CellCentre(int index);
