#pragma once
// What every run of the atari800 emulator under Xvfb needs: child processes,
// the emulator's path, an X server of its own and its screen read back.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A child process, ended (and reaped) with the object.
class Child {
 public:
  // input: the file standard input reads ("" for none); log: where the
  // output goes.
  Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
        const std::string& log, const std::string& input = "");
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  bool Started() const { return pid_ > 0; }
  bool Running();
  // Waits up to limit for the process to end; true when it did.
  bool Wait(std::chrono::seconds limit);

 private:
  pid_t pid_ = -1;
};

std::string ReadText(const std::string& path);
std::string FindOnPath(const std::string& name);

// The emulator unpacked under root (scripts/fetch-atari800.sh), or one
// installed on the machine; "" when there is none.
std::string FindEmulator(const std::string& root);

// The emulator and Xvfb found, or why a test of the emulator skips ("SKIPPED: "
// and what is missing, as ctest's skip pattern expects).
struct EmulatorTools {
  std::string emulator, xvfb, missing;
};
EmulatorTools FindEmulatorTools();

// An Xvfb server of 640 x 400 pixels at 24 bits whose screen is kept in a
// file of folder (Xvfb_screen0).
class XServer {
 public:
  XServer(const std::string& xvfb, const std::string& folder);
  // ":N", or "" when the server did not start (Why() says why).
  const std::string& Display() const { return display_; }
  const std::string& Why() const { return why_; }
  std::string ScreenFile() const { return folder_ + "/Xvfb_screen0"; }
  // The environment that puts the emulator's window on this server.
  std::vector<std::string> Environment() const {
    return {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
  }

 private:
  std::string folder_, display_, why_;
  std::unique_ptr<Child> server_;
};

// The screen Xvfb keeps in its frame buffer file (XWD): each pixel as its
// 32-bit value, 0xRRGGBB.
struct Screen {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

bool ReadScreen(const std::string& path, Screen& screen);
