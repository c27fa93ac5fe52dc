#pragma once
// The running editor: the document, the session, the canvases' pictures and
// the Ui that shows them. Every handler of the app works on one of these.
#include <array>

#include "app/core/Changes.h"
#include "app/core/Gadgets.h"
#include "app/history/History.h"
#include "app/core/MapState.h"
#include "app/core/PaletteState.h"
#include "app/history/Recovery.h"
#include "app/settings/Settings.h"
#include "app/core/Strokes.h"
#include "app/core/UsageState.h"
#include "document/Document.h"
#include "document/Session.h"
#include "map/MapMargin.h"
#include "map/MapPicture.h"
#include "pixels/PixelBuffer.h"

class Ui;

// What "Anim SET" plays: sets first..last, while running; shown is the set in
// its canvas (0: none yet, black).
struct Animation {
  bool running = false;
  int first = 1, last = 1;
  int shown = 0;
};

struct Editor {
  // The start-up document and session; nothing is painted yet (see StartUp).
  explicit Editor(Ui& ui);

  Document doc;
  Session session;
  Ui& ui;
  std::array<PixelBuffer, kCanvasCount> canvases;
  History history;
  // What the UNDO and REDO buttons show, to tell the Ui only of changes.
  bool undoShown = false, redoShown = false;
  // The document as last opened or saved as a project: anything else is unsaved.
  Document saved;
  bool modifiedShown = false;
  RecoveryFile recovery;
  // What is remembered between runs: in memory until the front end gives
  // the user's own settings.
  MemorySettings memorySettings;
  Settings* settings = &memorySettings;
  Stroke stroke;  // the drag that draws, if one is going on
  Changes changes;  // what the event being handled changed, to be painted
  // The view map's set preview: the map cell under its top-left cell, or
  // column -1 for none.
  int previewColumn = -1, previewRow = 0;
  // The view map cell framed as a use of a character (column -1: none), and
  // the one the canvas shows framed.
  int viewMarkColumn = -1, viewMarkRow = 0;
  int viewMarkPaintedColumn = -1, viewMarkPaintedRow = 0;
  // The RGB of the Atari's colours in the map window, the view editor's
  // "Atari colours", the palette picker and the emulator.
  ChosenPalette palette;
  MapEditorState mapEditor;
  UsageState usage;
  // The map window's view as painted (its size is the view's).
  MapPicture mapPicture;
  // The row margin beside it, as painted (kMapMarginWidth by the view's height).
  PixelBuffer mapMarginPicture;
  std::vector<MarginRowLook> mapMarginLooks;  // what each of its rows shows
  // The map window's character palette, as painted.
  PixelBuffer mapPalettePicture;
  // A handler is running (it may wait in a dialog): events then are dropped.
  bool dispatching = false;
  // The character the strip's frame was last painted round: when the current
  // one differs, both cells are painted again.
  int framedChar = -1;
  Animation anim;
  // The main window's drawing is shown this many times its size (see Zoom.h).
  int zoom = 1;

  PixelBuffer& CanvasBuffer(Canvas c) { return canvases[static_cast<int>(c)]; }
};
