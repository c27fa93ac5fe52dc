#include "Dialogs.h"

void RunTextExportWindow(QWidget*, TextExportDialog&) {}
