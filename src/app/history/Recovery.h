#pragma once
// Crash recovery: while the document is modified, it is written now and then
// to a file of this process's own in the user's state folder, so that a
// crash or a killed session loses at most the last few seconds. A clean exit,
// a save or a discard removes the file; the next start offers the files that
// editors which no longer run left behind.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "document/AtariMap.h"
#include "document/Document.h"
#include "document/Workspace.h"

struct Editor;

using Clock = std::chrono::steady_clock;

// How often at most the file is written: a change is on disk within this
// time (and the timer's tick) of being made.
constexpr std::chrono::seconds kRecoveryInterval{5};

// The folder the recovery files go to: $XDG_STATE_HOME/glyphbench, or
// ~/.local/state/glyphbench; empty when neither can be found.
std::string RecoveryFolderFromEnvironment();

// The writer of one process's recovery file. Writes run on a thread of their
// own, one at a time, so that a slow disk never holds up the editor.
class RecoveryFile {
 public:
  RecoveryFile() = default;
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;
  ~RecoveryFile();

  // Turns recovery on with files in folder (created when missing); off while empty.
  void Enable(const std::string& folder);
  bool Enabled() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  const std::string& Folder() const { return folder_; }

  // Written 0600, on the writer's thread; Done tells when it is over and
  // Failure (which waits for it) why it failed, or "".
  void Write(std::vector<uint8_t> bytes);
  bool Done() const;
  std::string Failure();
  void Remove();
  // Waits for a write under way.
  void Finish();

  // What was last handed to Write, and when.
  Document written;
  unsigned long writtenMapRevision = 0;  // the map's change count then
  bool writtenWithMaps = false;          // the maps were in it: some were unsaved
  bool writtenProjectSaved = false;      // the project was in it as its saved file
  bool hasWritten = false;
  Clock::time_point writtenAt{};
  bool failureShown = false;  // "Recovery not saved: ..." is shown

 private:
  void ReleaseLock();

  std::string folder_, path_;
  int lock_ = -1;  // held while this editor runs: its file is no one else's to recover
  std::thread writer_;
  std::atomic<bool> done_{true};
  std::string failure_;
};

// Writes the recovery file when the document is modified, differs from what
// was last written and the last write is kRecoveryInterval old. The window's
// timer calls this every second or so.
void RecoveryTick(Editor& ed, Clock::time_point now);
// Writes it now, whatever the time.
void WriteRecoveryNow(Editor& ed, Clock::time_point now);
// Removes this process's recovery file (the work is saved, or thrown away on purpose).
void RemoveRecovery(Editor& ed);

// The bytes of a recovery file: the project file of the document, then the
// current font and set, then, when there is one, a mark and the map file of
// an unsaved map (files written before maps existed end before it).
std::vector<uint8_t> EncodeRecovery(const Document& doc, int currentFont, int currentSet,
                                    const AtariMap* map = nullptr);
// The same with every map of the workspace, each after a mark of its own
// with its name; a file holds either this or the one map above. With a
// saved project's path, the document is that saved file and only the maps
// are unsaved work.
std::vector<uint8_t> EncodeRecovery(const Document& doc, int currentFont, int currentSet,
                                    const std::vector<NamedMap>& maps, const std::string& savedProjectPath = {});

// A recovery file another editor left behind when it ended without cleaning up.
struct LeftRecovery {
  std::string path;
  int64_t writtenAt;  // seconds since the epoch
};
// Those in folder whose editors no longer run (none holds the file's lock),
// oldest first.
std::vector<LeftRecovery> FindLeftRecoveries(const std::string& folder);

// At start-up: offers each left-behind file in a "Recover work" box. Recover
// loads it as an unsaved, modified document without a project path (and its
// map, if it has one, as an unsaved map without a path) (the left
// file goes once this editor's own holds the work); Discard removes it; Later
// (and Escape) keeps it for the next start. A file that is cut short or
// damaged is never loaded: the box offers to keep it, renamed with
// ".damaged", or discard it. After one is recovered the others wait.
void OfferRecovery(Editor& ed);
