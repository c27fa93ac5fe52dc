#pragma once
// What every modal dialog of the editor shares: a fixed-size window with a
// title bar and close box, opened at an offset from the main window, with the
// main window disabled until it closes.
#include <QDialog>

// Title, flags and size. The dialog has no parent: a disabled main window
// would disable its child windows too.
void PrepareModal(QDialog& dialog, const char* objectName, const char* title, int width,
                  int height);

// Opens the dialog at the main window's position plus the offset and returns
// when it has closed, with the main window enabled and active again.
void RunModal(QDialog& dialog, QWidget* mainWindow, int offsetX, int offsetY);

// Names and places a gadget of a dialog.
template <class W>
W* PlaceGadget(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  return widget;
}
