#include "app/history/History.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// The document's contents as byte ranges, without the padding between its
// members, which no comparison may see.
struct Region {
  uint8_t* bytes;
  std::size_t size;
};

static_assert(std::has_unique_object_representations_v<Glyph>);
static_assert(std::is_trivially_copyable_v<Document>);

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
  // Most steps change a few bytes of one part: the unchanged parts go by in one comparison.
  if (std::memcmp(now, then, size) == 0) return;
  std::size_t i = 0;
  while (i < size) {
    // Whole equal blocks are passed over with one comparison.
    const std::size_t block = std::min(kCompareBlock, size - i);
    if (std::memcmp(now + i, then + i, block) == 0) {
      i += block;
      continue;
    }
    while (now[i] == then[i]) ++i;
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
      runs.push_back(uint8_t(now[k] ^ then[k]));
      then[k] = now[k];
    }
    i = end;
  }
}

// A map row's properties as the history counts its bytes.
constexpr std::size_t kRowBytes = 8;

uint8_t& RowByte(MapRow& row, std::size_t i) {
  switch (i) {
    case 0: return row.font;
    case 1: return reinterpret_cast<uint8_t&>(row.mode);
    case 2: return reinterpret_cast<uint8_t&>(row.ownColors);
    default: return row.registers[i - 3];
  }
}

// Row r as bytes: its properties, then its cells.
std::vector<uint8_t> RowBytes(const AtariMap& map, int r) {
  std::vector<uint8_t> bytes(kRowBytes + std::size_t(map.width));
  MapRow row = map.rows[r];
  for (std::size_t i = 0; i < kRowBytes; ++i) bytes[i] = RowByte(row, i);
  std::copy_n(map.cells.begin() + std::ptrdiff_t(r) * map.width, map.width, bytes.begin() + kRowBytes);
  return bytes;
}

// Appends the runs that turn row r from before to what map holds; offsets
// count the rows' properties first, then the cells.
void DiffRow(const AtariMap& map, int r, std::vector<uint8_t>& before, std::vector<uint8_t>& runs) {
  const std::vector<uint8_t> now = RowBytes(map, r);
  Diff(now.data(), before.data(), kRowBytes, kRowBytes * r, runs);
  Diff(now.data() + kRowBytes, before.data() + kRowBytes, std::size_t(map.width),
       kRowBytes * map.height + std::size_t(r) * map.width, runs);
}

template <class Xor>
void ForEachRun(const std::vector<uint8_t>& runs, Xor xorAt) {
  const uint8_t* p = runs.data();
  const uint8_t* end = p + runs.size();
  while (p < end) {
    const std::size_t offset = GetU32(p), length = GetU32(p + 4);
    p += 8;
    for (std::size_t i = 0; i < length; ++i) xorAt(offset + i, p[i]);
    p += length;
  }
}

void ApplyDocRuns(const std::vector<uint8_t>& runs, Document& doc) {
  std::vector<Region> regions;
  ForEachRegion(doc, [&](Region r) { regions.push_back(r); });
  ForEachRun(runs, [&](std::size_t offset, uint8_t bits) {
    for (const Region& r : regions) {
      if (offset < r.size) {
        r.bytes[offset] ^= bits;
        return;
      }
      offset -= r.size;
    }
  });
}

void ApplyMapRuns(const std::vector<uint8_t>& runs, AtariMap& map) {
  const std::size_t properties = kRowBytes * map.height;
  ForEachRun(runs, [&](std::size_t offset, uint8_t bits) {
    if (offset < properties)
      RowByte(map.rows[offset / kRowBytes], offset % kRowBytes) ^= bits;
    else
      map.cells[offset - properties] ^= bits;
  });
}

}  // namespace

std::size_t History::Step::Bytes() const {
  std::size_t bytes = runs.size() + mapRuns.size() +
                      (otherMap ? otherMap->cells.size() + kRowBytes * otherMap->rows.size() : 0);
  const auto mapBytes = [](const AtariMap& m) { return m.cells.size() + kRowBytes * m.rows.size(); };
  if (list) {
    for (const ListedMap& m : list->oneSided) bytes += mapBytes(m.map);
    for (const ListSide* side : {&list->before, &list->after})
      for (const auto& [id, cells] : side->cells) bytes += mapBytes(cells);
  }
  return bytes;
}

void History::Reset(const Document& doc) {
  std::set<int> modified;
  for (int id : KnownMaps())
    if (MapModified(id)) modified.insert(id);
  if (touchedMap_ || !touchedRows_.empty()) modified.insert(mapId_);
  steps_.clear();
  done_ = 0;
  bytes_ = 0;
  ++starts_;
  last_ = doc;
  touchedRows_.clear();
  touchedMap_.reset();
  mapSavedAt_.clear();
  mapMarkLost_ = std::move(modified);
  lastList_ = nullptr;
}

namespace {

// Puts back in row bytes (RowBytes of row r) what edit changed there.
void UndoInRow(const MapEdit& edit, int r, std::vector<uint8_t>& bytes) {
  if (const auto* cells = std::get_if<MapChanges>(&edit)) {
    for (auto change = cells->rbegin(); change != cells->rend(); ++change) {
      const CellRect& a = change->area;
      if (r < a.row || r >= a.row + a.rows) continue;
      std::copy_n(change->before.begin() + std::ptrdiff_t(r - a.row) * a.columns, a.columns,
                  bytes.begin() + std::ptrdiff_t(kRowBytes) + a.column);
    }
  } else if (const auto* rows = std::get_if<RowChange>(&edit)) {
    const int k = r - rows->first;
    if (k < 0 || k >= int(rows->before.size())) return;
    MapRow before = rows->before[std::size_t(k)];
    for (std::size_t i = 0; i < kRowBytes; ++i) bytes[i] = RowByte(before, i);
  }
}

// The rows edit changed, first..last.
std::pair<int, int> RowsOf(const MapEdit& edit) {
  if (const auto* cells = std::get_if<MapChanges>(&edit)) {
    int first = INT32_MAX, last = -1;
    for (const CellChange& c : *cells) {
      first = std::min(first, c.area.row);
      last = std::max(last, c.area.row + c.area.rows - 1);
    }
    return {first, last};
  }
  if (const auto* rows = std::get_if<RowChange>(&edit))
    return {rows->first, rows->first + int(rows->before.size()) - 1};
  return {0, -1};
}

}  // namespace

void History::NoteMapEdits(const AtariMap& map, std::span<const MapEdit> edits) {
  if (edits.empty() || touchedMap_) return;  // the map from before is kept whole already
  std::size_t firstWhole = edits.size();
  for (std::size_t i = 0; i < edits.size() && firstWhole == edits.size(); ++i)
    if (std::holds_alternative<AtariMap>(edits[i])) firstWhole = i;
  if (firstWhole < edits.size()) {
    // The map before the event: the earliest whole one, with the edits made
    // before it taken back.
    AtariMap before = std::get<AtariMap>(edits[firstWhole]);
    for (std::size_t i = firstWhole; i-- > 0;) {
      if (const auto* cells = std::get_if<MapChanges>(&edits[i])) UndoCellChanges(before, *cells);
      if (const auto* rows = std::get_if<RowChange>(&edits[i])) UndoRowChange(before, *rows);
    }
    // Rows touched by earlier events of this step hold what they were before it.
    for (auto& [r, bytes] : touchedRows_) {
      MapRow& row = before.rows[r];
      for (std::size_t i = 0; i < kRowBytes; ++i) RowByte(row, i) = bytes[i];
      std::copy(bytes.begin() + kRowBytes, bytes.end(), before.cells.begin() + std::ptrdiff_t(r) * before.width);
    }
    touchedRows_.clear();
    touchedMap_ = std::move(before);
    return;
  }
  // Rows first touched now start from the map as it is, with the edits taken
  // back in the reverse order of their making.
  std::vector<int> fresh;
  for (const MapEdit& edit : edits) {
    const auto [first, last] = RowsOf(edit);
    for (int r = std::max(first, 0); r <= std::min(last, map.height - 1); ++r)
      if (!touchedRows_.count(r)) {
        touchedRows_.emplace(r, RowBytes(map, r));
        fresh.push_back(r);
      }
  }
  for (int r : fresh)
    for (std::size_t i = edits.size(); i-- > 0;) UndoInRow(edits[i], r, touchedRows_[r]);
}

bool History::Record(const Document& doc, const AtariMap& map, const Place& where,
                     std::optional<MapListChange> list) {
  Step step;
  step.list = std::move(list);
  std::vector<Region> theirs;
  ForEachRegion(doc, [&](Region r) { theirs.push_back(r); });
  std::size_t k = 0, base = 0;
  ForEachRegion(last_, [&](Region mine) {
    Diff(theirs[k++].bytes, mine.bytes, mine.size, base, step.runs);
    base += mine.size;
  });
  if (touchedMap_ && (touchedMap_->width != map.width || touchedMap_->height != map.height)) {
    step.otherMap = std::move(*touchedMap_);
  } else if (touchedMap_) {
    for (int r = 0; r < map.height; ++r) {
      std::vector<uint8_t> before = RowBytes(*touchedMap_, r);
      DiffRow(map, r, before, step.mapRuns);
    }
  } else {
    for (auto& [r, before] : touchedRows_) DiffRow(map, r, before, step.mapRuns);
  }
  touchedMap_.reset();
  touchedRows_.clear();
  step.touchesMap = step.otherMap || !step.mapRuns.empty();
  if (step.runs.empty() && !step.touchesMap && !step.list) return false;
  step.runs.shrink_to_fit();
  step.mapRuns.shrink_to_fit();
  step.where = where;
  Push(std::move(step));
  return true;
}

void History::RecordListChange(MapListChange change, const Place& where) {
  Step step;
  step.list = std::move(change);
  step.where = where;
  Push(std::move(step));
}

void History::Push(Step step) {
  // A new change drops the steps that were undone, and with them the way
  // back to a saved map that lies among them.
  for (auto& [id, at] : mapSavedAt_) {
    if (at <= done_) continue;
    for (std::size_t i = done_; i < at; ++i)
      if (steps_[i].touchesMap && steps_[i].mapId == id) mapMarkLost_.insert(id);
    at = done_;
  }
  while (steps_.size() > done_) {
    bytes_ -= steps_.back().Bytes();
    steps_.pop_back();
  }
  lastList_ = nullptr;  // it may have been among them
  step.mapId = mapId_;
  bytes_ += step.Bytes();
  steps_.push_back(std::move(step));
  done_ = steps_.size();
  while (steps_.size() > kMaxSteps || (bytes_ > kMaxBytes && steps_.size() > 1)) DropFront();
}

void History::DropFront() {
  const Step& first = steps_.front();
  if (first.touchesMap && SavedAt(first.mapId) == 0) mapMarkLost_.insert(first.mapId);
  for (auto& [id, at] : mapSavedAt_)
    if (at > 0) --at;
  bytes_ -= first.Bytes();
  if (lastList_ == (first.list ? &*first.list : nullptr)) lastList_ = nullptr;
  steps_.pop_front();
  --done_;
}

void History::Apply(Step& step, Document& doc, AtariMap& map) {
  ApplyDocRuns(step.runs, doc);
  lastMapTouched_ = {};
  lastList_ = step.list ? &*step.list : nullptr;
  if (step.otherMap) {
    std::swap(map, *step.otherMap);
    lastMapTouched_.whole = true;
  }
  const std::size_t properties = kRowBytes * std::size_t(map.height);
  ForEachRun(step.mapRuns, [&](std::size_t offset, uint8_t) {
    const int r = int(offset < properties ? offset / kRowBytes : (offset - properties) / std::size_t(map.width));
    if (lastMapTouched_.first > lastMapTouched_.last) lastMapTouched_.first = lastMapTouched_.last = r;
    lastMapTouched_.first = std::min(lastMapTouched_.first, r);
    lastMapTouched_.last = std::max(lastMapTouched_.last, r);
  });
  ApplyMapRuns(step.mapRuns, map);
}

std::optional<History::Place> History::Undo(Document& doc, AtariMap& map) {
  if (!CanUndo()) return std::nullopt;
  Step& step = steps_[--done_];
  Apply(step, doc, map);
  lastListUndone_ = true;
  ApplyDocRuns(step.runs, last_);
  return step.where;
}

std::optional<History::Place> History::Redo(Document& doc, AtariMap& map) {
  if (!CanRedo()) return std::nullopt;
  Step& step = steps_[done_++];
  Apply(step, doc, map);
  lastListUndone_ = false;
  ApplyDocRuns(step.runs, last_);
  return step.where;
}

void History::MarkMapSaved() {
  mapSavedAt_[mapId_] = done_;
  mapMarkLost_.erase(mapId_);
}

void History::MarkAllMapsSaved() {
  for (int id : KnownMaps()) mapSavedAt_[id] = done_;
  mapMarkLost_.clear();
}

std::size_t History::SavedAt(int id) const {
  const auto it = mapSavedAt_.find(id);
  return it == mapSavedAt_.end() ? 0 : it->second;
}

std::set<int> History::KnownMaps() const {
  std::set<int> ids(mapMarkLost_.begin(), mapMarkLost_.end());
  ids.insert(mapId_);
  for (const auto& [id, at] : mapSavedAt_) ids.insert(id);
  for (const Step& step : steps_)
    if (step.touchesMap) ids.insert(step.mapId);
  return ids;
}

bool History::MapModified(int id) const {
  if (mapMarkLost_.count(id)) return true;
  const std::size_t at = SavedAt(id);
  for (std::size_t i = std::min(at, done_); i < std::max(at, done_); ++i)
    if (steps_[i].touchesMap && steps_[i].mapId == id) return true;
  return false;
}

bool History::AnyMapModified() const {
  if (!mapMarkLost_.empty()) return true;
  // A map is modified when a step of it lies between where it was saved and
  // here; the latest steps are looked at first, as they are the likeliest.
  const auto between = [&](std::size_t i) {
    if (!steps_[i].touchesMap) return false;
    const std::size_t at = SavedAt(steps_[i].mapId);
    return i >= std::min(at, done_) && i < std::max(at, done_);
  };
  for (std::size_t i = done_; i-- > 0;)
    if (between(i)) return true;
  for (std::size_t i = done_; i < steps_.size(); ++i)
    if (between(i)) return true;
  return false;
}

std::optional<int> History::NextUndoMap() const {
  if (!CanUndo() || !steps_[done_ - 1].touchesMap) return std::nullopt;
  return steps_[done_ - 1].mapId;
}

std::optional<int> History::NextRedoMap() const {
  if (!CanRedo() || !steps_[done_].touchesMap) return std::nullopt;
  return steps_[done_].mapId;
}
