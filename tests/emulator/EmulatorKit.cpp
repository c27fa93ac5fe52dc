/*
 * Starts and ends child processes, finds the emulator and Xvfb, and turns Xvfb's frame buffer file
 * into pixels for the emulator tests. A test first looks the tools up, then starts an X server,
 * whose display number goes into the environment of the emulator's process. XServer runs Xvfb as a
 * Child, so the server ends with the object that started it.
 */
#include "emulator/EmulatorKit.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

using namespace std::chrono_literals;

Child::Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
             const std::string& log, const std::string& input) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The extra variables come before the inherited ones, so a lookup that takes the first match, as
  // glibc's getenv does, finds the test's DISPLAY and not the machine's.
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  // Pointers are taken only once env is complete, since growing the vector can move its strings.
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY,
                                   0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in order: output 1 is already the log here, so errors land in it too.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

Child::~Child() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // 50 polls of 20 ms give the child about a second to end by itself before SIGKILL.
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(20ms);
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool Child::Running() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

bool Child::Wait(std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (pid_ <= 0 || waitpid(pid_, nullptr, WNOHANG) == pid_) {
      // The child is reaped, so its number may be reused; clearing it keeps the destructor from
      // signalling another process.
      pid_ = -1;
      return true;
    }
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
  return "";
}

std::string FindEmulator(const std::string& root) {
  for (const char* sub : {"/usr/bin/atari800", "/usr/games/atari800"}) {
    const std::string path = root + sub;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  if (std::string p = FindOnPath("atari800"); !p.empty()) return p;
  return access("/usr/games/atari800", X_OK) == 0 ? "/usr/games/atari800" : "";
}

EmulatorTools FindEmulatorTools() {
  EmulatorTools tools{FindEmulator(GLYPH_ATARI800_ROOT), FindOnPath("Xvfb"), ""};
  if (tools.emulator.empty())
    tools.missing = "SKIPPED: atari800 could not be had (Debian contrib). " +
                    ReadText(std::string(GLYPH_ATARI800_ROOT) + ".why");
  else if (tools.xvfb.empty())
    tools.missing = "SKIPPED: Xvfb is not installed (Debian package xvfb)";
  return tools;
}

XServer::XServer(const std::string& xvfb, const std::string& folder) : folder_(folder) {
  int fds[2];
  if (pipe(fds) != 0) {
    why_ = "no pipe for Xvfb's display number";
    return;
  }
  server_ = std::make_unique<Child>(
      std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "640x400x24",
                               "-fbdir", folder, "-nolisten", "tcp", "-noreset"},
      std::vector<std::string>{}, folder + "/xvfb.log");
  // With this copy of the write end open, read would never see end of file if Xvfb died.
  close(fds[1]);
  std::string number;
  if (server_->Started()) {
    pollfd p{fds[0], POLLIN, 0};
    char buf[16];
    // The number may come in pieces, so only the newline completes it: "12\n" gives ":12". Ten
    // seconds of silence or end of file leaves it out, which counts as failure.
    while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, std::size_t(n));
    }
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos)
    why_ = "Xvfb did not start: " + ReadText(folder + "/xvfb.log");
  else
    display_ = ":" + number.substr(0, number.find('\n'));
}

bool ReadScreen(const std::string& path, Screen& screen) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 100) return false;
  // Header fields are big-endian on any host: bytes 00 00 02 80 give 640.
  auto field = [&](int i) {
    return uint32_t(d[4 * i]) << 24 | uint32_t(d[4 * i + 1]) << 16 | uint32_t(d[4 * i + 2]) << 8 | d[4 * i + 3];
  };
  const uint32_t headerSize = field(0), width = field(4), height = field(5), lsbFirst = field(7) == 0;
  const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colors = field(19);
  if (bitsPerPixel != 32) return false;
  // The pixels follow the header and a colour table of 12 bytes an entry: 160 + 12 * 256 = 3232.
  const std::size_t start = headerSize + 12u * colors;
  if (d.size() < start + std::size_t(bytesPerLine) * height) return false;
  screen.width = int(width);
  screen.height = int(height);
  screen.pixels.resize(std::size_t(width) * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      // Rows are bytesPerLine apart, which can be more than 4 * width.
      const uint8_t* p = &d[start + std::size_t(y) * bytesPerLine + 4 * x];
      // Bytes 33 22 11 00 with the low byte first and 00 11 22 33 otherwise both give 0x112233;
      // the unused byte is dropped.
      screen.pixels[std::size_t(y) * width + x] =
          lsbFirst ? (p[0] | p[1] << 8 | p[2] << 16) : (p[1] << 16 | p[2] << 8 | p[3]);
    }
  return true;
}
