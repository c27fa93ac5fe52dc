/*
 * Passes the arguments after the program name to RunCli and makes its status the process's exit
 * status.
 */
#include <iostream>

#include "cli/RunCli.h"
#include "files/BinaryFile.h"
#include "render/kernels/Kernels.h"

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  ChooseKernelsAtStart();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunCli(args, std::cout, std::cerr);
}
