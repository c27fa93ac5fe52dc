/*
 * Sorts the program's arguments into files, known options and a first wrong one, then picks a
 * single action for the caller to carry out. The texts for help and version are only returned
 * here, not printed.
 */
#include "CommandLine.h"

#ifndef GLYPHBENCH_VERSION
// Must be a string literal, since StartVersionText joins it to its neighbours at compile time.
#define GLYPHBENCH_VERSION "unknown"
#endif

StartRequest ParseStartArguments(const std::vector<std::string>& args) {
  StartRequest request;
  bool help = false, version = false, filesOnly = false;
  for (const std::string& arg : args) {
    // A lone "-" and an empty argument count as files; testing for empty first keeps arg[0]
    // meaningful. After "--", even "--help" is a file.
    if (filesOnly || arg == "-" || arg.empty() || arg[0] != '-') {
      request.files.push_back(arg);
    } else if (arg == "--") {
      filesOnly = true;
    } else if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (request.wrong.empty()) {
      request.wrong = arg;
    }
  }
  // Options are ranked here, not by position: "-x --help" gives Help, though wrong still holds
  // "-x".
  if (help)
    request.action = StartRequest::Action::Help;
  else if (version)
    request.action = StartRequest::Action::Version;
  else if (!request.wrong.empty())
    request.action = StartRequest::Action::Wrong;
  return request;
}

std::string StartHelpText() {
  return "Usage: glyphbench [FILE...]\n"
         "Draw Atari 8-bit character sets.\n"
         "\n"
         "Opens each FILE as its dialog would: a project (.proj), a font (.fnt, into\n"
         "the current font), a set (.set), all sets (.sets), colours (.col) or a view\n"
         "map (.ved), recognised by its content, then by its extension.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "\n"
         "Environment:\n"
         "  GLYPHBENCH_ATARI800  the Atari emulator that Run on Atari (F9) starts;\n"
         "                       when unset, atari800 on the PATH, in /usr/games, or\n"
         "                       fetched into the build folder by\n"
         "                       scripts/fetch-atari800.sh\n";
}

std::string StartVersionText() { return "glyphbench " GLYPHBENCH_VERSION "\n"; }
