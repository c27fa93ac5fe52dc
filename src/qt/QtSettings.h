#pragma once
// The user's settings file, $XDG_CONFIG_HOME/glyphbench/glyphbench.conf: what
// the editor remembers between runs. A file that cannot be read or parsed is
// left alone and the run remembers in memory only.
#include <QSettings>
#include <memory>

#include "app/settings/Settings.h"

class QtSettings : public Settings {
 public:
  QtSettings();
  std::string Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Remove(const std::string& key) override;
  // False when the file was damaged or foreign and is being ignored.
  bool UsesFile() const { return file_ != nullptr; }

 private:
  std::unique_ptr<QSettings> file_;
  MemorySettings memory_;
};
