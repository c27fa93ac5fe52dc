#pragma once
// The editor's state beside the document: what is current, the modes and
// options, the clipboards. None of it is saved in any file.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "document/Document.h"

enum class DisplayMode { Normal, Mask };

// One cell of a copied set: the glyph of its character, or empty.
struct SetClip {
  bool empty = true;
  Glyph glyph;
  bool operator==(const SetClip&) const = default;
};

struct Session {
  int CurrentFont = 1;    // 1..10, shown and edited everywhere
  int CurrentSet = 1;     // 1..100
  int CurrentChar = -1;   // in the character editor; -1: none, the editor is empty
  int PickedChar = 1;     // last picked in the font strip; goes into set and map cells
  int CurrentCell = 0;    // cell 0..24 of the current set last picked on the set canvas
  int LeftColor = kLum;   // colour index each mouse button draws with
  int RightColor = kBak;
  int SavedLeftColor = kPf0;  // the GFX drawing colours, kept while hi-res is on
  int SavedRightColor = kBak;
  bool GfxMode = false;   // false hi-res, true multicolour
  DisplayMode Display = DisplayMode::Normal;
  bool EditorGrid = true;
  bool DrawOnSet = true;
  int HeldDigit = 0;      // key code of the top-row 1..5 held down; 0 = none
  bool ViewEditorOpen = false;
  bool ViewGrid = false;
  bool ViewSetDraw = false;
  bool ViewOnTop = false;
  // "Atari colours": the map as the Atari shows it, from the registers.
  bool ViewAtariColors = false;
  // The part of the 960 x 640 map the view editor's canvas shows: from the
  // point its scroll bars bring to the top-left corner, as much as the
  // window's size lets it (no limit until the window has told its size).
  int ViewCanvasLeft = 0, ViewCanvasTop = 0;
  int ViewCanvasWidth = 1 << 16, ViewCanvasHeight = 1 << 16;
  // The characters the strip dims, as nothing uses them (when asked for).
  std::bitset<kCharCount> StripShaded;
  std::string ProjectPath;
  Glyph CharClipboard;
  std::array<SetClip, kSetCells> SetClipboard{};

  // Mask drawing: GFX mode with the display mode Mask.
  bool MaskDrawing() const { return GfxMode && Display == DisplayMode::Mask; }

  bool operator==(const Session&) const = default;
};
