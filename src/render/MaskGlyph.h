#pragma once
// Mask drawing (GFX mode, DisplayMode 2): each pixel pair of a character is a
// cell of 2 scale x scale at (left + scale x, top + scale y). Under the current
// font's pair lies the same pair of the next font, see-through, crossed by a
// grey X where it has colour. Fonts 9 and 10 have no next font to show.
#include <cstdint>

#include "render/PixelBuffer.h"

// The colours of Mask drawing for the current font and display colours.
struct MaskPalette {
  MaskPalette();
  Pixel pal[4];     // BAK, PF0, PF1, PF2
  bool hasMask;     // CurrentFont is 1..8
  Pixel onBlack[4][4];  // [next-font value][current value]: a pair drawn on black
  Pixel crossOnBak;     // a BAK pair over its own cross
  Pixel bakOverEnd[4]; // a BAK pair over next-font value v, over the grey end point of an earlier cross

  // The eight colours of row y of a character drawn on black (each pair twice);
  // cur and next are GlyphBits of the current and the next font.
  void RowColors(uint64_t cur, uint64_t next, int y, Pixel out[8]) const;
};

// The value of a pair of a character row: 0..3, pair x = 0, 2, 4, 6 of row y
// of GlyphBits.
constexpr int PairOf(uint64_t bits, int x, int y) { return int(bits >> (8 * y + 6 - x)) & 3; }

// The two diagonals of a cell of 2 scale x scale (scale 1..32), end points
// included: the points inside the cell row by row, and the end points one
// past its right or bottom edge, relative to its corner.
struct CrossShape {
  explicit CrossShape(int scale);
  bool OnCross(int dx, int dy) const;
  // An end point, the cell it reaches (2 pairs right, 1 row down or both)
  // and whether it lies on that cell's own cross.
  struct End { int dx, dy, right, down; bool onCross; };
  int w, h;
  int rowCount[32] = {};
  int rowDx[32][8];
  // The same points of each row as pairs of neighbours (the lines are twice
  // as wide as high) and the points left over.
  int pairCount[32] = {}, singleCount[32] = {};
  int pairDx[32][4], singleDx[32][8];
  int pastCount = 0;
  End past[16];
};

// Copies a screen row of characters painted on black (built apart, see
// PutRows) to the scale rows from top on, and draws into each, while it is
// fresh, the inside of the crosses of the cells whose corners are at
// x = lefts[0..count-1]: the cells with a cross over a BAK pair.
void PutRowsWithCrosses(PixelBuffer& buf, int top, const Pixel* row, const CrossShape& shape,
                        const int lefts[], int count, Pixel crossOnBak);

// What pair cell (pairX, row) of a character (cur, next: GlyphBits of the
// current and next font) finally shows at (dx, dy) inside it where an
// earlier cross's grey end point lay; kAsPainted where that is what the
// cell and its own cross already show.
constexpr Pixel kAsPainted = 0;  // no colour the canvases use: they are opaque
Pixel CellOverCrossEnd(const MaskPalette& palette, const CrossShape& shape, uint64_t cur,
                       uint64_t next, int pairX, int row, int dx, int dy);

// What a canvas finally shows at (x, y) where a cross's end point reaches
// past the character: the cell of a later character that blends over it (or
// kAsPainted), or the grey itself (this default).
class CrossEnds {
 public:
  virtual ~CrossEnds() = default;
  virtual Pixel At(int x, int y) const;
  // What the rest of the canvas's painting leaves of value at (x, y).
  virtual Pixel Over(int, int, Pixel value) const { return value; }
};

// The end points of the crosses of a character at (left, top) whose cells
// and crosses are drawn: each takes what the cell it reaches into shows.
void DrawCrossEnds(PixelBuffer& buf, const MaskPalette& palette, const CrossShape& shape,
                   uint64_t cur, uint64_t next, int left, int top, const CrossEnds& ends);

// Mask drawing blended over whatever the buffer holds, cell after cell.
void PaintMaskGlyph(PixelBuffer& buf, int code, int left, int top, int scale);
