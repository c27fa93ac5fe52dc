/*
 * Sends a command's finished bytes to standard output or to a file and turns the outcome into an
 * exit status, refusing a target that is also one of the command's inputs.
 */
#include "cli/CliOutput.h"

#include <cerrno>
#include <cstring>

#include "cli/CliMessages.h"
#include "files/BinaryFile.h"

namespace {

Result<void> WriteTo(std::ostream& out, const std::vector<uint8_t>& bytes) {
  // Cleared first, so that an old error number is not reported as the reason for this failure.
  errno = 0;
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  out.flush();
  if (!out) return Fail(errno ? std::strerror(errno) : "write failed");
  return {};
}

}  // namespace

int WriteOutput(const CliRequest& r, const std::vector<uint8_t>& bytes, std::ostream& out,
                std::ostream& err) {
  const std::string target = r.output.empty() ? "-" : r.output;
  const bool toOut = target == "-";
  std::vector<std::string> inputs = r.mapPaths;
  inputs.insert(inputs.end(), {r.input, r.colorsPath, r.projectPath});
  // Unset paths are empty and skipped.
  for (const std::string& input : inputs)
    if (!toOut && !input.empty() && SameFile(input, target))
      return Failure(err, target, "it is an input of this command");
  const Result<void> written = toOut ? WriteTo(out, bytes) : WriteFileAtomically(target, bytes);
  if (written.Ok()) return kExitOk;
  return Failure(err, toOut ? "standard output" : target, written.WhyNot());
}
