#pragma once
// Where the user last left a window, kept between runs.
#include <QSize>

class QWidget;
struct Editor;

// Puts window where the editor's settings under key last had it, while that
// is still on a screen and its size within minimum..maximum; from then on
// remembers its place and size whenever it moves or resizes while shown.
void KeepWindowPlace(QWidget* window, Editor& editor, const char* key, QSize minimum,
                     QSize maximum);
