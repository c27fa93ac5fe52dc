#pragma once

void LoadFontFile();
void SaveFontFile();
// The range dialog at the main window's position plus (offsetX, offsetY).
void SaveFontRange(int offsetX, int offsetY, int width, int height);
