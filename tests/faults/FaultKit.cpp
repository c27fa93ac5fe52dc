/*
 * Lists a folder tree, mounts and fills a tiny file system, and copies what the editor shows so
 * that two copies can be compared. A test takes a listing and a picture before a save and holds a
 * second pair against them afterwards. TinyDevice ties its mount to its own lifetime, so its
 * folder has to outlive it, and FillUp belongs between a successful mount and the save.
 */
#include "FaultKit.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "support/ScriptedUi.h"

namespace fs = std::filesystem;

std::vector<std::string> TreeListing(const fs::path& root) {
  std::vector<std::string> names;
  std::error_code ec;
  // Given an error code, a root that cannot be opened yields an empty list instead of an
  // exception.
  for (const auto& entry : fs::recursive_directory_iterator(root, ec))
    names.push_back(fs::relative(entry.path(), root).string());
  // Folder iteration has no fixed order, so without sorting two equal trees could compare as
  // different.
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
  // The lazy unmount detaches the folder even while a file on it is still open, where a plain one
  // would fail as busy.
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
  // Any other error, or 1024 blocks (4 MiB against the 64 KiB device) written without one, counts
  // as not full.
  return err == ENOSPC;
}

EditorPicture::EditorPicture(const FreshEditor& editor)
    : doc(editor.doc),
      selection{editor.session.CurrentFont, editor.session.CurrentSet, editor.session.CurrentChar,
                editor.session.PickedChar,  editor.session.LeftColor,  editor.session.RightColor,
                editor.session.GfxMode},
      projectPath(editor.session.ProjectPath),
      status(editor.ui.status) {}

std::vector<std::string> Differences(const EditorPicture& a, const EditorPicture& b) {
  std::vector<std::string> changed;
  if (a.doc.FontBank != b.doc.FontBank) changed.push_back("fonts");
  if (a.doc.SetTable != b.doc.SetTable) changed.push_back("sets");
  if (a.doc.colors != b.doc.colors) changed.push_back("colours");
  if (a.doc.ViewMap != b.doc.ViewMap) changed.push_back("view map");
  if (a.selection != b.selection) changed.push_back("selection");
  if (a.projectPath != b.projectPath) changed.push_back("project path " + b.projectPath);
  for (const auto& [field, text] : b.status) {
    const auto was = a.status.find(field);
    if (was == a.status.end() || was->second != text)
      changed.push_back("status field " + std::to_string(field) + " " + text);
  }
  return changed;
}
