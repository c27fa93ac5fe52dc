/*
 * Runs shell command lines through popen and splits an Atari DOS file into its load segments.
 * HaveTool asks the shell by way of RunCommand, and Quoted makes a path one shell word for such a
 * command line.
 */
#include "AtariTools.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

bool HaveTool(const std::string& name) {
  std::string ignored;
  return RunCommand("command -v " + name, ignored) == 0;
}

int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> chunk;
  std::size_t n;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) output.append(chunk.data(), n);
  const int status = pclose(pipe);
  // A command ended by a signal has no exit status and gives -1, as does a pipe that did not open.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::string& path) {
  std::string out = "'";
  // A quote can't stand inside single quotes, so they are closed, an escaped quote added and
  // reopened: a'b becomes 'a'\''b'.
  for (char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

::testing::AssertionResult ReadSegments(const std::vector<uint8_t>& file, std::vector<Segment>& segments) {
  if (file.size() < 2 || file[0] != 0xFF || file[1] != 0xFF)
    return ::testing::AssertionFailure() << "no $FFFF header";
  std::size_t at = 2;
  while (at < file.size()) {
    if (at + 4 > file.size()) return ::testing::AssertionFailure() << "cut segment header at " << at;
    Segment s;
    s.first = file[at] | file[at + 1] << 8;
    s.last = file[at + 2] | file[at + 3] << 8;
    at += 4;
    if (s.last < s.first || at + (s.last - s.first + 1) > file.size())
      return ::testing::AssertionFailure() << "bad segment " << s.first << ".." << s.last;
    // Both addresses are inclusive: $2E0..$2E1 is two bytes.
    s.bytes.assign(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at + s.last - s.first + 1));
    at += s.bytes.size();
    segments.push_back(s);
  }
  return ::testing::AssertionSuccess();
}
