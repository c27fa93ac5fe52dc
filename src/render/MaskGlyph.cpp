#include "render/MaskGlyph.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>


namespace {

constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kCross = MakePixel(170, 170, 170);
constexpr int kMaskAlpha = 0xAA;
constexpr int kClearAlpha = 0x11;

struct Cell {
  int x, y, w, h;
  bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

}  // namespace

MaskPalette::MaskPalette(const Colors& colors, int currentFont)
    : pal{colors.DisplayPixel(kBak), colors.DisplayPixel(kPf0), colors.DisplayPixel(kPf1),
          colors.DisplayPixel(kPf2)},
      hasMask(currentFont >= 1 && currentFont <= 8) {
  // Without a next font there is no mask layer: every next-font value acts as none.
  for (int maskV = 0; maskV < 4; ++maskV) {
    const Pixel masked = hasMask ? BlendPixel(kBlack, pal[maskV], kMaskAlpha) : kBlack;
    onBlack[maskV][0] = BlendPixel(masked, pal[0], kClearAlpha);
    for (int curV = 1; curV < 4; ++curV) onBlack[maskV][curV] = pal[curV];
  }
  crossOnBak = BlendPixel(kCross, pal[0], kClearAlpha);
  for (int v = 0; v < 4; ++v) {
    const Pixel masked = hasMask ? BlendPixel(kCross, pal[v], kMaskAlpha) : kCross;
    bakOverEnd[v] = BlendPixel(masked, pal[0], kClearAlpha);
  }
}

CellColors::CellColors(bool gfx, const Pixel glyph[4], const MaskPalette& palette, bool mask)
    : kind(mask ? CellRow::kMask : gfx ? CellRow::kGfx : CellRow::kHires) {
  if (mask)
    std::memcpy(colors, palette.onBlack, sizeof palette.onBlack);
  else
    std::memcpy(colors, glyph, 4 * sizeof(Pixel));
}

CrossShape::CrossShape(int scale, int stride)
    : w(2 * std::clamp(scale, 1, 32)), h(w / 2), stride(std::max(stride, 0)) {
  int ends[16][2], endCount = 0;
  auto add = [&](int dx, int dy) {
    if (dx >= w || dy >= h) {
      if (endCount < 16) ends[endCount][0] = dx, ends[endCount++][1] = dy;
    } else if (!OnCross(dx, dy) && rowCount[dy] < 8) {
      rowDx[dy][rowCount[dy]++] = dx;
    }
  };
  WalkLine(0, 0, w, h, add);
  WalkLine(0, h, w, 0, add);
  // Ends that land on the same point of their cells are drawn in one pass.
  for (int k = 0; k < endCount; ++k) {
    const int dx = ends[k][0], dy = ends[k][1];
    const unsigned from = dy < h ? kFromLeft : dx < w ? kFromAbove : kFromAboveLeft;
    End* same = std::find_if(past, past + pastCount,
                             [&](const End& e) { return e.x == dx % w && e.y == dy % h; });
    if (same == past + pastCount) *(same = &past[pastCount++]) = {dx % w, dy % h, OnCross(dx % w, dy % h), 0};
    same->from |= from;
  }
  for (int dy = 0; dy < h; ++dy) {
    int* dx = rowDx[dy];
    std::sort(dx, dx + rowCount[dy]);
    for (int k = 0; k < rowCount[dy]; ++k) {
      const int at = this->stride * dy + dx[k];
      if (k + 1 < rowCount[dy] && dx[k + 1] == dx[k] + 1) {
        pairAt[pairCount++] = at;
        ++k;
      } else {
        singleAt[singleCount++] = at;
      }
    }
  }
}

bool CrossShape::OnCross(int dx, int dy) const {
  for (int k = 0; k < rowCount[dy]; ++k)
    if (rowDx[dy][k] == dx) return true;
  return false;
}

void DrawCrosses(PixelBuffer& buf, int top, const CrossShape& shape, uint32_t crossed,
                 Pixel crossOnBak) {
  const bool whole = top >= 0 && top + shape.h <= buf.Height() && shape.stride == buf.Width() &&
                     (crossed == 0 || shape.w * (32 - std::countl_zero(crossed)) <= buf.Width());
  if (!whole) {
    for (int dy = 0; dy < shape.h; ++dy)
      for (uint32_t b = crossed; b != 0; b &= b - 1)
        for (int k = 0; k < shape.rowCount[dy]; ++k) {
          const int x = shape.w * std::countr_zero(b) + shape.rowDx[dy][k];
          if (buf.Contains(x, top + dy)) buf.Row(top + dy)[x] = crossOnBak;
        }
    return;
  }
  // A cell at a time, from offsets worked out once: the fewer instructions
  // a store takes, the sooner the stores behind the row copies are written.
  // The counts are read once: the stores might alias them.
  const uint64_t pair = uint64_t(crossOnBak) * 0x100000001ull;
  const int pairs = shape.pairCount, singles = shape.singleCount, w = shape.w;
  Pixel* const first = buf.Row(top);
  for (uint32_t b = crossed; b != 0; b &= b - 1) {
    Pixel* const corner = first + w * std::countr_zero(b);
    for (int k = 0; k < pairs; ++k) std::memcpy(corner + shape.pairAt[k], &pair, sizeof pair);
    for (int k = 0; k < singles; ++k) corner[shape.singleAt[k]] = crossOnBak;
  }
}

void DrawCrossEnds(PixelBuffer& buf, int top, const CrossShape& shape, const MaskPalette& palette,
                   const MaskCellRow& above, const MaskCellRow& row, int count, Pixel onEmpty) {
  // Only locals inside the loops: a load from elsewhere would wait behind the
  // stores of the row copies.
  const uint32_t onCanvas = count >= 32 ? ~0u : (1u << count) - 1;
  const uint32_t crossedAbove = above.crossed, crossed = row.crossed, empty = row.empty;
  const uint32_t blendsAll = row.bak & ~empty, blendsOffCross = blendsAll & ~crossed;
  const uint64_t maskValues = row.maskValues;
  const Pixel over[4] = {palette.bakOverEnd[0], palette.bakOverEnd[1], palette.bakOverEnd[2],
                         palette.bakOverEnd[3]};
  const int w = shape.w;
  for (int k = 0; k < shape.pastCount; ++k) {
    const CrossShape::End end = shape.past[k];
    uint32_t reached = 0;
    if (end.from & CrossShape::kFromLeft) reached |= crossed << 1;
    if (end.from & CrossShape::kFromAbove) reached |= crossedAbove;
    if (end.from & CrossShape::kFromAboveLeft) reached |= crossedAbove << 1;
    reached &= onCanvas;
    // A coloured pair covers the end point, and so does a BAK pair's own cross.
    const uint32_t blends = end.onCross ? blendsOffCross : blendsAll;
    const int y = top + end.y;
    if (reached == 0 || y < 0 || y >= buf.Height()) continue;
    Pixel* const out = buf.Row(y) + end.x;
    for (uint32_t b = reached & blends; b != 0; b &= b - 1) {
      const int cell = std::countr_zero(b);
      out[w * cell] = over[(maskValues >> (2 * cell)) & 3];
    }
    for (uint32_t b = reached & empty; b != 0; b &= b - 1) out[w * std::countr_zero(b)] = onEmpty;
  }
}

namespace {

// The mask fill, then the current layer, blended in one pass. maskV -1: no mask
// layer. Most of a cell lies on one colour, so each run of one colour blends once.
void BlendCell(PixelBuffer& buf, const Cell& c, int maskV, int curV, const Pixel pal[4]) {
  if (curV != 0) return buf.Fill(c.x, c.y, c.w, c.h, pal[curV]);
  auto result = [&](Pixel under) {
    const Pixel masked = maskV >= 0 ? BlendPixel(under, pal[maskV], kMaskAlpha) : under;
    return BlendPixel(masked, pal[0], kClearAlpha);
  };
  const int x0 = std::max(c.x, 0), x1 = std::min(c.x + c.w, buf.Width());
  const int y0 = std::max(c.y, 0), y1 = std::min(c.y + c.h, buf.Height());
  for (int y = y0; y < y1; ++y) {
    Pixel* p = buf.Row(y);
    Pixel under = kBlack, blended = result(kBlack);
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

void PaintMaskGlyph(PixelBuffer& buf, const MaskPalette& palette, const Glyph& glyph,
                    const Glyph& next, int left, int top, int scale) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; x += 2) {
      const Cell cell{left + scale * x, top + scale * y, 2 * scale, scale};
      const int maskV = palette.hasMask ? next.Pair(x, y) : -1;
      const int curV = glyph.Pair(x, y);
      BlendCell(buf, cell, maskV, curV, palette.pal);
      if (maskV > 0) DrawCross(buf, cell, curV, palette.pal);
    }
}
