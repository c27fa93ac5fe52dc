/*
 * Formats the command line's error and warning lines, each led by the program's name; the error
 * functions return the exit status, so a command can report and return in one statement, while a
 * warning returns none.
 */
#include "cli/CliMessages.h"

namespace {
constexpr char kProgram[] = "glyphbench-cli";
}

int UsageError(std::ostream& err, const std::string& reason) {
  err << kProgram << ": " << reason << "\nTry '" << kProgram << " --help' for more.\n";
  return kExitUsage;
}

int Failure(std::ostream& err, const std::string& file, const std::string& reason) {
  err << kProgram << ": " << file << ": " << reason << "\n";
  return kExitFailed;
}

int Failure(std::ostream& err, const std::string& reason) {
  err << kProgram << ": " << reason << "\n";
  return kExitFailed;
}

void Warning(std::ostream& err, const std::string& file, const std::string& text) {
  err << kProgram << ": warning: " << file << ": " << text << "\n";
}
