#include "Dialogs.h"

void RunPalettePickerWindow(QWidget*, PalettePicker&) {}
