#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"

// Writes bytes to the request's output, atomically, or to out when it is "-"
// or not given. An input of the request is never overwritten. Returns an exit
// status; a failure is told on err, naming the file.
int WriteOutput(const CliRequest& r, const std::vector<uint8_t>& bytes, std::ostream& out,
                std::ostream& err);
