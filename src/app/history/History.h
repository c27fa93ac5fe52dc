#pragma once
// The edit history of the document and the open screen map. A step keeps only
// the bytes one change turned, as before XOR after, so the same pass undoes
// and redoes it: a step costs what it changed, never a copy of the document
// or the map.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "document/AtariMap.h"
#include "document/Document.h"
#include "map/ListedMap.h"
#include "map/MapEdits.h"

class History {
 public:
  static constexpr std::size_t kMaxSteps = 1024;
  // What the steps may hold at most; the oldest go first.
  static constexpr std::size_t kMaxBytes = std::size_t(64) << 20;

  // Where the user was when a change was made: undoing or redoing it brings
  // them back there, so that they see it happen.
  struct Place {
    int font = 1, set = 1, ch = -1;
  };

  // A change of the list of maps: added, deleted, renamed or moved. Each side
  // is the list's order of ids and names and the map open; the maps found on
  // one side only are kept whole, as they were there.
  struct ListSide {
    std::vector<std::pair<int, std::string>> order;
    int open = 0;
    // Maps rewritten whole in place (a font's characters merged or moved):
    // their cells on this side, by id.
    std::vector<std::pair<int, AtariMap>> cells;
  };
  struct MapListChange {
    ListSide before, after;
    std::vector<ListedMap> oneSided;
  };

  // A new, empty history whose starting point is doc (the open map keeps
  // whether it is saved).
  void Reset(const Document& doc);

  // The map is not copied to be compared: the edits made to it since the last
  // step, in order, as they returned what they changed; map is as they left it.
  void NoteMapEdits(const AtariMap& map, std::span<const MapEdit> edits);

  // Makes what changed since the last step (or the start) a step of its own:
  // the document's bytes, and the map's where touched. False when nothing changed.
  bool Record(const Document& doc, const AtariMap& map, const Place& where,
              std::optional<MapListChange> list = std::nullopt);
  bool Record(const Document& doc, const Place& where) { return Record(doc, noMap_, where); }

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // Take back or do again one step in doc and map, which must hold what was
  // last recorded; the place of the step, or nothing when there is none.
  std::optional<Place> Undo(Document& doc, AtariMap& map);
  std::optional<Place> Redo(Document& doc, AtariMap& map);
  std::optional<Place> Undo(Document& doc) { return Undo(doc, noMap_); }
  // What the step last undone or redone changed in the map: its size (whole),
  // or rows first..last (none when first > last).
  struct MapTouched {
    bool whole = false;
    int first = 0, last = -1;
  };
  MapTouched LastMapTouched() const { return lastMapTouched_; }
  std::optional<Place> Redo(Document& doc) { return Redo(doc, noMap_); }

  // The editor holds several maps, one open at a time: each map step belongs
  // to the map that was open (by its id, which renames and moves keep) when
  // it was recorded. Changes not yet recorded must be, before another opens.
  void SelectMap(int id) { mapId_ = id; }
  int SelectedMap() const { return mapId_; }
  // The map the step that Undo or Redo would apply next changed; nothing
  // when that step changed no map (or there is none).
  std::optional<int> NextUndoMap() const;
  std::optional<int> NextRedoMap() const;

  // Makes the change a step of its own; edits not yet recorded must be first.
  void RecordListChange(MapListChange change, const Place& where);
  // The list change of the step last undone or redone, and the side it left
  // the list on; nullptr when that step changed no list.
  const MapListChange* LastListChange() const { return lastList_; }
  const ListSide& LastListSide() const { return lastListUndone_ ? lastList_->before : lastList_->after; }

  // The open map is as its file holds it now; every map is (a workspace was
  // opened or saved).
  void MarkMapSaved();
  void MarkAllMapsSaved();
  // The map is as no file holds it (recovered work, a copy).
  void MarkMapUnsaved() { mapMarkLost_.insert(mapId_); }
  void MarkMapUnsaved(int id) { mapMarkLost_.insert(id); }
  // The open map (or map id) differs from what was last marked saved: a step
  // that changed it lies between there and here, or the way back was lost.
  bool MapModified() const { return MapModified(mapId_); }
  bool MapModified(int id) const;
  bool AnyMapModified() const;

  // Changes of the open map are noted but not yet recorded.
  bool MapEditsPending() const { return touchedMap_ || !touchedRows_.empty(); }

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
    // The same over the map's bytes: its rows' properties, then its cells.
    std::vector<uint8_t> mapRuns;
    // A change of the map's size: the map on the other side of the step.
    std::optional<AtariMap> otherMap;
    std::optional<MapListChange> list;
    bool touchesMap = false;
    int mapId = 0;
    Place where;
    std::size_t Bytes() const;
  };
  void Apply(Step& step, Document& doc, AtariMap& map);
  void DropFront();
  void Push(Step step);

  std::deque<Step> steps_;
  std::size_t done_ = 0;  // steps_[0..done_) are done, the rest undone
  std::size_t bytes_ = 0;
  unsigned starts_ = 0;
  Document last_;         // the document as of the last step
  // Rows of the map as they were before the changes not yet recorded, by row.
  std::map<int, std::vector<uint8_t>> touchedRows_;
  std::optional<AtariMap> touchedMap_;  // the whole map, before a change of it
  // Each map was saved at steps_[0..mapSavedAt_[id]) done (0 when not
  // listed); when that state can no longer be reached, the map is modified
  // until saved again.
  std::map<int, std::size_t> mapSavedAt_;
  std::set<int> mapMarkLost_;
  int mapId_ = 1;  // the open map's; the editor's first map has id 1
  std::size_t SavedAt(int id) const;
  // The ids of the maps some step or mark concerns.
  std::set<int> KnownMaps() const;
  AtariMap noMap_ = AtariMap::Blank(1, 1);  // for callers without a map
  MapTouched lastMapTouched_;
  const MapListChange* lastList_ = nullptr;
  bool lastListUndone_ = false;
};
