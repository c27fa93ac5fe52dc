#pragma once
// What `glyphbench` is asked on its command line.
#include <string>
#include <vector>

struct StartRequest {
  enum class Action { Run, Help, Version, Wrong };
  Action action = Action::Run;
  std::vector<std::string> files;  // to open, in order
  std::string wrong;               // for Wrong: the argument not understood
};

// The arguments after the program's name. --help and --version win over
// anything else; after "--" every argument is a file.
StartRequest ParseStartArguments(const std::vector<std::string>& args);

std::string StartHelpText();
std::string StartVersionText();
