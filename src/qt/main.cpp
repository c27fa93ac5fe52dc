#include <QApplication>
#include <QTimer>
#include <iostream>

#include "CommandLine.h"
#include "MainWindow.h"
#include "app/main/MainEvent.h"
#include "app/history/Recovery.h"
#include "files/BinaryFile.h"
#include "render/kernels/Kernels.h"

namespace {

// --help and --version answer before Qt starts, so they need no display.
bool AnswersAtOnce(const StartRequest& request) {
  if (request.action == StartRequest::Action::Help) std::cout << StartHelpText();
  if (request.action == StartRequest::Action::Version) std::cout << StartVersionText();
  return request.action == StartRequest::Action::Help ||
         request.action == StartRequest::Action::Version;
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  ChooseKernelsAtStart();
  if (AnswersAtOnce(ParseStartArguments({argv + 1, argv + argc}))) return 0;
  QApplication app(argc, argv);
  // Qt has taken its own options (-platform, -style, ...) out of argv by now.
  const StartRequest request = ParseStartArguments({argv + 1, argv + argc});
  if (request.action == StartRequest::Action::Wrong) {
    std::cerr << "glyphbench: unknown option " << request.wrong
              << "\nTry 'glyphbench --help' for more information.\n";
    return 2;
  }
  MainWindow window;
  window.StartSettings();
  window.show();
  StartUp(window.Editor());
  window.StartRecovery(RecoveryFolderFromEnvironment());
  // Once the window shows, so that any question or message appears over it:
  // work left by an editor that ended without saving first, then the files.
  QTimer::singleShot(0, &window, [&window, files = request.files] {
    OfferRecovery(window.Editor());
    window.OpenFiles(files);
  });
  app.exec();
  return 0;
}
