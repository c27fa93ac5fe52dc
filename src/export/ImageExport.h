#pragma once

void ExportImageDialog(int offsetX, int offsetY, int width, int height);
