#include "font/CharOps.h"

void ApplyCharOp(int) {}
void PaintPixel(int, int, int, int) {}
