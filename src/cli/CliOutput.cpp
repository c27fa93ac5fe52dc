#include "cli/CliOutput.h"

#include <cerrno>
#include <cstring>

#include "cli/CliMessages.h"
#include "files/BinaryFile.h"

namespace {

Result<void> WriteTo(std::ostream& out, const std::vector<uint8_t>& bytes) {
  errno = 0;
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.flush();
  if (!out) return Fail(errno ? std::strerror(errno) : "write failed");
  return {};
}

}  // namespace

int WriteOutput(const std::string& target, const std::vector<uint8_t>& bytes, std::ostream& out,
                std::ostream& err) {
  const bool toOut = target == "-";
  const Result<void> written = toOut ? WriteTo(out, bytes) : WriteFileAtomically(target, bytes);
  if (written.Ok()) return kExitOk;
  return Failure(err, toOut ? "standard output" : target, written.WhyNot());
}
