/*
 * Keeps undo and redo as XOR differences between the document and last_, a private copy of its
 * most recently recorded state. Record compares the two, stores the differing runs as a step and
 * brings last_ up to date. Undo and Redo move done_ across the steps and apply the same runs to
 * both the document and last_, so the two stay equal between calls.
 */
#include "app/History.h"

#include <cstring>
#include <type_traits>

namespace {

// The document's contents as byte ranges, without the padding between its
// members, which no comparison may see.
struct Region {
  uint8_t* bytes;
  std::size_t size;
};

// Byte comparison is exact only if a glyph has no padding, and patching raw bytes needs a
// trivially copyable document.
static_assert(std::has_unique_object_representations_v<Glyph>);
static_assert(std::is_trivially_copyable_v<Document>);

// The visiting order defines the offsets stored in steps, so Record and Apply must both walk
// through here. The const_cast lets one walker serve const documents too; regions of those may
// only be read.
template <class Doc, class Visit>
void ForEachRegion(Doc& doc, Visit visit) {
  auto region = [&](auto& member) {
    visit(Region{const_cast<uint8_t*>(reinterpret_cast<const uint8_t*>(&member)), sizeof member});
  };
  region(doc.FontBank);
  region(doc.SetTable);
  region(doc.colors.ColorRegisters);
  region(doc.colors.DisplayColors);
  region(doc.ViewMap);
}

// Low byte first: 258 is stored as 2, 1, 0, 0. GetU32 reads the same order.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Equal stretches shorter than this stay inside a run: a run header costs as much.
constexpr std::size_t kGap = 8;
constexpr std::size_t kCompareBlock = 64;

// Appends the runs where now differs from then (offsets counted from base)
// and makes then equal to now.
void Diff(const uint8_t* now, uint8_t* then, std::size_t size, std::size_t base,
          std::vector<uint8_t>& runs) {
  std::size_t i = 0;
  while (i < size) {
    // Whole equal blocks are passed over with one comparison.
    const std::size_t block = std::min(kCompareBlock, size - i);
    if (std::memcmp(now + i, then + i, block) == 0) {
      i += block;
      continue;
    }
    while (now[i] == then[i]) ++i;
    // A run ends after eight equal bytes in a row, and end stays just past the last differing one.
    // With differences at 3 and 9, the five equal bytes between them are kept, giving one run at
    // offset 3 of length 7.
    std::size_t end = i + 1, equal = 0;
    for (std::size_t j = end; j < size && equal < kGap; ++j) {
      if (now[j] != then[j]) {
        end = j + 1;
        equal = 0;
      } else {
        ++equal;
      }
    }
    PutU32(runs, uint32_t(base + i));
    PutU32(runs, uint32_t(end - i));
    for (std::size_t k = i; k < end; ++k) {
      // The XOR must be taken before then is overwritten on the next line.
      runs.push_back(uint8_t(now[k] ^ then[k]));
      then[k] = now[k];
    }
    i = end;
  }
}

}  // namespace

void History::Reset(const Document& doc) {
  steps_.clear();
  done_ = 0;
  bytes_ = 0;
  ++starts_;
  last_ = doc;
}

bool History::Record(const Document& doc, const Place& where) {
  Step step;
  std::vector<Region> theirs;
  ForEachRegion(doc, [&](Region r) { theirs.push_back(r); });
  std::size_t k = 0, base = 0;
  ForEachRegion(last_, [&](Region mine) {
    // Each region is compared separately, so no run crosses from one into the next; Apply relies
    // on this when it looks up a region once per run.
    Diff(theirs[k++].bytes, mine.bytes, mine.size, base, step.runs);
    base += mine.size;
  });
  if (step.runs.empty()) return false;
  // A new change drops the steps that were undone.
  while (steps_.size() > done_) {
    // bytes_ must follow each step added or dropped, or StepBytes drifts.
    bytes_ -= steps_.back().runs.size();
    steps_.pop_back();
  }
  step.runs.shrink_to_fit();
  step.where = where;
  bytes_ += step.runs.size();
  steps_.push_back(std::move(step));
  // Past the limit the oldest step goes, and its change can no longer be undone.
  if (steps_.size() > kMaxSteps) {
    bytes_ -= steps_.front().runs.size();
    steps_.pop_front();
  }
  done_ = steps_.size();
  return true;
}

void History::Apply(const Step& step, Document& doc) {
  std::vector<Region> regions;
  ForEachRegion(doc, [&](Region r) { regions.push_back(r); });
  const uint8_t* p = step.runs.data();
  const uint8_t* end = p + step.runs.size();
  while (p < end) {
    std::size_t offset = GetU32(p), length = GetU32(p + 4);
    p += 8;
    // Subtracting the sizes of the regions passed turns the overall offset into one within a
    // region: with a first region of 1000 bytes, offset 1010 becomes 10 in the second.
    for (const Region& r : regions) {
      if (offset < r.size) {
        for (std::size_t i = 0; i < length; ++i) r.bytes[offset + i] ^= p[i];
        break;
      }
      offset -= r.size;
    }
    p += length;
  }
}

std::optional<History::Place> History::Undo(Document& doc) {
  if (!CanUndo()) return std::nullopt;
  // done_ counts the steps in effect, so with done_ at 3 this takes back steps_[2] and leaves it
  // as the next one to redo.
  const Step& step = steps_[--done_];
  Apply(step, doc);
  Apply(step, last_);
  return step.where;
}

std::optional<History::Place> History::Redo(Document& doc) {
  if (!CanRedo()) return std::nullopt;
  const Step& step = steps_[done_++];
  Apply(step, doc);
  // Without this, the next Record would see the redone change as a new one and drop the remaining
  // redo steps.
  Apply(step, last_);
  return step.where;
}
