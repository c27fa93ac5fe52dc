/*
 * Gives dialogs their fixed-size frame and runs them while the main window is disabled.
 * PrepareModal comes first, then the caller adds its gadgets, then RunModal blocks until the
 * dialog closes.
 */
#include "ModalDialog.h"

#include <QWindow>

void PrepareModal(QDialog& dialog, const char* objectName, const char* title, int width,
                  int height) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog.setObjectName(objectName);
  dialog.setWindowTitle(QString::fromUtf8(title));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setFixedSize(width, height);
}

void RunModal(QDialog& dialog, QWidget* mainWindow, int offsetX, int offsetY) {
  if (mainWindow) {
    dialog.move(mainWindow->pos() + QPoint(offsetX, offsetY));
    // Asking for the id creates the native window; before that windowHandle() would be null.
    dialog.winId();
    if (mainWindow->windowHandle())
      dialog.windowHandle()->setTransientParent(mainWindow->windowHandle());
    mainWindow->setEnabled(false);
  }
  dialog.exec();
  if (mainWindow) {
    mainWindow->setEnabled(true);
    mainWindow->activateWindow();
  }
}
