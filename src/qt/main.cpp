#include <QApplication>

#include "MainWindow.h"
#include "app/MainEvent.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  MainWindow window;
  window.show();
  StartUp(window.Editor());
  app.exec();
  return 0;
}
