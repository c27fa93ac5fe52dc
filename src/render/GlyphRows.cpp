#include "render/GlyphRows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "document/Document.h"
#include "pixels/WideStores.h"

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

bool GlyphExists(int font, int code) { return font >= 0 && font <= kFontCount && IsCharCode(code); }

WIDEST_STORES void ExpandRow(const Pixel colors[8], int scale, Pixel* out) {
  // Runs in order, each in 16-pixel blocks from its start: a block that runs
  // past its run is overwritten by the next run.
  for (int x = 0; x < 8; ++x) {
    Pixel block[16];
    std::fill_n(block, 16, colors[x]);
    for (int k = 0; k < scale; k += 16) std::memcpy(out + x * scale + k, block, sizeof block);
  }
}

DoubleWidthRows::DoubleWidthRows(const GlyphColors& colors) {
  Pixel row[8];
  for (int n = 0; n < 16; ++n) {
    RowColors(uint8_t(n << 4), colors, row);
    for (int x = 0; x < 4; ++x) half_[n][2 * x] = half_[n][2 * x + 1] = row[x];
  }
}

void PutSpan(PixelBuffer& buf, int x, int y, const Pixel* span, int length) {
  if (y < 0 || y >= buf.Height()) return;
  const int from = std::max(0, -x), to = std::min(length, buf.Width() - x);
  if (from < to) std::memcpy(buf.Row(y) + x + from, span + from, sizeof(Pixel) * (to - from));
}

namespace {

// A row of 16 pixels or more in 64-byte stores, all but the first and last
// aligned; the last may overlap the one before it. A loop rather than memcpy:
// the library's copy turns to string instructions for rows of 2 KB and more,
// which are slow on some processors. Nothing else here: even a spilled local
// slows the stores.
WIDEST_STORES void CopyToRows(Pixel* first, std::size_t stride, int count, const Pixel* row,
                              std::size_t width) {
  for (int k = 0; k < count; ++k) {
    Pixel* out = first + stride * std::size_t(k);
    std::memcpy(out, row, 64);
    std::size_t i = 16 - reinterpret_cast<std::uintptr_t>(out) / sizeof(Pixel) % 16;
    // Four stores a turn: the loop's own count and branch would otherwise
    // hold back the stores of a short row.
    for (; i + 64 < width; i += 64) {
      std::memcpy(out + i, row + i, 64);
      std::memcpy(out + i + 16, row + i + 16, 64);
      std::memcpy(out + i + 32, row + i + 32, 64);
      std::memcpy(out + i + 48, row + i + 48, 64);
    }
    for (; i + 16 < width; i += 16) std::memcpy(out + i, row + i, 64);
    std::memcpy(out + width - 16, row + width - 16, 64);
  }
}

}  // namespace

void PutRows(PixelBuffer& buf, int top, int count, const Pixel* row) {
  const int first = std::max(top, 0), end = std::min(top + count, buf.Height());
  if (first >= end) return;
  if (buf.Width() < 16) {
    for (int y = first; y < end; ++y) std::memcpy(buf.Row(y), row, sizeof(Pixel) * std::size_t(buf.Width()));
    return;
  }
  CopyToRows(buf.Row(first), std::size_t(buf.Width()), end - first, row, std::size_t(buf.Width()));
}

void PutPixelRows(PixelBuffer& buf, int top, const Pixel* row, const Pixel* line) {
  if (line == nullptr) return PutRows(buf, top, 2, row);
  PutRows(buf, top, 1, line);
  PutRows(buf, top + 1, 1, row);
}

void PaintGlyph(PixelBuffer& buf, const Glyph& glyph, int left, int top, int scale,
                const GlyphColors& colors) {
  if (scale < 1 || scale > 32) return;
  const uint64_t bits = glyph.Bits();
  // A glyph as wide as the buffer (the preview) is copied row by row whole.
  const bool fills = left == 0 && buf.Width() == 8 * scale;
  Pixel colorsOfRow[8];
  alignas(64) Pixel span[8 * 32 + kRowSlack];
  for (int y = 0; y < 8; ++y) {
    RowColors(RowByte(bits, y), colors, colorsOfRow);
    ExpandRow(colorsOfRow, scale, span);
    if (fills)
      PutRows(buf, top + y * scale, scale, span);
    else
      for (int k = 0; k < scale; ++k) PutSpan(buf, left, top + y * scale + k, span, 8 * scale);
  }
}
