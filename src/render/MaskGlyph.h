#pragma once
// Mask drawing (GFX mode, display mode Mask): each pixel pair of a character is a
// cell of 2 scale x scale at (left + scale x, top + scale y). Under the current
// font's pair lies the same pair of the next font, see-through, crossed by a
// grey X where it has colour. Fonts 9 and 10 have no next font to show.
#include <cstdint>

#include "document/Colors.h"
#include "document/Glyph.h"
#include "pixels/PixelBuffer.h"
#include "render/kernels/Kernels.h"

// The colours of Mask drawing for the current font and display colours.
struct MaskPalette {
  MaskPalette(const Colors& colors, int currentFont);
  Pixel pal[4];     // BAK, PF0, PF1, PF2
  bool hasMask;     // the current font is 1..8
  Pixel onBlack[4][4];  // [next-font value][current value]: a pair drawn on black
  Pixel crossOnBak;     // a BAK pair over its own cross
  Pixel bakOverEnd[4]; // a BAK pair over next-font value v, over the grey end point of an earlier cross
};

// The rows of characters of a canvas that shows Mask drawing in that display
// mode: the kernels' cells in the colours of the mode (glyph: hi-res or GFX).
struct CellColors {
  CellColors(bool gfx, const Pixel glyph[4], const MaskPalette& palette, bool mask);
  // A row of count cells, each 8 x scale pixels wide.
  CellRow Row(int scale, int count) const { return CellRow{colors, kind, scale, count}; }
  Pixel colors[16] = {};
  CellRow::Kind kind;
};

// The two diagonals of a cell of 2 scale x scale (scale 1..32), end points
// included: the points inside the cell row by row, and the end points one
// past its right or bottom edge, relative to its corner. Given the row
// stride of the canvas, also the points inside as offsets from the corner.
struct CrossShape {
  explicit CrossShape(int scale, int stride = 0);
  bool OnCross(int dx, int dy) const;
  // Where end points land in the cells they reach, whether that is on the
  // cell's own cross, and from which cells they come: the cell to the left,
  // the one above, the one above and to the left.
  struct End { int x, y; bool onCross; unsigned from; };
  static constexpr unsigned kFromLeft = 1, kFromAbove = 2, kFromAboveLeft = 4;
  int w, h;
  int rowCount[32] = {};
  int rowDx[32][8];
  // The points inside as pairs of neighbours (the lines are twice as wide as
  // high) and the points left over, as offsets in a canvas of that stride.
  int stride = 0;
  int pairCount = 0, singleCount = 0;
  int pairAt[128], singleAt[256];
  int pastCount = 0;
  End past[16];
};

// The inside of the crosses of a row of cells whose top is at top: the
// cells in the set crossed (bit k: the cell at x = k w, a cross over a BAK
// pair).
void DrawCrosses(PixelBuffer& buf, int top, const CrossShape& shape, uint32_t crossed,
                 Pixel crossOnBak);

// For a character row byte: bit k of nonZero is set when pair k (k = 0 the
// leftmost, bits 7-6) has colour; inOrder holds pair k in bits 2k, 2k + 1.
struct PairTables {
  uint8_t nonZero[256], inOrder[256];
  constexpr PairTables() : nonZero(), inOrder() {
    for (int b = 0; b < 256; ++b)
      for (int k = 0; k < 4; ++k) {
        const int v = (b >> (6 - 2 * k)) & 3;
        nonZero[b] |= uint8_t((v != 0) << k);
        inOrder[b] |= uint8_t(v << (2 * k));
      }
  }
};
inline constexpr PairTables kPairTables;

// A row of pair cells side by side, as sets of cells: bit k is the k-th cell
// from the left.
struct MaskCellRow {
  uint32_t crossed = 0;  // the next font's pair has colour: the cell has a cross
  uint32_t bak = 0;      // the current pair is BAK: the cell blends over what is there
  uint32_t empty = 0;    // no character: nothing is drawn over a cross's end point
  uint64_t maskValues = 0;  // the next font's pairs, two bits a cell
  // A character's row (cur) and the next font's (next, 0 without a mask
  // layer) as cells 4c..4c + 3. On black, the pixels of the row show colour
  // onBlack[next pair][current pair].
  void AddRow(int c, uint8_t curRow, uint8_t nextRow) {
    maskValues |= uint64_t(kPairTables.inOrder[nextRow]) << (8 * c);
    crossed |= uint32_t(kPairTables.nonZero[nextRow]) << (4 * c);
    bak |= uint32_t(~kPairTables.nonZero[curRow] & 15) << (4 * c);
  }
};

// The grey end points of the crosses of the cell rows above and at top that
// reach one pixel past their cells, into cells of the row at top (its first
// screen row). They stay where a later cell leaves them: under an empty cell
// (as onEmpty) and under a BAK pair's blend where no cross of its own covers
// them. Cells of rows count wide; those further right are off the canvas.
void DrawCrossEnds(PixelBuffer& buf, int top, const CrossShape& shape, const MaskPalette& palette,
                   const MaskCellRow& above, const MaskCellRow& row, int count, Pixel onEmpty);

// Mask drawing of glyph, with next the same character of the next font,
// blended over whatever the buffer holds, cell after cell. next is not
// looked at when the palette has no mask layer.
void PaintMaskGlyph(PixelBuffer& buf, const MaskPalette& palette, const Glyph& glyph,
                    const Glyph& next, int left, int top, int scale);
