#include "export/ImageExport.h"

void ExportImageDialog(int, int, int, int) {}
