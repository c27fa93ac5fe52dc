#include "render/MaskGlyph.h"

#include <algorithm>

#include "app/State.h"
#include "color/Colors.h"
#include "font/FontBank.h"
#include "render/GlyphRows.h"

namespace {

constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kCross = MakePixel(170, 170, 170);
constexpr int kMaskAlpha = 0xAA;
constexpr int kClearAlpha = 0x11;

struct Cell {
  int x, y, w, h;
  bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The mask fill, then the current layer, blended in one pass. maskV -1: no mask
// layer. Most of a cell lies on black, so each run of one colour blends once.
void BlendCell(PixelBuffer& buf, const Cell& c, int maskV, int curV, const Pixel pal[4]) {
  if (curV != 0) return buf.Fill(c.x, c.y, c.w, c.h, pal[curV]);
  auto result = [&](Pixel under) {
    const Pixel masked = maskV >= 0 ? BlendPixel(under, pal[maskV], kMaskAlpha) : under;
    return BlendPixel(masked, pal[0], kClearAlpha);
  };
  const Pixel onBlack = result(kBlack);
  const int x0 = std::max(c.x, 0), x1 = std::min(c.x + c.w, buf.Width());
  const int y0 = std::max(c.y, 0), y1 = std::min(c.y + c.h, buf.Height());
  for (int y = y0; y < y1; ++y) {
    Pixel* p = buf.Row(y);
    Pixel under = kBlack, blended = onBlack;
    for (int x = x0; x < x1; ++x) {
      if (p[x] != under) {
        under = p[x];
        blended = result(under);
      }
      p[x] = blended;
    }
  }
}

// The grey X of a coloured mask pair. Its end points reach one pixel past the
// cell; those stay grey until a later cell blends over them.
void DrawCross(PixelBuffer& buf, const Cell& c, int curV, const Pixel pal[4]) {
  const Pixel inside = curV != 0 ? pal[curV] : BlendPixel(kCross, pal[0], kClearAlpha);
  auto put = [&](int x, int y) {
    if (buf.Contains(x, y)) buf.Row(y)[x] = c.Holds(x, y) ? inside : kCross;
  };
  WalkLine(c.x, c.y, c.x + c.w, c.y + c.h, put);
  WalkLine(c.x, c.y + c.h, c.x + c.w, c.y, put);
}

}  // namespace

void PaintMaskGlyph(PixelBuffer& buf, int code, int left, int top, int scale) {
  if (!GlyphExists(CurrentFont, code)) return;
  const Pixel pal[4] = {DisplayPixel(kBak), DisplayPixel(kPf0), DisplayPixel(kPf1),
                        DisplayPixel(kPf2)};
  const bool hasMask = CurrentFont >= 1 && CurrentFont <= 8;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; x += 2) {
      const Cell cell{left + scale * x, top + scale * y, 2 * scale, scale};
      const int maskV = hasMask ? PairValue(CurrentFont + 1, code, x, y) : -1;
      const int curV = PairValue(CurrentFont, code, x, y);
      BlendCell(buf, cell, maskV, curV, pal);
      if (maskV > 0) DrawCross(buf, cell, curV, pal);
    }
}
