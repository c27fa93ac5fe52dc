#pragma once
// The editor the painting benchmarks measure.
#include "app/core/Editor.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"

enum Mode { kHires, kGfx, kMask };

// A busy editor: the built-in font in fonts 1 and 2 (so Mask has a layer to
// show), a full set with a few empty cells, a character in the editor and,
// while open, a full view map.
struct BusyEditor {
  BusyEditor(Mode mode, bool viewOpen) {
    Document& doc = ed.doc;
    Session& session = ed.session;
    for (int c = 0; c < kCharCount; ++c) doc.FontBank[2][c] = doc.FontBank[1][(c + 33) % kCharCount];
    for (int n = 0; n < kSetCells; ++n) doc.SetTable[1][n] = n % 6 == 5 ? -1 : 33 + n;
    for (int c = 0; c < kMapColumns; ++c)
      for (int r = 0; r < kMapRows; ++r) doc.ViewMap[c][r] = (c + r) % kCharCount;
    session.CurrentChar = 33;
    session.GfxMode = mode != kHires;
    session.Display = mode == kMask ? DisplayMode::Mask : DisplayMode::Normal;
    session.ViewEditorOpen = viewOpen;
    RepaintAll(ed);
  }
  QuietUi ui;
  Editor ed{ui};
};
