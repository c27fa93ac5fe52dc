#pragma once

void ExportTextDialog(int offsetX, int offsetY, int width, int height);
