#include "font/CharOps.h"

#include "app/State.h"
#include "render/Canvases.h"

namespace {

using Glyph = uint8_t[9][9];  // x, y

bool IsCode(int ch) { return ch >= 0 && ch < kCharCount; }
bool IsFont(int font) { return font >= 1 && font <= kFontCount; }

// Each transform builds the new glyph from a copy of the old one, so no
// pixel is read after it has been written.
template <typename Source>
void Remap(Glyph& glyph, Source source) {
  uint8_t old[8][8];
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) old[x][y] = glyph[x][y];
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      const auto [sx, sy] = source(x, y);
      glyph[x][y] = old[sx][sy];
    }
}

// The mirrors go through CharScratch, row by row as the clipboard is laid out.
void Mirror(Glyph& glyph, bool horizontal) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) CharScratch[8 * y + x] = glyph[x][y];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      glyph[x][y] = horizontal ? CharScratch[8 * y + 7 - x] : CharScratch[8 * (7 - y) + x];
}

struct At { int x, y; };

void Transform(Glyph& glyph, int code) {
  switch (code) {
    case kOpPaste:
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) glyph[x][y] = CharClipboard[8 * y + x];
      break;
    case kOpRotate: Remap(glyph, [](int x, int y) { return At{y, 7 - x}; }); break;
    case kOpHMirror: Mirror(glyph, true); break;
    case kOpVMirror: Mirror(glyph, false); break;
    case kOpInverse:
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) glyph[x][y] = glyph[x][y] == 0 ? 1 : 0;
      break;
    case kOpClear:
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) glyph[x][y] = 0;
      break;
    // Every shift wraps: what leaves one edge comes back at the other.
    case kOpShiftRight: Remap(glyph, [](int x, int y) { return At{(x + 7) % 8, y}; }); break;
    case kOpShiftLeft: Remap(glyph, [](int x, int y) { return At{(x + 1) % 8, y}; }); break;
    case kOpShiftDown: Remap(glyph, [](int x, int y) { return At{x, (y + 7) % 8}; }); break;
    case kOpShiftUp: Remap(glyph, [](int x, int y) { return At{x, (y + 1) % 8}; }); break;
  }
}

}  // namespace

void ApplyCharOp(int code) {
  if (code < kOpPaste || code > kOpShiftUp) return;
  if (!IsCode(CurrentChar) || !IsFont(CurrentFont)) return;
  Glyph& glyph = FontBank[CurrentFont][CurrentChar];
  if (code == kOpCopy) {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) CharClipboard[8 * y + x] = glyph[x][y];
    return;
  }
  Transform(glyph, code);
  RepaintAll();
}

void PaintPixel(int ch, int x, int y, int button) {
  if (!IsCode(ch) || !IsFont(CurrentFont) || x < 0 || x > 7 || y < 0 || y > 7) return;
  if (button != 1 && button != 2) return;
  Glyph& glyph = FontBank[CurrentFont][ch];
  if (GfxMode == 0) {
    // Hi-res: left sets and right clears, whatever colours the buttons show.
    glyph[x][y] = button == 1 ? 1 : 0;
    return;
  }
  const int color = button == 1 ? LeftColor : RightColor;
  if (color < 2 || color > 5) return;  // LUM and PF3 have no pair of their own
  const int pair = color - 2;          // BAK 00, PF0 01, PF1 10, PF2 11
  const int x0 = x & ~1;
  glyph[x0][y] = pair >> 1;
  glyph[x0 + 1][y] = pair & 1;
}
