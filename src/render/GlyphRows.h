#pragma once
// Painting characters row by row: one row of a character is expanded once into
// screen pixels and copied to the screen rows below it.
#include <cstdint>
#include <cstring>

#include "color/Palette.h"
#include "document/Colors.h"
#include "document/Glyph.h"
#include "pixels/PixelBuffer.h"
#include "render/kernels/Kernels.h"

// The colours a character is painted with. Hi-res: entry 0 for a clear pixel,
// entry 1 for a set one. GFX: entries 0..3 for the pair values 0..3.
struct GlyphColors {
  bool gfx = false;
  Pixel pal[4] = {};
};

// The colours of a mode (gfx: GFX, else hi-res); inverse for the lower half
// of the strip (hi-res swaps LUM and BAK, GFX shows pair 11 in PF3).
GlyphColors CurrentGlyphColors(const Colors& colors, bool gfx, bool inverse = false);

// The colours the Atari shows for a mode, from the colour registers through
// the palette rather than from the display colours: hi-res set pixels in
// BAK's hue with LUM's luminance on BAK, GFX pairs in BAK, PF0, PF1, PF2.
GlyphColors AtariGlyphColors(const Colors& colors, bool gfx, const Palette& palette = BuiltInPalette());

// Fonts 0..10 and codes 0..127 exist in the bank; anything else draws nothing.
bool GlyphExists(int font, int code);

// Row y of a glyph's Bits().
constexpr uint8_t RowByte(uint64_t bits, int y) { return uint8_t(bits >> (8 * y)); }

// The colours of the eight pixels of one row.
inline void RowColors(uint8_t row, const GlyphColors& colors, Pixel out[8]) {
  if (colors.gfx) {
    for (int x = 0; x < 8; x += 2) out[x] = out[x + 1] = colors.pal[(row >> (6 - x)) & 3];
  } else {
    for (int x = 0; x < 8; ++x) out[x] = colors.pal[(row >> (7 - x)) & 1];
  }
}

// Rows at two screen pixels per pixel, from a table of the 16 half rows.
class DoubleWidthRows {
 public:
  explicit DoubleWidthRows(const GlyphColors& colors);
  // The 16 screen pixels of a row.
  void Put(uint8_t row, Pixel* out) const {
    std::memcpy(out, Half(row >> 4), sizeof half_[0]);
    std::memcpy(out + 8, Half(row & 15), sizeof half_[0]);
  }
  // The 8 screen pixels of four pixels, bit 3 of n the leftmost.
  const Pixel* Half(int n) const { return half_[n]; }
  const Pixel (*Halves() const)[8] { return half_; }

 private:
  Pixel half_[16][8];
};

// Writes a run of pixels of row y from x on, clipped to the buffer.
void PutSpan(PixelBuffer& buf, int x, int y, const Pixel* span, int length);

// Copies a whole screen row, built beforehand in a small buffer of its own, to
// rows top..top + count - 1 (those inside the buffer). The row buffer stays in
// the cache and the canvas is written in the widest aligned stores the
// kernels have.
void PutRows(PixelBuffer& buf, int top, int count, const Pixel* row);

// The same for a pixel two screen rows high: row goes to rows top and top + 1,
// except that line (when given) covers the first of them.
void PutPixelRows(PixelBuffer& buf, int top, const Pixel* row, const Pixel* line);

// A character at scale x scale screen pixels per pixel (scale 1..32), its
// top-left corner at (left, top), clipped to the buffer.
void PaintGlyph(PixelBuffer& buf, const Glyph& glyph, int left, int top, int scale,
                const GlyphColors& colors);
