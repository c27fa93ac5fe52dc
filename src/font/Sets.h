#pragma once
// Editing the current set: placing characters into its cells and the set
// clipboard operations on the glyphs of its characters.
#include "document/Document.h"
#include "document/Session.h"

enum class Placement { Place, Erase };

// Place: cell n (0..24) of the current set takes PickedChar; Erase: it is emptied.
void PlaceCell(Document& doc, const Session& session, int n, Placement placement);

// Puts code into the first empty cell of the row chosen by the digit key
// 0x31..0x35 (rows 0..4); a full row stays as it is.
void AppendToRow(Document& doc, const Session& session, int code, int key);

enum class SetOp { Clear, Copy, Paste };
// Clear, Copy or Paste of the glyphs of the current set's characters in the
// current font; Copy fills the session's set clipboard.
void ApplySetOp(Document& doc, Session& session, SetOp op);
