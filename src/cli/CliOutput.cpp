#include "cli/CliOutput.h"

#include <cerrno>
#include <cstring>

#include "files/BinaryFile.h"

bool WriteOutput(const std::string& target, const std::vector<uint8_t>& bytes, std::ostream& out,
                 std::string& error) {
  if (target != "-") return WriteFileAtomically(target, bytes, error);
  errno = 0;
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.flush();
  if (!out) error = errno ? std::strerror(errno) : "write failed";
  return bool(out);
}
