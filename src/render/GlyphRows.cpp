#include "render/GlyphRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "app/State.h"
#include "color/Colors.h"
#include "render/WideStores.h"

#if defined(WIDE_LANES)
#include <immintrin.h>
#endif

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

namespace {

uint64_t GlyphBitsByColumn(const uint8_t* glyph) {
  auto column = [glyph](int x) {  // pixels (x, 0..7)
    uint64_t v;
    std::memcpy(&v, glyph + sizeof FontBank[0][0][0] * std::size_t(x), sizeof v);
    return v;
  };
  // Written out rather than looped: each column is read once.
  const uint64_t c0 = column(0), c1 = column(1), c2 = column(2), c3 = column(3);
  const uint64_t c4 = column(4), c5 = column(5), c6 = column(6), c7 = column(7);
  constexpr uint64_t kLow = 0x0101010101010101ull;
  if (((c0 | c1 | c2 | c3 | c4 | c5 | c6 | c7) & ~kLow) == 0)
    return (c0 & kLow) << 7 | (c1 & kLow) << 6 | (c2 & kLow) << 5 | (c3 & kLow) << 4 |
           (c4 & kLow) << 3 | (c5 & kLow) << 2 | (c6 & kLow) << 1 | (c7 & kLow);
  // A value other than 0 and 1 is no set pixel.
  return OnesOf(c0) << 7 | OnesOf(c1) << 6 | OnesOf(c2) << 5 | OnesOf(c3) << 4 | OnesOf(c4) << 3 |
         OnesOf(c5) << 2 | OnesOf(c6) << 1 | OnesOf(c7);
}

#if defined(WIDE_LANES)
// The glyph's bytes picked into the order of the result (byte 8y + 7 - x of
// the pick is pixel (x, y)), then compared with 1 all at once.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) uint64_t GlyphBitsByPick(const uint8_t* glyph) {
  static_assert(sizeof FontBank[0][0] == 81 && sizeof FontBank[0][0][0] == 9);
  alignas(64) static constexpr auto kPick = [] {
    std::array<uint8_t, 64> pick{};
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) pick[8 * y + 7 - x] = uint8_t(9 * x + y);
    return pick;
  }();
  const __m512i low = _mm512_loadu_si512(glyph);
  const __m512i high = _mm512_maskz_loadu_epi8(0x1FFFF, glyph + 64);  // bytes 64..80 only
  const __m512i index = _mm512_load_si512(kPick.data());
  const __m512i picked = _mm512_permutex2var_epi8(low, index, high);
  return _mm512_cmpeq_epi8_mask(picked, _mm512_set1_epi8(1));
}
#endif

}  // namespace

uint64_t GlyphBits(int font, int code) {
  const uint8_t* const glyph = &FontBank[font][code][0][0];
#if defined(WIDE_LANES)
  static const bool pick = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
  if (pick) return GlyphBitsByPick(glyph);
#endif
  return GlyphBitsByColumn(glyph);
}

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

void PaintGlyph(PixelBuffer& buf, int font, int code, int left, int top, int scale,
                const GlyphColors& colors) {
  if (!GlyphExists(font, code) || scale < 1 || scale > 32) return;
  const uint64_t bits = GlyphBits(font, code);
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
