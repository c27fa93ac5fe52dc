#pragma once
// The temporary files a save writes before it renames them into place, and
// what a save killed before its rename leaves behind. Each is held (flock)
// by its writer until the rename, so that no other editor takes it for a
// leftover; one that nobody holds is a leftover.
#include <filesystem>
#include <string>

// ".NAME.gbsave-XXXXXX" beside the target: a hidden name that says whose it is.
std::string TempNameFor(const std::filesystem::path& target);
// Removes the unheld temporary files of target.
void RemoveUnheldTemporariesOf(const std::filesystem::path& target);
// Removes the unheld temporary files of any file in folder; nothing else.
void RemoveUnheldTemporariesIn(const std::filesystem::path& folder);

// A note, in the save journal's folder, of the temporary file a save writes:
// a start after a crash finds by these notes what a save cut short left,
// wherever it was. Held while the save runs; goes when it ends.
class SaveNote {
 public:
  explicit SaveNote(const std::string& temp);
  SaveNote(const SaveNote&) = delete;
  SaveNote& operator=(const SaveNote&) = delete;
  ~SaveNote();
  // Lets the note go without removing it, as a killed save would.
  void Abandon();

 private:
  std::string path_;
  int fd_ = -1;
};

// The folder the notes go to (the recovery folder); none while empty.
void SetSaveJournalFolder(const std::string& folder);
// Removes the unheld temporary files the unheld notes in folder name, and those notes.
void RemoveJournaledTemporaries(const std::string& folder);
