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
// fresh, the inside of the crosses of the cells in the set crossed (bit k:
// the cell at x = k w, a cross over a BAK pair).
void PutRowsWithCrosses(PixelBuffer& buf, int top, const Pixel* row, const CrossShape& shape,
                        uint32_t crossed, Pixel crossOnBak);

// A row of pair cells side by side, as sets of cells: bit k is the k-th cell
// from the left.
struct MaskCellRow {
  uint32_t crossed = 0;  // the next font's pair has colour: the cell has a cross
  uint32_t bak = 0;      // the current pair is BAK: the cell blends over what is there
  uint32_t empty = 0;    // no character: nothing is drawn over a cross's end point
  uint64_t maskValues = 0;  // the next font's pairs, two bits a cell
  int MaskValue(int k) const { return int(maskValues >> (2 * k)) & 3; }
  // Pair x of row y of a character (cur, next: GlyphBits) as cell k; gives
  // the pair's colour on black.
  Pixel Add(int k, uint64_t cur, uint64_t next, int x, int y, const MaskPalette& palette) {
    const int maskV = palette.hasMask ? PairOf(next, x, y) : 0, curV = PairOf(cur, x, y);
    maskValues |= uint64_t(maskV) << (2 * k);
    crossed |= uint32_t(maskV != 0) << k;
    bak |= uint32_t(curV == 0) << k;
    return palette.onBlack[maskV][curV];
  }
};

// The grey end points of the crosses of the cell rows above and at top that
// reach one pixel past their cells, into cells of the row at top (its first
// screen row). They stay where a later cell leaves them: under an empty cell
// (as onEmpty) and under a BAK pair's blend where no cross of its own covers
// them. Cells of rows count wide; those further right are off the canvas.
void DrawCrossEnds(PixelBuffer& buf, int top, const CrossShape& shape, const MaskPalette& palette,
                   const MaskCellRow& above, const MaskCellRow& row, int count, Pixel onEmpty);

// Mask drawing blended over whatever the buffer holds, cell after cell.
void PaintMaskGlyph(PixelBuffer& buf, int code, int left, int top, int scale);
