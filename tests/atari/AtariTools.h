#pragma once
// Running the Atari tool chain (ca65, ld65, fpc) from tests: where a tool is
// missing the test says so and is skipped. And reading what an executable
// loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// True when the program is found on PATH.
bool HaveTool(const std::string& name);
// Runs a shell command line; returns its exit status and its output (stdout
// and stderr together) in output.
int RunCommand(const std::string& command, std::string& output);
// The path quoted for the shell.
std::string Quoted(const std::string& path);

struct Segment {
  unsigned first, last;
  std::vector<uint8_t> bytes;
};

// The load segments of a DOS executable, or a failure naming what is wrong.
::testing::AssertionResult ReadSegments(const std::vector<uint8_t>& file, std::vector<Segment>& segments);
