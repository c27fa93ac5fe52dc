#include "font/CharOps.h"

namespace {

uint8_t ReverseBits(uint8_t b) {
  uint8_t r = 0;
  for (int x = 0; x < 8; ++x)
    if (b & (0x80 >> x)) r |= uint8_t(1 << x);
  return r;
}

// Every transform builds the new glyph from a copy of the old one, so no
// pixel is read after it has been written.
Glyph Transformed(const Glyph& old, CharOp op, const Glyph& clipboard) {
  Glyph g;
  switch (op) {
    case CharOp::Paste: return clipboard;
    // The old top row, read left to right, becomes the right column, top to bottom.
    case CharOp::Rotate:
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) g.Set(x, y, old.At(y, 7 - x));
      return g;
    case CharOp::HMirror:
      for (int y = 0; y < 8; ++y) g.rows[y] = ReverseBits(old.rows[y]);
      return g;
    case CharOp::VMirror:
      for (int y = 0; y < 8; ++y) g.rows[y] = old.rows[7 - y];
      return g;
    case CharOp::Inverse:
      for (int y = 0; y < 8; ++y) g.rows[y] = uint8_t(~old.rows[y]);
      return g;
    case CharOp::Clear: return g;
    // Every shift wraps: what leaves one edge comes back at the other.
    case CharOp::ShiftRight:
      for (int y = 0; y < 8; ++y) g.rows[y] = uint8_t(old.rows[y] >> 1 | old.rows[y] << 7);
      return g;
    case CharOp::ShiftLeft:
      for (int y = 0; y < 8; ++y) g.rows[y] = uint8_t(old.rows[y] << 1 | old.rows[y] >> 7);
      return g;
    case CharOp::ShiftDown:
      for (int y = 0; y < 8; ++y) g.rows[y] = old.rows[(y + 7) % 8];
      return g;
    case CharOp::ShiftUp:
      for (int y = 0; y < 8; ++y) g.rows[y] = old.rows[(y + 1) % 8];
      return g;
    case CharOp::Copy: break;
  }
  return old;
}

}  // namespace

bool ApplyCharOp(Document& doc, Session& session, CharOp op) {
  if (op < CharOp::Paste || op > CharOp::ShiftUp) return false;
  if (!IsCharCode(session.CurrentChar) || !IsFontNumber(session.CurrentFont)) return false;
  Glyph& glyph = doc.FontBank[session.CurrentFont][session.CurrentChar];
  if (op == CharOp::Copy) {
    session.CharClipboard = glyph;
    return false;
  }
  glyph = Transformed(glyph, op, session.CharClipboard);
  return true;
}

void PaintPixel(Document& doc, const Session& session, int ch, int x, int y, int button) {
  if (!IsCharCode(ch) || !IsFontNumber(session.CurrentFont) || x < 0 || x > 7 || y < 0 || y > 7)
    return;
  if (button != 1 && button != 2) return;
  Glyph& glyph = doc.FontBank[session.CurrentFont][ch];
  if (!session.GfxMode) {
    // Hi-res: left sets and right clears, whatever colours the buttons show.
    glyph.Set(x, y, button == 1);
    return;
  }
  const int color = button == 1 ? session.LeftColor : session.RightColor;
  if (color < kBak || color > kPf2) return;  // LUM and PF3 have no pair of their own
  glyph.SetPair(x, y, color - kBak);         // BAK 00, PF0 01, PF1 10, PF2 11
}
