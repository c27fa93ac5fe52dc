// Starting the Atari emulator for Run on Atari: a process of its own, with no
// tie to the editor's terminal, that the editor never waits for.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include "QtUi.h"
#include "app/core/Emulator.h"

QString QtUi::EmulatorProgram() {
  const std::string chosen = ChosenEmulator();
  const QByteArray path = qgetenv("PATH");
  const QString here = QCoreApplication::applicationDirPath();
  return QFile::decodeName(
      FindEmulator(chosen, path.toStdString(), QFile::encodeName(here).toStdString())
          .c_str());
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
