// Starting the Atari emulator for Run on Atari: a process of its own, with no
// tie to the editor's terminal, that the editor never waits for.
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "QtUi.h"

QString QtUi::EmulatorProgram() {
  const QString chosen = qEnvironmentVariable("GLYPHBENCH_ATARI800");
  if (!chosen.isEmpty()) {
    const QFileInfo file(chosen);
    if (file.isFile() && file.isExecutable()) return file.absoluteFilePath();
    return QStandardPaths::findExecutable(chosen);
  }
  const QString onPath = QStandardPaths::findExecutable("atari800");
  if (!onPath.isEmpty()) return onPath;
  return QStandardPaths::findExecutable("atari800", {"/usr/games"});
}

bool QtUi::EmulatorInstalled() { return !EmulatorProgram().isEmpty(); }

bool QtUi::StartEmulator(const std::vector<std::string>& arguments) {
  const QString program = EmulatorProgram();
  if (program.isEmpty()) return false;
  QStringList list;
  for (const std::string& a : arguments) list << QString::fromStdString(a);
  QProcess process;
  process.setProgram(program);
  process.setArguments(list);
  // Its monitor reads standard input: it gets none, and its chatter goes nowhere.
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached();
}
