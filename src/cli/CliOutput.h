#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Writes bytes to the file target, atomically, or to out when target is "-".
// False with the reason in error when nothing (or not everything) was written.
bool WriteOutput(const std::string& target, const std::vector<uint8_t>& bytes, std::ostream& out,
                 std::string& error);
