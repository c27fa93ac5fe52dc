#include "Dialogs.h"

void RunFontRangeWindow(QWidget*, FontRangeDialog&) {}
