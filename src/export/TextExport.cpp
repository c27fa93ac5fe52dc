#include "export/TextExport.h"

void ExportTextDialog(int, int, int, int) {}
