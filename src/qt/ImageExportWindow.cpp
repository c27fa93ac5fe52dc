#include "Dialogs.h"

void RunImageExportWindow(QWidget*, ImageExportDialog&) {}
