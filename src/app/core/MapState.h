#pragma once
// The map editor's state: the open map and how its window shows it. One map
// is open at a time, a blank 40 x 24 one until another is made or opened;
// it stays while the window is closed.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/AtariMap.h"
#include "map/ListedMap.h"
#include "map/MapEdits.h"
#include "map/MapPaint.h"
#include "map/MapPicture.h"
#include "document/Colors.h"

struct Editor;

// What the map window's gadgets show: its scroll bars, the row panel for the
// panel's rows (with the colours they show), the ticks and the file's name.
struct MapWindowShown {
  int hMax = 0, hPage = 1, hValue = 0;
  int vMax = 0, vPage = 1, vValue = 0;
  int font = 1;
  bool multicolor = false, ownColors = false;
  std::array<uint8_t, kMapRegisterCount> registers{};
  std::array<Pixel, kMapRegisterCount> registerColors{};  // in the chosen palette
  bool stampSet = false, inverse = false, grid = false;
  bool typing = false;  // Edit > Type text is ticked
  int width = 0, height = 0;
  std::string path;
  bool modified = false;
  // The workspace's maps by name, in the user's order, and the open one.
  std::vector<std::string> mapNames;
  int currentMap = 0;
  bool operator==(const MapWindowShown&) const = default;
};


// What a press and drag on the map does, decided at the press.
// Undecided: a press inside the selection, a stamp unless the mouse leaves
// the press cell before the release, which makes it a move.
enum class MapDrag { None, Stamp, Select, Move, Place, Undecided, SelectRows };

struct MapEditorState {
  AtariMap map;
  std::string path;  // where it was last opened or saved; "" for none
  bool open = false;  // the window is open

  int zoom = 2;  // kMapZoomMin..kMapZoomMax
  // The cell at the view's top left, and the view's size in pixels.
  int firstColumn = 0, firstRow = 0;
  int viewWidth = 640, viewHeight = 384;
  bool grid = false;

  CellRect selection;
  // A pasted block following the mouse until a click places it.
  bool floating = false;
  int floatingColumn = 0, floatingRow = 0;
  MapBlock clipboard;

  bool stampSet = false;  // the current set as a 5 x 5 tile
  bool inverse = false;   // bit 7 of what is stamped

  // Type text: typed characters go to the text cursor, which a left click
  // places; Enter goes back to the column typing started from.
  bool typing = false;
  int textColumn = 0, textRow = 0, textStartColumn = 0;

  // Copy row settings keeps a row here; the colour ramp remembers its register.
  std::optional<MapRow> rowClipboard;
  int rampRegister = 0;

  // The press and drag under way: what it does, where it began and the cell
  // it was last over.
  MapDrag drag = MapDrag::None;
  int dragButtons = 0;
  int anchorColumn = 0, anchorRow = 0;
  int lastColumn = 0, lastRow = 0;
  int currentRow = 0;  // what the row panel shows and sets without a selection
  // Every map of the workspace, the open one at current; a new id for each
  // map made. listChanged: maps were added, removed, renamed or moved since
  // the workspace was opened or saved.
  std::vector<ListedMap> maps = std::vector<ListedMap>(1, ListedMap{1, "Map 1"});
  int current = 0;
  int nextId = 2;
  bool listChanged = false;

  // The editor's chosen palette, which the map is painted in.
  const Palette* palette = &BuiltInPalette();

  // Grows with every event that changed the map, undo and redo too:
  // recovery writes again when it moved.
  unsigned long revision = 0;

  // The view as last painted into the editor's map picture (valid: it was).
  MapPaintOptions painted;
  bool paintedValid = false;
  // The pictures of the maps last left for another, so that going back to
  // one shows it without painting it again. One holds while looks (which
  // grows with every change to what every map shows: glyphs, colours) is
  // what it was and no map of the list changed but the open one.
  struct KeptPicture {
    int id = 0;
    MapPicture picture;
    MapPaintOptions options;
    unsigned long looks = 0;
  };
  std::vector<KeptPicture> keptPictures;
  unsigned long looks = 0;
  bool pictureKept = false;  // the open map's picture came back kept this event
  // What the row margin and the character palette were last painted from,
  // besides the rows' settings, the fonts and the colours (none: not yet).
  struct MarginKey {
    int zoom = 0, firstRow = 0, viewHeight = 0, panelFirst = 0, panelRows = 0;
    bool operator==(const MarginKey&) const = default;
  };
  struct PaletteKey {
    MapRow row;
    int framed = -1;
    bool operator==(const PaletteKey&) const = default;
  };
  std::optional<MarginKey> marginPainted;
  std::optional<PaletteKey> palettePainted;
  // What the window's gadgets were last told.
  MapWindowShown shown;
  bool shownValid = false;
};

// Every map of the list, in its order, the open one as the state holds it.
std::vector<AtariMap*> EveryMap(MapEditorState& m);
std::vector<const AtariMap*> EveryMap(const MapEditorState& m);

// How the window paints the map at its present view.
MapPaintOptions MapPaintOptionsOf(const MapEditorState& m);
// Whole or partly visible cells across and down the view.
int VisibleColumns(const MapEditorState& m);
int VisibleRows(const MapEditorState& m);
// The most the view can scroll: the last cells show at the right and bottom.
int LastFirstColumn(const MapEditorState& m);
int LastFirstRow(const MapEditorState& m);
// Keeps the view's top-left cell within those bounds.
void ClampMapView(MapEditorState& m);
// The rows the row panel shows and sets: the selection's, or the row last
// drawn on.
CellRect PanelRows(const MapEditorState& m);
// What the window's gadgets show of the state and the document's colours.
MapWindowShown MapWindowShownOf(const MapEditorState& m, const Colors& colors);
