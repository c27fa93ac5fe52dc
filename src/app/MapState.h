#pragma once
// The map editor's state: the open map and how its window shows it. One map
// is open at a time, a blank 40 x 24 one until another is made or opened;
// it stays while the window is closed.
#include <string>

#include "document/AtariMap.h"
#include "map/MapEdits.h"
#include "map/MapPaint.h"

struct Editor;

// What a press and drag on the map does, decided at the press.
enum class MapDrag { None, Stamp, Select, Move, Place };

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

  // The press and drag under way: what it does, where it began and the cell
  // it was last over.
  MapDrag drag = MapDrag::None;
  int dragButtons = 0;
  int anchorColumn = 0, anchorRow = 0;
  int lastColumn = 0, lastRow = 0;
  int currentRow = 0;  // what the row panel shows and sets without a selection
  // Grows with every change of the map, undone ones too: recovery writes
  // again when it moved.
  unsigned long changes = 0;
};

// The map window shows something new: the map, the view, the marks or the
// row panel. Nothing when the window is closed.
void MapShown(Editor& ed);
