#include "export/Zx0.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <compare>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

// The parse is a shortest path over (position, last offset, kind of the last
// block). These facts keep it small without losing the optimum:
// - A copy followed by a literal run may as well run to the end of its match
//   (each byte moved from the literal saves 8 bits and costs the length code
//   at most 2), so the last offset only needs remembering where a match of
//   that offset ends.
// - A copy from the last offset may as well start where its match starts,
//   shortening the literal run before it.
// - So an offset needs a look only where its match starts or stops: the cost
//   up to a running match's start does not change while it runs. Those
//   offsets are the positions where "same byte as now" and "same byte as one
//   back" differ, found a word at a time from a bitset per byte value.
// - Of the running matches, a new-offset copy needs only the one that started
//   first in each class of offsets whose high part costs the same, and a
//   repeat's cost grows only when its length code does; queues in order of
//   start and heaps per length code keep those without visiting the rest.
// - A repeat of two bytes or more that costs more than a new-offset copy of
//   the same match from the same start is never needed, so it is dropped.
// Everything else only needs the cheapest cost per position, and the length
// codes take few distinct values, so the best start of a copy or of a literal
// run comes from range minima over power-of-two windows.
namespace {

constexpr int kInf = INT_MAX / 4;

int EliasBits(uint32_t value) { return 2 * static_cast<int>(std::bit_width(value)) - 1; }

// Bits of the indicator, the offset's high part and its low byte but the
// bit that byte lends to the length.
int NewOffsetBits(int offset) { return 8 + EliasBits((offset - 1) / 128 + 1); }

enum class Kind : uint8_t { Start, Literal, Repeat, NewOffset };

// One block of a parse, ending at pos; the block before it ends at the
// previous step's pos.
struct Step {
  int previous;
  int pos;
  uint16_t offset;
  Kind kind;
};

// The position of the least value in any window of an array that only grows.
class RangeMin {
 public:
  explicit RangeMin(size_t capacity) {
    for (size_t width = 1; width <= capacity; width *= 2) table_.emplace_back(capacity, 0);
    values_.reserve(capacity);
  }

  void Append(int value) {
    int last = static_cast<int>(values_.size());
    values_.push_back(value);
    table_[0][last] = last;
    for (size_t level = 1; level < table_.size(); ++level) {
      int first = last - (1 << level) + 1;
      if (first < 0) break;
      table_[level][first] = Better(table_[level - 1][first], table_[level - 1][first + (1 << (level - 1))]);
    }
  }

  int Value(int index) const { return values_[index]; }

  // Of [first, last], both already appended; first <= last.
  int MinIndex(int first, int last) const {
    int level = std::bit_width(static_cast<unsigned>(last - first + 1)) - 1;
    return Better(table_[level][first], table_[level][last - (1 << level) + 1]);
  }

 private:
  int Better(int a, int b) const { return values_[b] < values_[a] ? b : a; }

  std::vector<int> values_;
  std::vector<std::vector<int>> table_;
};

// A match that ended at pos, turned into steps only when a parse uses it:
// most are never used.
struct MatchEnd {
  int pos = 0;
  int offset = 0;
  int run = 0;
  int copyFrom = -1;  // where it starts as a new offset; -1: a repeat after literalFrom
  int literalFrom = -1;  // the step the literal run before the repeat follows
  int step = -1;  // once made
};

// Where a match of one offset ended, kept while it may still be the cheapest
// start of a later copy from that offset. cost - 8 * pos orders them for a
// literal run up to any later position.
struct Anchor {
  int relative;
  MatchEnd end;
};

// Per offset (kept apart, small, for the cache): the match running now and
// the cheapest way to reach its start as a literal run from an earlier match
// of the same offset.
struct RunningMatch {
  int start = -1;  // of the match running now; -1: none
  int repeatBase = kInf;  // cost up to the run's start, plus the repeat's indicator
};

// Per offset, what only the starts and ends of its matches read.
struct OffsetState {
  size_t repeatAnchor = 0;  // the anchor the literal run up to the running match follows
  std::vector<Anchor> anchors;  // oldest first, cheapest first
};

// The offsets whose high part has the same length code cost the same: 1-128,
// 129-384, 385-896 and so on up to 32640.
constexpr size_t kOffsetClasses = 8;

size_t ClassOf(int offset) { return std::bit_width(static_cast<unsigned>((offset - 1) / 128 + 1)) - 1; }

// A match that started at start and may still be running.
struct Started {
  int start;
  int offset;
};

// Running matches in the order they started; the ones before head are gone.
struct Queue {
  std::vector<Started> items;
  size_t head = 0;
};

struct Candidate {
  int base;  // the running match's repeatBase
  int offset;
  int start;
  auto operator<=>(const Candidate&) const = default;
};

// The matches whose length codes cost the same: entered in the order they
// reached the level, and a heap of the cheapest.
struct Level {
  std::vector<Started> entered;
  size_t head = 0;
  std::vector<Candidate> heap;
};

struct CopyLevels {
  int pos = -1;
  std::vector<int> cost;
  std::vector<int> start;
};

class Parser {
 public:
  explicit Parser(std::span<const uint8_t> data)
      : data_(data),
        size_(static_cast<int>(data.size())),
        window_(std::min(kZx0MaxOffset, size_ - 1)),
        best_(data.size() + 1),
        ends_(data.size() + 1),
        running_(std::max(window_, 1) + 1),
        offsets_(std::max(window_, 1) + 1),
        bestStep_(data.size() + 1, -1),
        endMatch_(data.size() + 1),
        endCost_(data.size() + 1, kInf),
        occurs_(256),
        levels_(std::bit_width(data.size()) + 1) {
    for (size_t i = 0; i < data.size(); ++i) {
      std::vector<uint64_t>& bits = occurs_[data[i]];
      if (bits.empty()) bits.resize(data.size() / 64 + 1);
      bits[i / 64] |= uint64_t{1} << (i % 64);
    }
  }

  // The parse, or none when the search would cost more than its budget.
  std::optional<std::vector<Step>> Run() {
    steps_.push_back({-1, 0, 1, Kind::Start});
    endCost_[0] = -1;  // pays for the first indicator bit, which is never stored
    endMatch_[0].step = 0;
    offsets_[1].anchors.push_back({-1, endMatch_[0]});
    best_.Append(-1);
    bestStep_[0] = 0;
    // A handful of byte values in random order starts and stops a match at
    // almost every offset at every position: the search then grows with the
    // square of the size (minutes and gigabytes for 64 KB) and is given up.
    const size_t stepBudget = 128 * data_.size() + (size_t{1} << 20);
    const long long anchorBudget = 512LL * size_ + (1LL << 22);
    for (int pos = 1; pos <= size_; ++pos) {
      Advance(pos);
      if (steps_.size() > stepBudget || anchors_ > anchorBudget) return std::nullopt;
    }
    std::vector<Step> parse;
    for (int step = bestStep_[size_]; step > 0; step = steps_[step].previous) parse.push_back(steps_[step]);
    std::reverse(parse.begin(), parse.end());
    return parse;
  }

 private:
  int AddStep(int previous, int pos, int offset, Kind kind) {
    steps_.push_back({previous, pos, static_cast<uint16_t>(offset), kind});
    return static_cast<int>(steps_.size()) - 1;
  }

  // The cheapest cost at pos of a copy of length 2..run ending there, plus its
  // length code; start gets where it starts. Lengths 2^l + 1 .. 2^(l+1) share
  // a length code: the levels below run's own are whole and their minima kept
  // per pos, so only run's level needs a look.
  int CopyCost(int pos, int run, int& start) {
    const CopyLevels& whole = WholeLevels(pos);
    const int top = std::bit_width(static_cast<unsigned>(run - 1)) - 1;
    int result = whole.cost[top];
    start = whole.start[top];
    int index = best_.MinIndex(std::max(pos - (2 << top), pos - run), pos - (1 << top) - 1);
    int cost = best_.Value(index) + 2 * top + 1;
    if (cost < result) {
      result = cost;
      start = index;
    }
    return result;
  }

  // For every level, the cheapest copy ending at pos among the levels below.
  const CopyLevels& WholeLevels(int pos) {
    CopyLevels& whole = copyLevels_[pos & 1];
    if (whole.pos == pos) return whole;
    whole.pos = pos;
    whole.cost.assign(1, kInf);
    whole.start.assign(1, -1);
    for (int level = 0; pos - (1 << level) - 1 >= 0; ++level) {
      int index = best_.MinIndex(std::max(pos - (2 << level), 0), pos - (1 << level) - 1);
      int cost = best_.Value(index) + 2 * level + 1;
      bool cheaper = cost < whole.cost.back();
      whole.cost.push_back(cheaper ? cost : whole.cost.back());
      whole.start.push_back(cheaper ? index : whole.start.back());
    }
    return whole;
  }

  // The cheapest literal run ending at pos after the end of a match.
  int LiteralCost(int pos, int& from) const {
    int result = kInf;
    for (int level = 0; (1 << level) <= pos; ++level) {
      int nearest = pos - (1 << level);
      int farthest = std::max(pos - (2 << level) + 1, 0);
      int index = ends_.MinIndex(farthest, nearest);
      if (ends_.Value(index) >= kInf) continue;
      int cost = ends_.Value(index) + 8 * pos + 1 + 2 * level + 1;
      if (cost < result) {
        result = cost;
        from = index;
      }
    }
    return result;
  }

  // A match of offset ended at pos: keep it as the start of later repeats.
  void EndMatch(int offset, int pos) {
    int copyFrom = -1;
    int cost = MatchCost(offset, pos, copyFrom);
    if (cost >= kInf) return;
    int relative = cost - 8 * pos;
    auto& anchors = offsets_[offset].anchors;
    // The first anchor is the cheapest; one dearer by more than any length
    // code is never better, and neither are the anchors it would replace.
    const bool useful = anchors.empty() || relative - anchors.front().relative <= EliasBits(size_);
    if (!useful && cost >= endCost_[pos]) return;
    // Dearer older ones can go, but not before a repeat has the one it follows.
    const MatchEnd end = Ending(offset, pos, copyFrom);
    while (!anchors.empty() && anchors.back().relative >= relative) anchors.pop_back();
    if (useful) {
      anchors.push_back({relative, end});
      ++anchors_;
    }
    if (cost < endCost_[pos]) {
      endCost_[pos] = cost;
      endMatch_[pos] = end;
    }
  }

  // A match of offset starts at pos: the cheapest literal run up to it from
  // an earlier match of the same offset.
  void StartMatch(int offset, int pos) {
    OffsetState& state = offsets_[offset];
    int& base = running_[offset].repeatBase;
    base = kInf;
    for (size_t i = 0; i < state.anchors.size(); ++i) {
      const Anchor& anchor = state.anchors[i];
      int cost = anchor.relative + 8 * pos + 1 + EliasBits(pos - anchor.end.pos) + 1;
      if (cost < base) {
        base = cost;
        state.repeatAnchor = i;
      }
    }
  }

  // The cheapest copy of offset ending at pos, whose match has run so far;
  // copyFrom gets its start when it is a new offset, else -1.
  int MatchCost(int offset, int pos, int& copyFrom) {
    const RunningMatch& match = running_[offset];
    const int run = pos - match.start;
    int cost = match.repeatBase >= kInf ? kInf : match.repeatBase + EliasBits(run);
    copyFrom = -1;
    if (run >= 2) {
      int start = -1;
      int copy = CopyCost(pos, run, start) + NewOffsetBits(offset);
      if (copy < cost) {
        cost = copy;
        copyFrom = start;
      }
    }
    return cost;
  }

  // The running match of offset, ending at pos; a repeat's literal run gets
  // its steps now, before the anchor it follows can be dropped.
  MatchEnd Ending(int offset, int pos, int copyFrom) {
    MatchEnd end{pos, offset, pos - running_[offset].start, copyFrom};
    if (copyFrom < 0) {
      OffsetState& state = offsets_[offset];
      end.literalFrom = Steps(state.anchors[state.repeatAnchor].end);
    }
    return end;
  }

  int Steps(MatchEnd& end) {
    if (end.step >= 0) return end.step;
    if (end.copyFrom >= 0) {
      end.step = AddStep(bestStep_[end.copyFrom], end.pos, end.offset, Kind::NewOffset);
    } else {
      int literal = AddStep(end.literalFrom, end.pos - end.run, end.offset, Kind::Literal);
      end.step = AddStep(literal, end.pos, end.offset, Kind::Repeat);
    }
    return end.step;
  }

  // Flips between matching and not matching at pos, in order of offset.
  void Advance(int pos) {
    const int last = pos - 1;
    fresh_ = {kInf, 0, 0};
    if (last > 0) VisitFlips(last);
    ends_.Append(endCost_[last] >= kInf ? kInf : endCost_[last] - 8 * last);

    int bestMatch = kInf;
    int matchOffset = 0;
    BestRepeat(pos, bestMatch, matchOffset);
    int copyFrom = -1;
    for (size_t c = 0; c < kOffsetClasses; ++c) {
      const Started* longest = Longest(c);
      if (longest == nullptr || pos - longest->start < 2) continue;
      int start = -1;
      int copy = CopyCost(pos, pos - longest->start, start) + NewOffsetBits(longest->offset);
      if (copy < bestMatch) {
        bestMatch = copy;
        matchOffset = longest->offset;
        copyFrom = start;
      }
    }
    int from = -1;
    int literal = LiteralCost(pos, from);
    if (literal <= bestMatch) {
      bestStep_[pos] = AddStep(Steps(endMatch_[from]), pos, 0, Kind::Literal);
      best_.Append(literal);
    } else {
      MatchEnd end = Ending(matchOffset, pos, copyFrom);
      bestStep_[pos] = Steps(end);
      best_.Append(bestMatch);
    }
  }

  // The offsets that match at last but did not at last - 1, or the other way
  // round: where the bits of "byte at p equals the byte at last" and of "byte
  // at p - 1 equals the byte at last - 1" differ, p = last - offset.
  void VisitFlips(int last) {
    const std::vector<uint64_t>& now = occurs_[data_[last]];
    const std::vector<uint64_t>& before = occurs_[data_[last - 1]];
    const int low = last - std::min(last, window_);
    const int high = last - 1;
    for (int word = high / 64; word >= low / 64; --word) {
      uint64_t flips = now[word] ^ ((before[word] << 1) | (word > 0 ? before[word - 1] >> 63 : 0));
      if (word == high / 64) flips &= ~uint64_t{0} >> (63 - high % 64);
      if (word == low / 64) flips &= ~uint64_t{0} << (low % 64);
      while (flips != 0) {
        const int bit = 63 - std::countl_zero(flips);
        flips &= ~(uint64_t{1} << bit);
        const int offset = last - (word * 64 + bit);
        RunningMatch& match = running_[offset];
        if (match.start >= 0) {
          EndMatch(offset, last);
          match.start = -1;
          --liveInClass_[ClassOf(offset)];
        } else {
          match.start = last;
          StartMatch(offset, last);
          Started started{last, offset};
          PushLongest(ClassOf(offset), started);
          if (match.repeatBase < kInf) {
            const Candidate candidate{match.repeatBase, offset, last};
            if (candidate < fresh_) fresh_ = candidate;
            // Two bytes on, a new-offset copy of the same match costs no more
            // than the repeat unless the repeat is the cheaper way in.
            if (match.repeatBase <= best_.Value(last) + NewOffsetBits(offset)) levels_[0].entered.push_back(started);
          }
        }
      }
    }
  }

  bool Running(const Started& started) const { return running_[started.offset].start == started.start; }

  void PushLongest(size_t c, Started started) {
    Queue& queue = longest_[c];
    ++liveInClass_[c];
    // Ended matches wait behind a long one; drop them now and then.
    if (queue.items.size() - queue.head > 2 * static_cast<size_t>(liveInClass_[c]) + 64) {
      std::erase_if(queue.items, [&](const Started& s) { return !Running(s); });
      queue.head = 0;
    }
    queue.items.push_back(started);
  }

  // The running match of the class that started first.
  const Started* Longest(size_t c) {
    Queue& queue = longest_[c];
    while (queue.head < queue.items.size() && !Running(queue.items[queue.head])) ++queue.head;
    if (queue.head == queue.items.size()) {
      queue.items.clear();
      queue.head = 0;
      return nullptr;
    }
    return &queue.items[queue.head];
  }

  void PushRepeat(Level& level, Started started) {
    level.heap.push_back({running_[started.offset].repeatBase, started.offset, started.start});
    std::push_heap(level.heap.begin(), level.heap.end(), std::greater<>());
  }

  // The cheapest repeat ending at pos: level L holds the running matches
  // that have run 2^L to 2^(L+1) - 1 bytes, whose length code costs 2L + 1.
  void BestRepeat(int pos, int& bestCost, int& bestOffset) {
    if (fresh_.base < kInf) {
      bestCost = fresh_.base + 1;
      bestOffset = fresh_.offset;
    }
    for (size_t l = levels_.size(); l-- > 0;) {
      Level& level = levels_[l];
      while (level.head < level.entered.size() && pos - level.entered[level.head].start >= (2 << l)) {
        const Started started = level.entered[level.head++];
        if (!Running(started)) continue;
        levels_[l + 1].entered.push_back(started);
        PushRepeat(levels_[l + 1], started);
      }
      if (level.head > 4096 && level.head * 2 > level.entered.size()) {
        level.entered.erase(level.entered.begin(), level.entered.begin() + static_cast<ptrdiff_t>(level.head));
        level.head = 0;
      }
    }
    for (size_t l = 1; l < levels_.size(); ++l) {
      Level& level = levels_[l];
      auto stale = [&](const Candidate& c) { return running_[c.offset].start != c.start || pos - c.start >= (2 << l); };
      if (level.heap.size() > 2 * (level.entered.size() - level.head) + 1024) {
        std::erase_if(level.heap, stale);
        std::make_heap(level.heap.begin(), level.heap.end(), std::greater<>());
      }
      while (!level.heap.empty() && stale(level.heap.front())) {
        std::pop_heap(level.heap.begin(), level.heap.end(), std::greater<>());
        level.heap.pop_back();
      }
      if (level.heap.empty()) continue;
      const Candidate& top = level.heap.front();
      const int cost = top.base + 2 * static_cast<int>(l) + 1;
      if (cost < bestCost || (cost == bestCost && top.offset < bestOffset)) {
        bestCost = cost;
        bestOffset = top.offset;
      }
    }
  }

  std::span<const uint8_t> data_;
  int size_;
  long long anchors_ = 0;  // made so far: the search's work
  int window_;
  RangeMin best_;  // cheapest cost of data[0:pos)
  RangeMin ends_;  // cheapest cost ending with a match at pos, less 8 * pos
  std::vector<RunningMatch> running_;
  std::vector<OffsetState> offsets_;
  std::deque<Step> steps_;  // millions on a large map: no copying as it grows
  std::vector<int> bestStep_;
  std::vector<MatchEnd> endMatch_;
  std::vector<int> endCost_;
  std::vector<std::vector<uint64_t>> occurs_;  // per byte value, a bit per position holding it
  Queue longest_[kOffsetClasses];
  int liveInClass_[kOffsetClasses] = {};
  std::vector<Level> levels_;  // the matches that have run 1 byte are all fresh_
  CopyLevels copyLevels_[2];  // of two neighbouring positions
  Candidate fresh_;  // the cheapest repeat of the matches that start at pos - 1
};

// A quick parse for what the search gives up on: at each position the
// longest match among the last few positions with the same three bytes (or
// the last offset, right after a literal run), else one more literal.
std::vector<Step> GreedyParse(std::span<const uint8_t> data) {
  constexpr int kChain = 32;
  const int size = static_cast<int>(data.size());
  std::vector<int> head(1 << 16, -1), previous(data.size(), -1);
  const auto hash = [&](int i) {
    return (data[i] * 0x9E37u ^ data[i + 1] * 0x85EBu ^ data[i + 2] * 0xC2B2u) & 0xFFFFu;
  };
  const auto insert = [&](int i) {
    if (i + 2 >= size) return;
    previous[i] = head[hash(i)];
    head[hash(i)] = i;
  };
  const auto matchLength = [&](int pos, int offset) {
    int n = 0;
    while (pos + n < size && data[pos + n] == data[pos + n - offset]) ++n;
    return n;
  };
  std::vector<Step> parse;
  int pos = 0, literalFrom = 0, last = 1;
  while (pos < size) {
    int length = 0, offset = 0;
    if (pos > 0 && pos + 2 < size)
      for (int at = head[hash(pos)], tries = 0; at >= 0 && tries < kChain; at = previous[at], ++tries) {
        if (pos - at > kZx0MaxOffset) break;
        if (int n = matchLength(pos, pos - at); n > length) {
          length = n;
          offset = pos - at;
        }
      }
    // Only a literal run may be followed by a copy from the last offset.
    const int repeat = pos > literalFrom && last <= pos ? matchLength(pos, last) : 0;
    if (repeat > 0 && repeat + 1 >= length) {
      parse.push_back({0, pos, 0, Kind::Literal});
      for (int i = pos; i < pos + repeat; ++i) insert(i);
      pos += repeat;
      parse.push_back({0, pos, static_cast<uint16_t>(last), Kind::Repeat});
      literalFrom = pos;
    } else if (length >= 2 && pos > 0) {
      if (pos > literalFrom) parse.push_back({0, pos, 0, Kind::Literal});
      for (int i = pos; i < pos + length; ++i) insert(i);
      pos += length;
      last = offset;
      parse.push_back({0, pos, static_cast<uint16_t>(offset), Kind::NewOffset});
      literalFrom = pos;
    } else {
      insert(pos);
      ++pos;
    }
  }
  if (pos > literalFrom) parse.push_back({0, pos, 0, Kind::Literal});
  return parse;
}

class BitWriter {
 public:
  void Byte(uint8_t value) { out_.push_back(value); }

  void Bit(bool value) {
    if (backtrack_) {
      if (value) out_.back() |= 1;
      backtrack_ = false;
      return;
    }
    if (mask_ == 0) {
      mask_ = 0x80;
      bitByte_ = out_.size();
      out_.push_back(0);
    }
    if (value) out_[bitByte_] |= mask_;
    mask_ >>= 1;
  }

  // Interlaced Elias gamma; invert flips the data bits (the offset's high part).
  void Elias(uint32_t value, bool invert = false) {
    for (int bit = std::bit_width(value) - 2; bit >= 0; --bit) {
      Bit(false);
      Bit((((value >> bit) & 1) != 0) != invert);
    }
    Bit(true);
  }

  // The next bit goes into bit 0 of the byte just written.
  void LendLastByte() { backtrack_ = true; }

  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
  size_t bitByte_ = 0;
  uint8_t mask_ = 0;
  bool backtrack_ = true;  // swallows the first block's indicator
};

void WriteNewOffset(BitWriter& out, int offset) {
  out.Bit(true);
  out.Elias(static_cast<uint32_t>((offset - 1) / 128 + 1), true);
  out.Byte(static_cast<uint8_t>((127 - (offset - 1) % 128) << 1));
  out.LendLastByte();
}

}  // namespace

std::vector<uint8_t> CompressZx0(std::span<const uint8_t> data) {
  if (data.empty()) return {};
  std::vector<Step> parse;
  if (std::optional<std::vector<Step>> best = Parser(data).Run())
    parse = std::move(*best);
  else
    parse = GreedyParse(data);
  BitWriter out;
  int pos = 0;
  for (const Step& step : parse) {
    int length = step.pos - pos;
    switch (step.kind) {
      case Kind::Literal:
        out.Bit(false);
        out.Elias(static_cast<uint32_t>(length));
        for (int i = pos; i < step.pos; ++i) out.Byte(data[i]);
        break;
      case Kind::Repeat:
        out.Bit(false);
        out.Elias(static_cast<uint32_t>(length));
        break;
      case Kind::NewOffset:
        WriteNewOffset(out, step.offset);
        out.Elias(static_cast<uint32_t>(length - 1));
        break;
      case Kind::Start:
        break;
    }
    pos = step.pos;
  }
  out.Bit(true);
  out.Elias(256, true);
  return out.Take();
}
