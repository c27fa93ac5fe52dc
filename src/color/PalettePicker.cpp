/*
 * Takes a colour index and returns at once, without effect.
 */
#include "color/PalettePicker.h"

void OpenPalettePicker(int) {}
