#pragma once
// The edit history of the document. A step keeps only the bytes one change
// turned, as before XOR after, so the same pass undoes and redoes it: a step
// costs what it changed, never a copy of the document.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "document/Document.h"

class History {
 public:
  static constexpr std::size_t kMaxSteps = 1024;

  // Where the user was when a change was made: undoing or redoing it brings
  // them back there, so that they see it happen.
  struct Place {
    int font = 1, set = 1, ch = -1;
  };

  // A new, empty history whose starting point is doc.
  void Reset(const Document& doc);
  // Makes what changed since the last step (or the start) a step of its own.
  // False when nothing changed.
  bool Record(const Document& doc, const Place& where);

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // Take back or do again one step in doc, which must hold what was last
  // recorded; the place of the step, or nothing when there is none.
  std::optional<Place> Undo(Document& doc);
  std::optional<Place> Redo(Document& doc);

  std::size_t StepCount() const { return steps_.size(); }
  // How many histories were started (by Reset): a check that spans events can
  // tell whether one began in between.
  unsigned Starts() const { return starts_; }
  // The memory the steps hold.
  std::size_t StepBytes() const { return bytes_; }

 private:
  struct Step {
    // Runs of turned bytes: a 4-byte offset, a 4-byte length, the bytes.
    std::vector<uint8_t> runs;
    Place where;
  };
  static void Apply(const Step& step, Document& doc);

  std::deque<Step> steps_;
  std::size_t done_ = 0;  // steps_[0..done_) are done, the rest undone
  std::size_t bytes_ = 0;
  unsigned starts_ = 0;
  Document last_;         // the document as of the last step
};
