#include "render/GlyphRows.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "app/State.h"
#include "color/Colors.h"

GlyphColors CurrentGlyphColors(bool inverse) {
  GlyphColors c;
  c.gfx = GfxMode == 1;
  if (c.gfx) {
    c.pal[0] = DisplayPixel(kBak);
    c.pal[1] = DisplayPixel(kPf0);
    c.pal[2] = DisplayPixel(kPf1);
    c.pal[3] = DisplayPixel(inverse ? kPf3 : kPf2);
  } else {
    c.pal[0] = DisplayPixel(inverse ? kLum : kBak);
    c.pal[1] = DisplayPixel(inverse ? kBak : kLum);
  }
  return c;
}

bool GlyphExists(int font, int code) {
  return font >= 0 && font <= kFontCount && code >= 0 && code < kCharCount;
}

namespace {

static_assert(std::endian::native == std::endian::little,
              "a column of the bank is read as one integer, row 0 in the low byte");

// 0x01 in every byte that holds exactly 1, else 0x00.
constexpr uint64_t OnesOf(uint64_t v) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t t = v ^ 0x0101010101010101ull;  // bytes that were 1 are now 0
  return ~(((t & kLow7) + kLow7) | t | kLow7) >> 7;
}

}  // namespace

uint64_t GlyphBits(int font, int code) {
  uint64_t columns[8], bits = 0, stray = 0;
  for (int x = 0; x < 8; ++x) {
    std::memcpy(&columns[x], FontBank[font][code][x], sizeof columns[x]);  // pixels (x, 0..7)
    bits |= (columns[x] & 0x0101010101010101ull) << (7 - x);
    stray |= columns[x] & 0xFEFEFEFEFEFEFEFEull;
  }
  if (stray == 0) return bits;
  // A value other than 0 and 1 is no set pixel.
  bits = 0;
  for (int x = 0; x < 8; ++x) bits |= OnesOf(columns[x]) << (7 - x);
  return bits;
}

void RowColors(uint8_t row, const GlyphColors& colors, Pixel out[8]) {
  if (colors.gfx) {
    for (int x = 0; x < 8; x += 2) out[x] = out[x + 1] = colors.pal[(row >> (6 - x)) & 3];
  } else {
    for (int x = 0; x < 8; ++x) out[x] = colors.pal[(row >> (7 - x)) & 1];
  }
}

namespace {

// Runs of one colour in 16-byte stores; the last store of a run may overlap
// the one before it.
template <int Scale>
void ExpandFixed(const Pixel colors[8], Pixel* out) {
  static_assert(Scale >= 4);
  for (int x = 0; x < 8; ++x) {
    const Pixel quad[4] = {colors[x], colors[x], colors[x], colors[x]};
    Pixel* run = out + x * Scale;
    for (int k = 0; k + 4 <= Scale; k += 4) std::memcpy(run + k, quad, sizeof quad);
    if (Scale % 4 != 0) std::memcpy(run + Scale - 4, quad, sizeof quad);
  }
}

template <>
void ExpandFixed<2>(const Pixel colors[8], Pixel* out) {
  for (int x = 0; x < 8; ++x) out[2 * x] = out[2 * x + 1] = colors[x];
}

}  // namespace

void ExpandRow(const Pixel colors[8], int scale, Pixel* out) {
  switch (scale) {
    case 2: return ExpandFixed<2>(colors, out);
    case 8: return ExpandFixed<8>(colors, out);
    case 10: return ExpandFixed<10>(colors, out);
    case 30: return ExpandFixed<30>(colors, out);
    default:
      for (int x = 0; x < 8; ++x) std::fill_n(out + x * scale, scale, colors[x]);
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

void PutRows(PixelBuffer& buf, int top, int count, const Pixel* row) {
  const std::size_t rowBytes = sizeof(Pixel) * std::size_t(buf.Width());
  const int first = std::max(top, 0), end = std::min(top + count, buf.Height());
  if (first >= end) return;
  std::memcpy(buf.Row(first), row, rowBytes);
  // The rows lie one after the other: double the block of copies each time.
  for (int done = 1; first + done < end;) {
    const int chunk = std::min(done, end - first - done);
    std::memcpy(buf.Row(first + done), buf.Row(first), rowBytes * std::size_t(chunk));
    done += chunk;
  }
}

void PaintGlyph(PixelBuffer& buf, int font, int code, int left, int top, int scale,
                const GlyphColors& colors) {
  if (!GlyphExists(font, code) || scale < 1 || scale > 32) return;
  const uint64_t bits = GlyphBits(font, code);
  Pixel colorsOfRow[8];
  Pixel span[8 * 32];
  for (int y = 0; y < 8; ++y) {
    RowColors(RowByte(bits, y), colors, colorsOfRow);
    ExpandRow(colorsOfRow, scale, span);
    for (int k = 0; k < scale; ++k) PutSpan(buf, left, top + y * scale + k, span, 8 * scale);
  }
}
