#include "app/map/MapList.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/core/Ui.h"
#include "app/history/History.h"
#include "app/history/Undo.h"

namespace {

constexpr char kFirstMapName[] = "Map 1";

// The open map goes back to its entry, with its view.
void StoreCurrent(MapEditorState& m) {
  ListedMap& out = m.maps[std::size_t(m.current)];
  out.map = std::move(m.map);
  out.path = std::move(m.path);
  out.zoom = m.zoom;
  out.firstColumn = m.firstColumn;
  out.firstRow = m.firstRow;
}

constexpr std::size_t kKeptPictures = 1;

// The picture of the map being left goes with it, the buffer of the oldest
// kept one (not the picture of the map about to open) taking its place.
void KeepPicture(Editor& ed, int openingId) {
  MapEditorState& m = ed.mapEditor;
  if (!m.paintedValid) return;
  MapPicture spare;
  const auto oldest = std::find_if(m.keptPictures.begin(), m.keptPictures.end(),
                                   [openingId](const MapEditorState::KeptPicture& k) { return k.id != openingId; });
  if (m.keptPictures.size() >= kKeptPictures && oldest != m.keptPictures.end()) {
    spare = std::move(oldest->picture);
    m.keptPictures.erase(oldest);
  }
  m.keptPictures.push_back(
      {m.maps[std::size_t(m.current)].id, std::exchange(ed.mapPicture, std::move(spare)), m.painted, m.looks});
  m.paintedValid = false;
}

// The map just opened shows its kept picture if that still holds (its buffer
// is used anyway): a map is never kept while it is open.
void TakeKeptPicture(Editor& ed) {
  MapEditorState& m = ed.mapEditor;
  const int id = m.maps[std::size_t(m.current)].id;
  const auto kept = std::find_if(m.keptPictures.begin(), m.keptPictures.end(),
                                 [id](const MapEditorState::KeptPicture& k) { return k.id == id; });
  if (kept == m.keptPictures.end()) return;
  const bool holds = kept->looks == m.looks && kept->picture.Width() == std::max(m.viewWidth, 0) &&
                     kept->picture.Height() == std::max(m.viewHeight, 0);
  ed.mapPicture = std::move(kept->picture);
  if (holds) {
    m.painted = kept->options;
    m.paintedValid = m.pictureKept = true;
  }
  m.keptPictures.erase(kept);
}

// The entry at index becomes the open map, shown as it was left.
void LoadListed(Editor& ed, int index) {
  MapEditorState& m = ed.mapEditor;
  ListedMap& in = m.maps[std::size_t(index)];
  m.map = std::exchange(in.map, AtariMap::Blank(1, 1));
  m.path = std::move(in.path);
  in.path.clear();
  m.zoom = in.zoom;
  m.firstColumn = in.firstColumn;
  m.firstRow = in.firstRow;
  m.current = index;
  m.selection = {};
  m.floating = false;
  m.drag = MapDrag::None;
  m.currentRow = 0;
  ClampMapView(m);
  ed.history.SelectMap(in.id);
  ed.changes.MapWholeShown();
  TakeKeptPicture(ed);
}

bool NameTaken(const MapEditorState& m, const std::string& name, int except = -1) {
  for (std::size_t i = 0; i < m.maps.size(); ++i)
    if (int(i) != except && m.maps[i].name == name) return true;
  return false;
}

void Refuse(Editor& ed, const std::string& title, const std::string& why) {
  ed.ui.Message(title, why, MessageButtons::Ok);
}



// The open map's entry with its cells and view, as a list change keeps it.
ListedMap OpenEntry(const MapEditorState& m) {
  ListedMap entry = m.maps[std::size_t(m.current)];
  entry.map = m.map;
  entry.path = m.path;
  entry.zoom = m.zoom;
  entry.firstColumn = m.firstColumn;
  entry.firstRow = m.firstRow;
  return entry;
}

// Runs a change of the list and makes it a step: the changes before it are
// committed first, and the map open before or after it, whichever is on one
// side only, is kept whole in the step.
template <class Change>
void ChangeList(Editor& ed, Change change) {
  MapEditorState& m = ed.mapEditor;
  CommitChanges(ed);
  History::MapListChange step;
  step.before = ListSideOf(m);
  ListedMap openBefore = OpenEntry(m);
  change();
  step.after = ListSideOf(m);
  const auto listed = [](const History::ListSide& side, int id) {
    for (const auto& [listedId, name] : side.order)
      if (listedId == id) return true;
    return false;
  };
  if (!listed(step.after, openBefore.id)) step.oneSided.push_back(std::move(openBefore));
  if (!listed(step.before, step.after.open)) step.oneSided.push_back(OpenEntry(m));
  m.listChanged = true;
  ++m.revision;  // the recovery file holds the list too
  RecordMapListChange(ed, std::move(step));
}

}  // namespace

void AddNewMap(Editor& ed) {
  if (!RoomForAnotherMap(ed, "New map")) return;
  int width = kNewAtariMapWidth, height = kNewAtariMapHeight;
  if (!ed.ui.AskMapSize("New map", width, height)) return;
  if (!AtariMap::IsSize(width, height)) {
    const std::string most = std::to_string(kAtariMapMaxSide);
    return Refuse(ed, "Error!", "A map is 1 to " + most + " cells wide and 1 to " + most + " cells high.");
  }
  const std::string name = UniqueMapName(ed.mapEditor, "Map " + std::to_string(ed.mapEditor.maps.size() + 1));
  AddMap(ed, name, AtariMap::Blank(width, height), "");
}

namespace {

void DuplicateMap(Editor& ed) {
  if (!RoomForAnotherMap(ed, "Duplicate map")) return;
  const MapEditorState& m = ed.mapEditor;
  AddMap(ed, UniqueMapName(m, m.maps[std::size_t(m.current)].name + " copy"), m.map, "");
}

void RenameMap(Editor& ed) {
  MapEditorState& m = ed.mapEditor;
  std::string name = m.maps[std::size_t(m.current)].name;
  if (!ed.ui.AskText("Rename map", "Name:", name)) return;
  if (name == m.maps[std::size_t(m.current)].name) return;
  if (const Result<void> fit = CheckMapName(name); !fit.Ok())
    return Refuse(ed, "Rename map", "Cannot name the map '" + name + "': " + fit.WhyNot() + ".");
  if (NameTaken(m, name, m.current))
    return Refuse(ed, "Rename map", "Another map is named '" + name + "'; each map's name is its own.");
  ChangeList(ed, [&] { m.maps[std::size_t(m.current)].name = name; });
}

// Undo brings a deleted map back, its steps with it: they lie before the
// deletion, so undo reaches them only once the map is back.
void DeleteMap(Editor& ed) {
  MapEditorState& m = ed.mapEditor;
  const std::string text = "Delete the map '" + m.maps[std::size_t(m.current)].name + "'?";
  if (ed.ui.Message("Delete map", text, MessageButtons::YesNo) != MessageResult::Yes) return;
  ChangeList(ed, [&] {
    if (m.maps.size() == 1) {
      // The list is never empty: a blank map of a new id takes the last one's place.
      m.maps[0] = ListedMap{m.nextId++, kFirstMapName};
      m.map = AtariMap::Blank(kNewAtariMapWidth, kNewAtariMapHeight);
      m.path.clear();
      StoreCurrent(m);
      LoadListed(ed, 0);
    } else {
      m.maps.erase(m.maps.begin() + m.current);
      LoadListed(ed, std::min(m.current, int(m.maps.size()) - 1));
    }
  });
}

void MoveMap(Editor& ed, int by) {
  MapEditorState& m = ed.mapEditor;
  const int to = m.current + by;
  if (to < 0 || to >= int(m.maps.size())) return;
  ChangeList(ed, [&] {
    std::swap(m.maps[std::size_t(m.current)], m.maps[std::size_t(to)]);
    m.current = to;
  });
}

const MenuItem kItems[] = {
    {kAddMapMenuId, "Add new map...", 0, kNoModifier, AddNewMap},
    {kDuplicateMapMenuId, "Duplicate map", 0, kNoModifier, DuplicateMap},
    {kRenameMapMenuId, "Rename map...", 0, kNoModifier, RenameMap},
    {kDeleteMapMenuId, "Delete map", 0, kNoModifier, DeleteMap},
    {kMoveMapUpMenuId, "Move map up", 0, kNoModifier, [](Editor& ed) { MoveMap(ed, -1); }},
    {kMoveMapDownMenuId, "Move map down", 0, kNoModifier, [](Editor& ed) { MoveMap(ed, 1); }},
};

}  // namespace

std::span<const MenuItem> MapListMenu() { return kItems; }

History::ListSide ListSideOf(const MapEditorState& m) {
  History::ListSide side;
  for (const ListedMap& listed : m.maps) side.order.emplace_back(listed.id, listed.name);
  side.open = m.maps[std::size_t(m.current)].id;
  return side;
}

bool RoomForAnotherMap(Editor& ed, const char* title) {
  if (int(ed.mapEditor.maps.size()) < kWorkspaceMaxMaps) return true;
  Refuse(ed, title, "A workspace holds at most " + std::to_string(kWorkspaceMaxMaps) + " maps.");
  return false;
}

std::string MapNameOfPath(const std::string& path) {
  std::string name = std::filesystem::path(path).stem().string();
  return CheckMapName(name).Ok() ? name : "Map";
}

void SwitchToMap(Editor& ed, int index) {
  MapEditorState& m = ed.mapEditor;
  if (index < 0 || index >= int(m.maps.size()) || index == m.current) return;
  // Edits of the map being left are recorded against it; the document's are
  // recorded at the end of the event, whichever map is open.
  if (ed.history.MapEditsPending()) CommitChanges(ed);
  KeepPicture(ed, m.maps[std::size_t(index)].id);
  StoreCurrent(m);
  LoadListed(ed, index);
}

int MapIndexOfId(const MapEditorState& m, int id) {
  for (std::size_t i = 0; i < m.maps.size(); ++i)
    if (m.maps[i].id == id) return int(i);
  return -1;
}

std::string UniqueMapName(const MapEditorState& m, const std::string& base) {
  std::string fit = base.empty() ? std::string("Map") : base;
  // Room for the number, cut at a whole UTF-8 character.
  constexpr std::size_t kRoom = kMapNameMaxBytes - 4;
  if (fit.size() > kRoom) {
    std::size_t cut = kRoom;
    while (cut > 0 && (uint8_t(fit[cut]) & 0xC0) == 0x80) --cut;
    fit.resize(cut);
  }
  if (!NameTaken(m, fit)) return fit;
  for (int n = 2;; ++n)
    if (std::string name = fit + " " + std::to_string(n); !NameTaken(m, name)) return name;
}

void AddMap(Editor& ed, const std::string& name, AtariMap map, const std::string& path) {
  MapEditorState& m = ed.mapEditor;
  ChangeList(ed, [&] {
    StoreCurrent(m);
    ListedMap added{m.nextId++, name, std::move(map), path};
    added.zoom = m.zoom;
    m.maps.push_back(std::move(added));
    LoadListed(ed, int(m.maps.size()) - 1);
  });
}

void ShowListSide(Editor& ed, const History::MapListChange& change, const History::ListSide& side) {
  MapEditorState& m = ed.mapEditor;
  StoreCurrent(m);
  std::vector<ListedMap> list;
  for (const auto& [id, name] : side.order) {
    const int at = MapIndexOfId(m, id);
    if (at >= 0) {
      list.push_back(std::move(m.maps[std::size_t(at)]));
    } else {
      for (const ListedMap& kept : change.oneSided)
        if (kept.id == id) list.push_back(kept);
      if (list.empty() || list.back().id != id) list.emplace_back(id, name);  // never
    }
    list.back().name = name;
    for (const auto& [cellsId, cells] : side.cells)
      if (cellsId == id) list.back().map = cells;
  }
  m.maps = std::move(list);
  m.listChanged = true;
  ++m.revision;
  const int open = MapIndexOfId(m, side.open);
  LoadListed(ed, open < 0 ? 0 : open);
}

Workspace WorkspaceOf(const Editor& ed) {
  const MapEditorState& m = ed.mapEditor;
  Workspace w{ed.doc, {}};
  for (std::size_t i = 0; i < m.maps.size(); ++i)
    w.maps.push_back({m.maps[i].name, int(i) == m.current ? m.map : m.maps[i].map});
  return w;
}

void AdoptMaps(Editor& ed, std::vector<NamedMap> maps) {
  MapEditorState& m = ed.mapEditor;
  if (maps.empty()) maps.push_back({kFirstMapName, AtariMap::Blank(kNewAtariMapWidth, kNewAtariMapHeight)});
  m.maps.clear();
  m.keptPictures.clear();
  for (NamedMap& named : maps) {
    ListedMap listed{m.nextId++, std::move(named.name), std::move(named.map)};
    listed.zoom = m.zoom;
    m.maps.push_back(std::move(listed));
  }
  m.listChanged = false;
  LoadListed(ed, 0);
}

bool HasMaps(const Editor& ed) {
  const MapEditorState& m = ed.mapEditor;
  return m.maps.size() > 1 || !m.path.empty() ||
         !(m.map == AtariMap::Blank(kNewAtariMapWidth, kNewAtariMapHeight));
}

bool MapsModified(const Editor& ed) { return ed.mapEditor.listChanged || ed.history.AnyMapModified(); }
