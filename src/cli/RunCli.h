#pragma once
// glyphbench-cli as a function, so tests need no process of their own.
#include <ostream>
#include <string>
#include <vector>

// args excludes the program name. Standard output goes to out, messages to
// err. Returns the exit status: 0 success, 1 failed conversion, 2 usage error.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string CliHelpText();
std::string CliVersionText();
