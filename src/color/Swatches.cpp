#include "color/Swatches.h"

void PaintSwatch(int, Pixel) {}
void PaintAllSwatches() {}
void UpdateButtonIndicators() {}
