/*
 * Picks the colours for a character mode and writes expanded pixel rows into a buffer. PaintGlyph
 * has the active kernels expand each of the eight glyph rows into a span on the stack, then copies
 * that span to the screen rows it covers. The copying functions clip, so a glyph may lie partly or
 * wholly outside the buffer.
 */
#include "render/GlyphRows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "color/AtariPalette.h"
#include "document/Document.h"

GlyphColors CurrentGlyphColors(const Colors& colors, bool gfx, bool inverse) {
  GlyphColors c;
  c.gfx = gfx;
  if (c.gfx) {
    c.pal[0] = colors.DisplayPixel(kBak);
    c.pal[1] = colors.DisplayPixel(kPf0);
    c.pal[2] = colors.DisplayPixel(kPf1);
    c.pal[3] = colors.DisplayPixel(inverse ? kPf3 : kPf2);
  } else {
    c.pal[0] = colors.DisplayPixel(inverse ? kLum : kBak);
    c.pal[1] = colors.DisplayPixel(inverse ? kBak : kLum);
  }
  return c;
}

GlyphColors AtariGlyphColors(const Colors& colors, bool gfx, const Palette& palette) {
  const auto reg = [&](int index) { return colors.ColorRegisters[std::size_t(index)]; };
  GlyphColors c;
  c.gfx = gfx;
  if (gfx) {
    c.pal[0] = palette.Of(reg(kBak));
    c.pal[1] = palette.Of(reg(kPf0));
    c.pal[2] = palette.Of(reg(kPf1));
    c.pal[3] = palette.Of(reg(kPf2));
  } else {
    c.pal[0] = palette.Of(reg(kBak));
    c.pal[1] = palette.Of(HiResSetColorNumber(reg(kLum), reg(kBak)));
  }
  return c;
}

bool GlyphExists(int font, int code) { return font >= 0 && font <= kFontCount && IsCharCode(code); }

DoubleWidthRows::DoubleWidthRows(const GlyphColors& colors) {
  Pixel row[8];
  for (int n = 0; n < 16; ++n) {
    // RowColors reads from the top bit down, so the half row goes in the high nibble and only the
    // first four pixels are kept. Hi-res n = 10 (1010) gives entries 1, 1, 0, 0, 1, 1, 0, 0.
    RowColors(uint8_t(n << 4), colors, row);
    for (int x = 0; x < 4; ++x) half_[n][2 * x] = half_[n][2 * x + 1] = row[x];
  }
}

void PutSpan(PixelBuffer& buf, int x, int y, const Pixel* span, int length) {
  if (y < 0 || y >= buf.Height()) return;
  // Clips in span indices: x = -3 with length 8 gives from = 3, so span[3] lands in column 0.
  const int from = std::max(0, -x), to = std::min(length, buf.Width() - x);
  if (from < to) std::memcpy(buf.Row(y) + x + from, span + from, sizeof(Pixel) * (to - from));
}

void PutRows(PixelBuffer& buf, int top, int count, const Pixel* row) {
  // Every row gets the same pixels, so clipping at the top needs no offset into row, which must
  // hold a full buffer width.
  const int first = std::max(top, 0), end = std::min(top + count, buf.Height());
  if (first >= end) return;
  if (buf.Width() < 16) {
    for (int y = first; y < end; ++y) std::memcpy(buf.Row(y), row, sizeof(Pixel) * std::size_t(buf.Width()));
    return;
  }
  ActiveKernels().copyRows(buf.Row(first), std::size_t(buf.Width()), end - first, row,
                           std::size_t(buf.Width()));
}

void PutPixelRows(PixelBuffer& buf, int top, const Pixel* row, const Pixel* line) {
  if (line == nullptr) return PutRows(buf, top, 2, row);
  PutRows(buf, top, 1, line);
  PutRows(buf, top + 1, 1, row);
}

void PaintGlyph(PixelBuffer& buf, const Glyph& glyph, int left, int top, int scale,
                const GlyphColors& colors) {
  // The span below has room for eight pixels at scale 32 plus the slack, so a larger scale would
  // overrun it.
  if (scale < 1 || scale > 32) return;
  // A glyph as wide as the buffer (the preview) is copied row by row whole.
  const bool fills = left == 0 && buf.Width() == 8 * scale;
  const Kernels& kernels = ActiveKernels();
  Pixel table[16] = {};
  std::copy_n(colors.pal, 4, table);
  CellRow cells{table, colors.gfx ? CellRow::kGfx : CellRow::kHires, scale, 1};
  alignas(64) Pixel span[8 * 32 + kRowSlack];
  for (int y = 0; y < 8; ++y) {
    cells.cur[0] = glyph.rows[y];
    kernels.buildCells(span, cells);
    // PutRows overwrites whole buffer rows from column 0, so it suits only a glyph exactly as wide
    // as the buffer.
    if (fills)
      PutRows(buf, top + y * scale, scale, span);
    else
      for (int k = 0; k < scale; ++k) PutSpan(buf, left, top + y * scale + k, span, 8 * scale);
  }
}
