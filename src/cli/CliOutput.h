#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Writes bytes to the file target, atomically, or to out when target is "-".
// Returns an exit status; a failure is told on err, naming the file.
int WriteOutput(const std::string& target, const std::vector<uint8_t>& bytes, std::ostream& out,
                std::ostream& err);
