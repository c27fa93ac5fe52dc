// Starting the Atari emulator for Run on Atari: a process of its own, with no
// tie to the editor's terminal, that the editor never waits for.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include "QtUi.h"
#include "app/core/Emulator.h"

Result<std::string> QtUi::EmulatorProgram() {
  const QByteArray path = qgetenv("PATH");
  const QString here = QCoreApplication::applicationDirPath();
  return FindEmulator(ChosenEmulator(), path.toStdString(), QFile::encodeName(here).toStdString());
}

Result<void> QtUi::EmulatorInstalled() {
  const Result<std::string> program = EmulatorProgram();
  if (!program.Ok()) return Fail(program.WhyNot());
  return {};
}

bool QtUi::StartEmulator(const std::vector<std::string>& arguments) {
  const Result<std::string> found = EmulatorProgram();
  if (!found.Ok()) return false;
  const QString program = QFile::decodeName(found->c_str());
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
