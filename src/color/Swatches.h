#pragma once
#include "render/PixelBuffer.h"

// Fills the swatch of colour index 1..6 with color.
void PaintSwatch(int colorIndex, Pixel color);
// The six swatches in their display colours, LUM to PF3.
void PaintAllSwatches();
// The LeftIndicator and RightIndicator boxes in the colours of LeftColor and RightColor.
void UpdateButtonIndicators();
