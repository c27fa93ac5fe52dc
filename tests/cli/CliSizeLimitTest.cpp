// The command line as a program of its own, under a file-size limit (ulimit -f):
// an output past it is reported like any failed write instead of ending the
// program by SIGXFSZ.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CliTestKit.h"

namespace {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit
  int signal = 0;   // the signal that ended it, if one did
  std::string err;
};

ProgramRun RunUnderSizeLimit(const std::vector<std::string>& args, rlim_t limit,
                             const std::string& errFile) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(GLYPH_CLI_PROGRAM));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, 2);
    const rlimit lowered{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &lowered);
    ::signal(SIGXFSZ, SIG_DFL);  // as a shell starts it: whatever this test process does
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ProgramRun run;
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  std::ostringstream text;
  text << std::ifstream(errFile).rdbuf();
  run.err = text.str();
  return run;
}

TEST(CliUnderFileSizeLimit, AnOutputPastTheLimitIsReportedAndLeavesNothing) {
  TempDir dir;
  WriteBytes(dir.File("font.fnt"), BuiltInFontFile());
  const std::string out = dir.File("font.txt");
  const ProgramRun run = RunUnderSizeLimit({"text", dir.File("font.fnt"), "--format", "basic", "-o", out},
                                           512, dir.File("err.txt"));
  EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "glyphbench-cli: " + out + ": " + std::strerror(EFBIG) + "\n");
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename();
    EXPECT_TRUE(name == "font.fnt" || name == "err.txt") << name << " was left behind";
  }
}

}  // namespace
