#pragma once
// Whole-character operations and pixel painting on the document.
#include "document/Document.h"
#include "document/Session.h"

enum class CharOp {
  Paste = 1, Copy, Rotate, HMirror, VMirror, Inverse, Clear,
  ShiftRight, ShiftLeft, ShiftDown, ShiftUp,
};

// Applies op to CurrentChar of CurrentFont; Copy fills the session's
// clipboard. Returns true when the document may have changed (the caller
// repaints); false for Copy and when there is no current character.
bool ApplyCharOp(Document& doc, Session& session, CharOp op);

// Paints one pixel (hi-res) or pixel pair (GFX) of character ch of the
// current font with mouse button 1 (left) or 2 (right), in the button's
// colour. Anything out of range does nothing.
void PaintPixel(Document& doc, const Session& session, int ch, int x, int y, int button);
