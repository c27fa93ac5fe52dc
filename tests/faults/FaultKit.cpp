#include "FaultKit.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/State.h"
#include "support/ScriptedUi.h"

namespace fs = std::filesystem;

std::vector<std::string> TreeListing(const fs::path& root) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(root, ec))
    names.push_back(fs::relative(entry.path(), root).string());
  std::sort(names.begin(), names.end());
  return names;
}

TinyDevice::TinyDevice(const fs::path& folder) : folder_(folder) {
  // Room for a few small files and no more.
  if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") == 0)
    mounted_ = true;
  else
    refusal_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
}

TinyDevice::~TinyDevice() {
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool TinyDevice::FillUp() {
  const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const std::vector<char> block(4096, 'F');
  int err = 0;
  // Bounded: a device that never fills up is reported, not waited for.
  for (int i = 0; i < 1024 && err == 0; ++i)
    if (::write(fd, block.data(), block.size()) < 0) err = errno;
  ::close(fd);
  return err == ENOSPC;
}

EditorPicture::EditorPicture(const ScriptedUi& ui)
    : fonts(&FontBank[0][0][0][0], &FontBank[0][0][0][0] + sizeof FontBank),
      sets(&SetTable[0][0], &SetTable[0][0] + sizeof SetTable / sizeof(int32_t)),
      colors(ColorRegisters, ColorRegisters + 7),
      map(&ViewMap[0][0], &ViewMap[0][0] + sizeof ViewMap / sizeof(int32_t)),
      selection{CurrentFont, CurrentSet, CurrentChar, PickedChar, LeftColor, RightColor, GfxMode},
      projectPath(ProjectPath),
      status(ui.status) {
  for (int k = 0; k < 7; ++k) colors.push_back(int32_t(DisplayColors[k]));
}

std::vector<std::string> Differences(const EditorPicture& a, const EditorPicture& b) {
  std::vector<std::string> changed;
  if (a.fonts != b.fonts) changed.push_back("fonts");
  if (a.sets != b.sets) changed.push_back("sets");
  if (a.colors != b.colors) changed.push_back("colours");
  if (a.map != b.map) changed.push_back("view map");
  if (a.selection != b.selection) changed.push_back("selection");
  if (a.projectPath != b.projectPath) changed.push_back("project path " + b.projectPath);
  for (const auto& [field, text] : b.status) {
    const auto was = a.status.find(field);
    if (was == a.status.end() || was->second != text)
      changed.push_back("status field " + std::to_string(field) + " " + text);
  }
  return changed;
}
