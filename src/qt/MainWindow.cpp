#include "MainWindow.h"

#include "app/MainLayout.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromUtf8(kMainTitle));
}
