#include "font/Sets.h"

void PlaceCell(int) {}
void AppendToRow(int, int) {}
void ApplySetOp(int) {}
