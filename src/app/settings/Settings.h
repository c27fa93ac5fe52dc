#pragma once
// What the editor remembers between runs: plain strings by key. The desktop
// front end keeps them in the user's configuration folder; tests and a
// front end without one keep them in memory. Every value read may be
// damaged or foreign: the readers here check it and fall back.
#include <map>
#include <optional>
#include <string>
#include <vector>

class Settings {
 public:
  virtual ~Settings() = default;
  // "" when the key has no value.
  virtual std::string Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const std::string& value) = 0;
  virtual void Remove(const std::string& key) = 0;
};

class MemorySettings : public Settings {
 public:
  std::string Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override { values[key] = value; }
  void Remove(const std::string& key) override { values.erase(key); }
  std::map<std::string, std::string> values;
};

// The scale of the main window's drawing, 1..4, shared with the View menu.
inline constexpr const char* kZoomKey = "view/zoom";
inline constexpr int kRecentProjectCount = 8;

// A whole number in low..high, else nothing.
std::optional<int> ReadInt(const Settings& settings, const std::string& key, int low, int high);
std::optional<bool> ReadBool(const Settings& settings, const std::string& key);
void WriteInt(Settings& settings, const std::string& key, int value);

// A window's place and size, as its front end last saw it.
struct WindowPlace {
  int x, y, width, height;
};
// The place stored under key, when it is whole and its size within
// minimum..maximum; else nothing.
std::optional<WindowPlace> ReadWindowPlace(const Settings& settings, const std::string& key,
                                           int minWidth, int minHeight, int maxWidth, int maxHeight);
void WriteWindowPlace(Settings& settings, const std::string& key, const WindowPlace& place);

// The projects last opened or saved, newest first, at most kRecentProjectCount.
std::vector<std::string> RecentProjects(const Settings& settings);
void RememberProject(Settings& settings, const std::string& path);
void ForgetProject(Settings& settings, const std::string& path);
