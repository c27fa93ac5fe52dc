#pragma once
// The command line's messages on standard error, and the exit status each means.
#include <ostream>
#include <string>

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// "glyphbench-cli: REASON" and a pointer to --help; returns kExitUsage.
int UsageError(std::ostream& err, const std::string& reason);
// "glyphbench-cli: FILE: REASON"; returns kExitFailed.
int Failure(std::ostream& err, const std::string& file, const std::string& reason);
// "glyphbench-cli: REASON", of a reason that names its file; returns kExitFailed.
int Failure(std::ostream& err, const std::string& reason);
void Warning(std::ostream& err, const std::string& file, const std::string& text);
