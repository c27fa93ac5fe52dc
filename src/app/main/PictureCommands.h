#pragma once
// Pictures into the document: a font picture into the current font, a screen
// picture into the current font and the view map, in the current mode and
// colours. The change is one step of the history, as every event's is.
#include "app/core/Editor.h"

// "PNG (*.png)", "BMP (*.bmp)", "All files (*)".
extern const char kPictureFilters[];

void ImportPictureAsFont(Editor& ed);
// More than 128 different cells: asks whether to merge the most alike ones.
void ImportPictureAsScreen(Editor& ed);
