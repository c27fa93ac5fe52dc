#pragma once
// Rows of the set and character canvases: the eight pixels of a character
// row in the colours of the mode, each scale screen pixels wide. Where the
// processor has 64-byte vectors (WideLanes) the rows are built 16 pixels at a
// time, looked up and spread by permutes into aligned stores that a row copy
// can read back at once; elsewhere colour by colour. A canvas writes its row
// building once, as a template over the painter, and builds it for both.
#include <cstdint>
#include <cstring>

#include "render/GlyphRows.h"
#include "render/MaskGlyph.h"
#include "pixels/PixelBuffer.h"
#include "pixels/WideStores.h"

#define ROW_INLINE inline __attribute__((always_inline))

typedef uint32_t Lanes __attribute__((vector_size(64)));

// The colours of the rows in every mode: a table, indexed in hi-res by the
// pixel, in GFX by its pair's value and in Mask drawing by 4 x the next
// font's pair + the current pair.
struct RowTable {
  RowTable(const GlyphColors& colors, const MaskPalette& palette, bool mask);
  // The colours of the eight pixels of a row.
  void RowColors(uint8_t cur, uint8_t next, Pixel out[8]) const;
  GlyphColors glyph;  // the mode's colours, which the table holds outside Mask drawing
  Pixel colors[16] = {};
  bool mask;
};

// Where the screen pixels of a row at one scale (1..32) come from: lane l of
// store j shows pixel (16 j + l) / scale of the row.
struct RowSpread {
  explicit RowSpread(int scale);
  int scale;
  int stores;  // 8 x scale pixels, rounded up to whole stores of 16
  Lanes from[16];
};

// Both painters put a cell of 8 x scale pixels from out on: the row cur of
// a character (next: the next font's row, 0 without a mask layer), or one
// colour; first, when given, shows over the cell's first pixel. Their stores
// may run up to 16 pixels past the cell.
class ColorRowPainter {
 public:
  ColorRowPainter(const RowTable& t, const RowSpread& s) : t_(t), s_(s) {}
  ROW_INLINE void Character(uint8_t cur, uint8_t next, Pixel* out, const Pixel* first) const {
    Pixel colors[8];
    t_.RowColors(cur, next, colors);
    ExpandRow(colors, s_.scale, out);
    if (first != nullptr) out[0] = *first;
  }
  ROW_INLINE void Plain(Pixel color, Pixel* out, const Pixel* first) const {
    FillPixels(out, std::size_t(8 * s_.scale), color);
    if (first != nullptr) out[0] = *first;
  }

 private:
  const RowTable& t_;
  const RowSpread& s_;
};

// True when the processor has what WIDE_LANES code needs.
bool WideLanes();

#if defined(WIDE_LANES)
// For WIDE_LANES functions only. The first pixel goes into the first store
// rather than over it afterwards, where a row copy would wait for both.
class LaneRowPainter {
 public:
  ROW_INLINE LaneRowPainter(const RowTable& t, const RowSpread& s)
      : s_(s), stores_(s.stores), mask_(t.mask), gfx_(t.glyph.gfx) {
    std::memcpy(&table_, t.colors, sizeof table_);
  }
  ROW_INLINE void Character(uint8_t cur, uint8_t next, Pixel* out, const Pixel* first) const {
    const Lanes bitShift = {7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Lanes pairShift = {6, 6, 4, 4, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Lanes c = Lanes{} + cur;
    Lanes index;
    if (mask_)
      index = (((Lanes{} + next) >> pairShift) & 3) * 4 + ((c >> pairShift) & 3);
    else
      index = gfx_ ? (c >> pairShift) & 3 : (c >> bitShift) & 1;
    Spread(__builtin_shuffle(table_, index), out, first);
  }
  ROW_INLINE void Plain(Pixel color, Pixel* out, const Pixel* first) const {
    Spread(Lanes{} + color, out, first);
  }

 private:
  ROW_INLINE void Spread(Lanes colors, Pixel* out, const Pixel* first) const {
    for (int j = 0; j < stores_; ++j) {
      Lanes v = __builtin_shuffle(colors, s_.from[j]);
      if (j == 0 && first != nullptr) v[0] = *first;
      std::memcpy(out + 16 * j, &v, sizeof v);
    }
  }
  const RowSpread& s_;
  const int stores_;  // kept here: the stores may alias the tables
  const bool mask_, gfx_;
  Lanes table_;
};
#endif
