#include "app/history/Recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>

#include "app/core/Editor.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
#include "app/map/MapList.h"
#include "files/BinaryFile.h"
#include "files/Codecs.h"
#include "files/FileKinds.h"
#include "files/FileLayout.h"
#include "files/LeftTemporaries.h"

namespace fs = std::filesystem;

namespace {

constexpr char kPrefix[] = "recovery-";
constexpr char kSuffix[] = ".proj";
constexpr char kLockSuffix[] = ".lock";
constexpr char kDamagedSuffix[] = ".damaged";
// After the project bytes: this mark, then the current font and set.
constexpr uint32_t kSessionMark = Signature("GBRS");
// After those: this mark, then the map file of the unsaved map.
constexpr uint32_t kMapMark = Signature("GBRM");
// Or, for each map of the workspace: this mark, a 16-bit name length, the
// name, a 32-bit length and the map file.
constexpr uint32_t kNamedMapMark = Signature("GBRN");
// Before the maps, when the project was saved and only maps are not: this
// mark, a 16-bit length and the project's path. The project comes back as
// that saved file, and only the maps as unsaved work.
constexpr uint32_t kSavedProjectMark = Signature("GBRP");

// The process id, the start time and a random part: no other editor, living
// or dead, in this or another container, has the same name.
std::string UniqueStem() {
  std::random_device random;
  char part[16];
  std::snprintf(part, sizeof part, "%08x", unsigned(random()));
  return kPrefix + std::to_string(::getpid()) + "-" + std::to_string(std::time(nullptr)) + "-" + part;
}

bool IsRecoveryName(const std::string& name) {
  const std::string prefix = kPrefix, suffix = kSuffix;
  return name.size() > prefix.size() + suffix.size() && name.rfind(prefix, 0) == 0 &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Beside each recovery file, a lock its editor holds while it runs.
std::string LockPathOf(const std::string& recoveryPath) {
  return recoveryPath.substr(0, recoveryPath.size() - std::strlen(kSuffix)) + kLockSuffix;
}

// Its editor still runs while the lock is held (a lock is let go however the
// process ends, and a process id that now names another process counts for
// nothing). A file without a lock was left by an editor long gone.
bool StillRuns(const std::string& recoveryPath) {
  const int fd = ::open(LockPathOf(recoveryPath).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

std::string TimeText(int64_t seconds) {
  const std::time_t t = std::time_t(seconds);
  std::tm local{};
  ::localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

struct Recovered {
  Document doc;
  int font = 0, set = 0;
  std::string savedPath;  // the project is this file, saved
  std::optional<AtariMap> map;
  std::vector<NamedMap> maps;
};

void PutNamedMaps(const std::vector<NamedMap>& maps, std::vector<uint8_t>& bytes) {
  ByteWriter out;
  for (const NamedMap& named : maps) {
    const std::vector<uint8_t> mapBytes = EncodeAtariMap(named.map);
    out.U32(kNamedMapMark);
    out.U8(uint8_t(named.name.size()));
    out.U8(uint8_t(named.name.size() >> 8));
    out.Append(std::span(reinterpret_cast<const uint8_t*>(named.name.data()), named.name.size()));
    out.U32(uint32_t(mapBytes.size()));
    out.Append(mapBytes);
  }
  const std::vector<uint8_t> more = out.Take();
  bytes.insert(bytes.end(), more.begin(), more.end());
}

// The named maps to the end of bytes, each whole.
Result<std::vector<NamedMap>> ReadNamedMaps(std::span<const uint8_t> bytes) {
  std::vector<NamedMap> maps;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::string which = "map " + std::to_string(maps.size() + 1);
    if (bytes.size() - at < 6) return Fail(which + " is cut short");
    ByteReader head(bytes.subspan(at));
    if (head.U32() != kNamedMapMark) return Fail("its end is damaged");
    std::size_t nameSize = head.U8();
    nameSize |= std::size_t(head.U8()) << 8;
    at += 6;
    if (bytes.size() - at < nameSize + 4) return Fail(which + " is cut short");
    NamedMap named;
    named.name.assign(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + nameSize));
    at += nameSize;
    ByteReader sizeReader(bytes.subspan(at));
    const std::size_t size = sizeReader.U32();
    at += 4;
    if (bytes.size() - at < size) return Fail(which + " is cut short");
    Result<AtariMap> map = DecodeAtariMap(bytes.subspan(at, size));
    if (!map.Ok()) return Fail("its " + which + " is damaged: " + map.WhyNot());
    named.map = std::move(*map);
    maps.push_back(std::move(named));
    at += size;
  }
  if (const Result<void> fit = CheckWorkspace({Document{}, maps}); !fit.Ok()) return Fail(fit.WhyNot());
  return maps;
}

// A recovery file is whole or not used at all: a cut or damaged one would
// come back as blank fonts and black colours.
Result<Recovered> ReadRecovery(const std::string& path) {
  const std::size_t whole = kProjectFileSize + 12;
  const Result<FileHead> file = ReadInputFile(path, whole + kWorkspaceMaxFileSize + 1);
  if (!file.Ok()) return Fail(file.WhyNot());
  const std::vector<uint8_t>& bytes = file->bytes;
  if (bytes.size() < whole || file->size > bytes.size())
    return Fail("it is cut short or too long");
  Result<Document> doc = DecodeProject(bytes);
  if (!doc.Ok()) return Fail(doc.WhyNot());
  ByteReader tail(std::span<const uint8_t>(bytes).subspan(kProjectFileSize));
  Recovered r;
  r.doc = *doc;
  const bool marked = tail.U32() == kSessionMark;
  r.font = int(tail.I32());
  r.set = int(tail.I32());
  if (!marked || !IsFontNumber(r.font) || !IsSetNumber(r.set)) return Fail("its end is damaged");
  std::size_t at = whole;
  if (bytes.size() >= at + 6 && ByteReader(std::span<const uint8_t>(bytes).subspan(at)).U32() == kSavedProjectMark) {
    const std::size_t size = bytes[at + 4] | std::size_t(bytes[at + 5]) << 8;
    at += 6;
    if (size == 0 || bytes.size() - at < size) return Fail("its end is damaged");
    r.savedPath.assign(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + size));
    at += size;
  }
  if (bytes.size() == at) return r;
  ByteReader mapTail(std::span<const uint8_t>(bytes).subspan(at));
  const uint32_t mark = bytes.size() < at + 4 ? 0 : mapTail.U32();
  if (mark == kNamedMapMark) {
    const Result<std::vector<NamedMap>> maps = ReadNamedMaps(std::span<const uint8_t>(bytes).subspan(at));
    if (!maps.Ok()) return Fail(maps.WhyNot());
    r.maps = *maps;
    return r;
  }
  if (mark != kMapMark) return Fail("its end is damaged");
  Result<AtariMap> map = DecodeAtariMap(std::span<const uint8_t>(bytes).subspan(at + 4));
  if (!map.Ok()) return Fail("its map is damaged: " + map.WhyNot());
  r.map = std::move(*map);
  return r;
}

void Unlink(const std::string& recoveryPath) {
  ::unlink(recoveryPath.c_str());
  ::unlink(LockPathOf(recoveryPath).c_str());
}

// A recovery file's lock, taken by the editor that offers the file (or
// cleans up after it) and held until this goes: another editor started
// meanwhile finds it held and leaves the file alone. A lock file removed
// and made anew meanwhile is not the one that counts: it is not taken.
class HeldLock {
 public:
  explicit HeldLock(const std::string& lockPath) : path_(lockPath) {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    struct stat held {}, named {};
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd_, &held) != 0 || ::stat(path_.c_str(), &named) != 0 ||
        held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  ~HeldLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Held() const { return fd_ >= 0; }

 private:
  std::string path_;
  int fd_ = -1;
};

bool IsLockName(const std::string& name) {
  const std::string prefix = kPrefix, suffix = kLockSuffix;
  return name.size() > prefix.size() + suffix.size() && name.rfind(prefix, 0) == 0 &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The lock files of editors that ended without their recovery file (they
// crashed before they had unsaved work, or their work was taken up): no
// one holds them, and nothing is beside them to recover.
void RemoveLeftLocks(const std::string& folder) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsLockName(name)) continue;
    const std::string lockPath = entry.path().string();
    const std::string recoveryPath = lockPath.substr(0, lockPath.size() - std::strlen(kLockSuffix)) + kSuffix;
    HeldLock lock(lockPath);
    if (lock.Held() && ::access(recoveryPath.c_str(), F_OK) != 0) ::unlink(lockPath.c_str());
  }
}

}  // namespace

std::string RecoveryFolderFromEnvironment() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
    return (fs::path(state) / "glyphbench").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "state" / "glyphbench").string();
  return {};
}

void RecoveryFile::Enable(const std::string& folder) {
  Finish();
  ReleaseLock();
  folder_ = folder;
  path_.clear();
  if (folder.empty()) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700);  // unsaved work is the user's alone
  // Another editor cleaning up left locks may remove a new lock file before
  // it is taken: one no longer at its path counts for nothing, so a new name.
  for (int attempt = 0; attempt < 3 && path_.empty(); ++attempt) {
    const std::string path = (fs::path(folder) / (UniqueStem() + kSuffix)).string();
    lock_ = ::open(LockPathOf(path).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    struct stat held {}, named {};
    if (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) == 0 && ::fstat(lock_, &held) == 0 &&
        ::stat(LockPathOf(path).c_str(), &named) == 0 && held.st_ino == named.st_ino && held.st_dev == named.st_dev)
      path_ = path;
    else
      ReleaseLock();
  }
  // Saves note their temporary files here, for the start after a crash.
  SetSaveJournalFolder(folder);
}

void RecoveryFile::ReleaseLock() {
  if (lock_ < 0) return;
  ::close(lock_);
  lock_ = -1;
}

RecoveryFile::~RecoveryFile() {
  Finish();
  // The lock file goes with the last of this editor's work.
  if (!path_.empty() && ::access(path_.c_str(), F_OK) != 0) ::unlink(LockPathOf(path_).c_str());
  ReleaseLock();
}

void RecoveryFile::Write(std::vector<uint8_t> bytes) {
  Finish();
  if (path_.empty()) return;
  done_ = false;
  writer_ = std::thread([this, path = path_, bytes = std::move(bytes)] {
    // The first write makes the file private before any work is in it; a
    // replaced file keeps that mode.
    const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) ::close(made);
    const Result<void> written = WriteFileAtomically(path, bytes);
    failure_ = written.Ok() ? "" : written.WhyNot();  // a failure leaves the last good file
    done_ = true;
  });
}

bool RecoveryFile::Done() const { return !writer_.joinable() || done_; }

std::string RecoveryFile::Failure() {
  Finish();
  return failure_;
}

void RecoveryFile::Remove() {
  Finish();
  hasWritten = false;
  failure_.clear();
  if (!path_.empty()) ::unlink(path_.c_str());
}

void RecoveryFile::Finish() {
  if (writer_.joinable()) writer_.join();
}

std::vector<uint8_t> EncodeRecovery(const Document& doc, int currentFont, int currentSet,
                                    const AtariMap* map) {
  std::vector<uint8_t> bytes = EncodeProject(doc);
  ByteWriter tail;
  tail.U32(kSessionMark);
  tail.U32(uint32_t(currentFont));
  tail.U32(uint32_t(currentSet));
  if (map) tail.U32(kMapMark);
  const std::vector<uint8_t> more = tail.Take();
  bytes.insert(bytes.end(), more.begin(), more.end());
  if (map) {
    const std::vector<uint8_t> mapBytes = EncodeAtariMap(*map);
    bytes.insert(bytes.end(), mapBytes.begin(), mapBytes.end());
  }
  return bytes;
}

std::vector<uint8_t> EncodeRecovery(const Document& doc, int currentFont, int currentSet,
                                    const std::vector<NamedMap>& maps, const std::string& savedProjectPath) {
  std::vector<uint8_t> bytes = EncodeRecovery(doc, currentFont, currentSet, nullptr);
  if (!savedProjectPath.empty()) {
    ByteWriter saved;
    saved.U32(kSavedProjectMark);
    saved.U8(uint8_t(savedProjectPath.size()));
    saved.U8(uint8_t(savedProjectPath.size() >> 8));
    saved.Append(std::span(reinterpret_cast<const uint8_t*>(savedProjectPath.data()), savedProjectPath.size()));
    const std::vector<uint8_t> more = saved.Take();
    bytes.insert(bytes.end(), more.begin(), more.end());
  }
  PutNamedMaps(maps, bytes);
  return bytes;
}

void RecoveryTick(Editor& ed, Clock::time_point now) {
  RecoveryFile& file = ed.recovery;
  if (!file.Enabled() || !file.Done()) return;
  // A write that failed is told, and tried again at the next tick.
  const std::string failure = file.Failure();
  if (!failure.empty()) {
    ed.ui.ShowRecoveryFailure("Recovery not saved: " + failure);
    file.failureShown = true;
    file.hasWritten = false;
  } else if (file.failureShown) {
    file.failureShown = false;
    ed.ui.ShowRecoveryFailure("");
  }
  if (!IsModified(ed)) return;
  const bool same = file.written == ed.doc && file.writtenMapRevision == ed.mapEditor.revision;
  if (file.hasWritten && (same || now - file.writtenAt < kRecoveryInterval)) return;
  WriteRecoveryNow(ed, now);
}

void WriteRecoveryNow(Editor& ed, Clock::time_point now) {
  RecoveryFile& file = ed.recovery;
  file.written = ed.doc;
  file.writtenMapRevision = ed.mapEditor.revision;
  file.hasWritten = true;
  file.writtenAt = now;
  // Every map goes when any is unsaved: the workspace comes back whole.
  std::vector<NamedMap> maps;
  file.writtenWithMaps = MapsModified(ed);
  if (file.writtenWithMaps) maps = WorkspaceOf(ed).maps;
  // A saved project comes back as its file, not as unsaved work.
  file.writtenProjectSaved = ed.doc == ed.saved && !ed.session.ProjectPath.empty() &&
                             ed.session.ProjectPath.size() <= 0xFFFF;
  file.Write(EncodeRecovery(ed.doc, ed.session.CurrentFont, ed.session.CurrentSet, maps,
                            file.writtenProjectSaved ? ed.session.ProjectPath : std::string()));
}

void RemoveRecovery(Editor& ed) {
  if (ed.recovery.Enabled()) ed.recovery.Remove();
}

std::vector<LeftRecovery> FindLeftRecoveries(const std::string& folder) {
  std::vector<LeftRecovery> found;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string path = entry.path().string();
    if (!IsRecoveryName(entry.path().filename().string()) || !entry.is_regular_file(ec) ||
        StillRuns(path))
      continue;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) continue;
    found.push_back({path, int64_t(st.st_mtime)});
  }
  std::sort(found.begin(), found.end(),
            [](const LeftRecovery& a, const LeftRecovery& b) { return a.writtenAt < b.writtenAt; });
  return found;
}

namespace {

void OfferDamaged(Editor& ed, const LeftRecovery& left, const std::string& why) {
  const std::string text = "The work an editor left at " + TimeText(left.writtenAt) +
                           " cannot be read (" + why + "): " + left.path +
                           "\nKeep it as " + FileNameOfPath(left.path) + kDamagedSuffix + "?";
  if (ed.ui.Message("Recover work", text, MessageButtons::KeepDiscard) == MessageResult::Discard) {
    Unlink(left.path);
    return;
  }
  std::rename(left.path.c_str(), (left.path + kDamagedSuffix).c_str());
  ::unlink(LockPathOf(left.path).c_str());
}

void Adopt(Editor& ed, const Recovered& r) {
  ed.doc = r.doc;
  ed.session.CurrentFont = r.font;
  ed.session.CurrentSet = r.set;
  ed.session.ProjectPath.clear();
  ed.ui.SetStatusText(2, "Project: ");
  ed.ui.SetText(Gadget::FontNumber, std::to_string(ed.session.CurrentFont));
  ed.ui.SetText(Gadget::SetNumber, std::to_string(ed.session.CurrentSet));
  if (!r.savedPath.empty()) {
    ed.session.ProjectPath = r.savedPath;
    ed.ui.SetStatusText(2, "Project: " + FileNameOfPath(r.savedPath));
    ed.saved = ed.doc;
  }
  StartHistory(ed);
  if (r.map) {
    ed.mapEditor.map = *r.map;
    ed.mapEditor.path.clear();
    ed.mapEditor.selection = {};
    ed.mapEditor.firstColumn = ed.mapEditor.firstRow = 0;
    ClampMapView(ed.mapEditor);
    ed.changes.MapWholeShown();
    ed.history.MarkMapUnsaved();
  }
  if (!r.maps.empty()) {
    AdoptMaps(ed, r.maps);
    ClampMapView(ed.mapEditor);
    for (const ListedMap& listed : ed.mapEditor.maps) ed.history.MarkMapUnsaved(listed.id);
  }
  ShowModified(ed);
  RepaintAll(ed);
}

}  // namespace

void OfferRecovery(Editor& ed) {
  // What saves cut short by a crash left: those the journal notes, and
  // beside the recent projects, whatever wrote them.
  for (const std::string& project : RecentProjects(*ed.settings))
    RemoveUnheldTemporariesIn(fs::path(project).parent_path());
  if (ed.recovery.Folder().empty()) return;
  RemoveJournaledTemporaries(ed.recovery.Folder());
  RemoveLeftLocks(ed.recovery.Folder());
  RemoveUnheldTemporariesIn(ed.recovery.Folder());
  for (const LeftRecovery& left : FindLeftRecoveries(ed.recovery.Folder())) {
    // Held from the offer until the answer is carried out: an editor
    // started meanwhile skips the file.
    const HeldLock lock(LockPathOf(left.path));
    if (!lock.Held()) continue;
    if (::access(left.path.c_str(), F_OK) != 0) {
      // Another editor took it up or threw it away before this one came to it.
      ::unlink(LockPathOf(left.path).c_str());
      continue;
    }
    const Result<Recovered> read = ReadRecovery(left.path);
    if (!read.Ok()) {
      OfferDamaged(ed, left, read.WhyNot());
      continue;
    }
    const std::string text = "An editor that ended without saving left work written at " +
                             TimeText(left.writtenAt) + ".\nRecover it?";
    const MessageResult answer = ed.ui.Message("Recover work", text, MessageButtons::RecoverDiscardLater);
    if (answer == MessageResult::Discard) Unlink(left.path);
    if (answer != MessageResult::Recover) continue;
    Adopt(ed, *read);
    // Its work now lives here, and goes into this editor's own file first.
    WriteRecoveryNow(ed, Clock::now());
    if (ed.recovery.Failure().empty()) Unlink(left.path);
    return;
  }
}
