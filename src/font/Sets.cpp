#include "font/Sets.h"

namespace {

constexpr int kFirstDigitKey = 0x31;  // the top-row 1; 1..5 choose rows 0..4

// Sets 1..100 and fonts 1..10; anything else would reach past the tables.
bool Usable(const Session& session) {
  return IsSetNumber(session.CurrentSet) && IsFontNumber(session.CurrentFont);
}

}  // namespace

void PlaceCell(Document& doc, const Session& session, int n, Placement placement) {
  if (!Usable(session) || n < 0 || n >= kSetCells) return;
  doc.SetTable[session.CurrentSet][n] = placement == Placement::Place ? session.PickedChar : -1;
}

void AppendToRow(Document& doc, const Session& session, int code, int key) {
  const int row = key - kFirstDigitKey;
  if (!Usable(session) || row < 0 || row > 4 || !IsCharCode(code)) return;
  for (int column = 0; column < 5; ++column) {
    int32_t& cell = doc.SetTable[session.CurrentSet][5 * row + column];
    if (cell == -1) {
      cell = code;
      return;
    }
  }
}

void ApplySetOp(Document& doc, Session& session, SetOp op) {
  if (!Usable(session) || op < SetOp::Clear || op > SetOp::Paste) return;
  Font& font = doc.FontBank[session.CurrentFont];
  const SetCells& cells = doc.SetTable[session.CurrentSet];
  for (int n = 0; n < kSetCells; ++n) {
    SetClip& saved = session.SetClipboard[n];
    // Cells may hold anything after a damaged file; only codes 0..127 are characters.
    if (!IsCharCode(cells[n])) {
      if (op == SetOp::Copy) saved.empty = true;  // the picture stays, unused
      continue;
    }
    Glyph& glyph = font[cells[n]];
    switch (op) {
      case SetOp::Clear: glyph = Glyph{}; break;
      case SetOp::Copy: saved = {false, glyph}; break;
      case SetOp::Paste:
        if (!saved.empty) glyph = saved.glyph;
        break;
    }
  }
}
