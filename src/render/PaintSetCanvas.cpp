#include "render/Canvases.h"
#include "render/GlyphRows.h"
#include "render/MaskGlyph.h"

namespace {

constexpr int kTile = kSetCanvasGeometry.pitch;
constexpr int kSetScale = kSetCanvasGeometry.scale;
constexpr Pixel kEmptyTile = MakePixel(48, 48, 48);
constexpr Pixel kCrossEnd = MakePixel(170, 170, 170);
constexpr Pixel kDot = MakePixel(112, 112, 112);
constexpr Pixel kTileLine = MakePixel(64, 64, 64);

// The codes of the current set's cells, -1 for empty ones (or a set number or
// code out of range), with the characters' rows in the current and next font.
struct TileCells {
  TileCells(const Document& doc, const Session& session, bool withNext) {
    const int font = session.CurrentFont;
    const bool setOk = IsSetNumber(session.CurrentSet);
    for (int n = 0; n < kSetCells; ++n) {
      const int value = setOk ? doc.SetTable[session.CurrentSet][n] : -1;
      code[n] = GlyphExists(font, value) ? value : -1;
      cur[n] = code[n] >= 0 ? doc.FontBank[font][code[n]].Bits() : 0;
      next[n] = code[n] >= 0 && withNext ? doc.FontBank[font + 1][code[n]].Bits() : 0;
    }
  }
  int code[kSetCells];
  uint64_t cur[kSetCells], next[kSetCells];
};

// The first screen row of a row of pairs below the top one: a copy of the
// row with the grid's dots, every tenth pixel; the vertical tile lines are
// already in the row.
void CopyWithDots(PixelBuffer& buf, int top, const Pixel* row) {
  PutRows(buf, top, 1, row);
  Pixel* const out = buf.Row(top);
  for (int x = 0; x < kSetCanvasSize; x += kSetScale)
    if (x % kTile != 0 || x == 0) out[x] = kDot;
}

// A row of pairs' screen rows from its second, which holds the row: the
// rest of the ten, and the grid's part of the first (the tile line, or the
// dots).
void CopyTileRows(PixelBuffer& buf, int top, bool grid) {
  const Pixel* const row = buf.Row(top + 1);
  PutRows(buf, top + 2, kSetScale - 2, row);
  if (!grid || top == 0)
    PutRows(buf, top, 1, row);
  else if (top % kTile == 0)
    FillPixels(buf.Row(top), kSetCanvasSize, kTileLine);
  else
    CopyWithDots(buf, top, row);
}

// The grid's pixels that the crosses and their end points, which reach the
// first row only at the corners of cells (every 20 pixels), may have covered.
void RestoreGridCorners(Pixel* first, int top) {
  if (top % kTile == 0 && top > 0) return FillPixels(first, kSetCanvasSize, kTileLine);
  if (top > 0)
    for (int x = 0; x < kSetCanvasSize; x += 2 * kSetScale) first[x] = kDot;
  for (int x = kTile; x < kSetCanvasSize; x += kTile) first[x] = kTileLine;
}

// The pairs of row y of the five tiles of tile row r, for Mask drawing.
MaskCellRow MaskPairs(const TileCells& cells, int r, int y) {
  MaskCellRow pairs;
  for (int c = 0; c < 5; ++c) {
    const int n = 5 * r + c;
    if (cells.code[n] < 0)
      pairs.empty |= 15u << (4 * c);
    else
      pairs.AddRow(c, RowByte(cells.cur[n], y), RowByte(cells.next[n], y));
  }
  return pairs;
}

// Row y of the five tiles of tile row r, with the vertical lines of the grid
// when shown.
void BuildTileRow(const Kernels& kernels, Pixel* row, const TileCells& cells, int r, int y,
                  const CellColors& colors, bool grid) {
  CellRow cellRow = colors.Row(kSetScale, 5);
  cellRow.plainColor = kEmptyTile;
  cellRow.line = grid ? &kTileLine : nullptr;
  for (int c = 0; c < 5; ++c) {
    const int n = 5 * r + c;
    if (cells.code[n] < 0) {
      cellRow.plain |= 1u << c;
      continue;
    }
    cellRow.cur[c] = RowByte(cells.cur[n], y);
    cellRow.next[c] = RowByte(cells.next[n], y);
  }
  kernels.buildCells(row, cellRow);
}

// Row y of every tile in tile row r, built once into the second of its ten
// screen rows 80r + 10y..80r + 10y + 9 (stores that run past it land in the
// third, written after) and copied from there to the others, the first with
// the grid's part. In Mask drawing the crosses go over the copies, and the
// end points that reach past their cells onto the first row, which gets back
// the grid's pixels they covered; above holds the cells of the previous row
// of pairs.
void PaintTileRows(const Kernels& kernels, PixelBuffer& buf, int r, uint8_t rows,
                   const TileCells& cells, const CellColors& colors, const MaskPalette& palette,
                   const CrossShape& shape, bool grid, MaskCellRow& above) {
  const bool mask = colors.kind == CellRow::kMask;
  for (int y = 0; y < 8; ++y) {
    // A row left as it is still passes its pairs on to the next in Mask drawing.
    if ((rows >> y & 1) == 0) {
      if (mask) above = MaskPairs(cells, r, y);
      continue;
    }
    const int top = kTile * r + kSetScale * y;
    BuildTileRow(kernels, buf.Row(top + 1), cells, r, y, colors, grid);
    CopyTileRows(buf, top, grid);
    if (!mask) continue;
    const MaskCellRow pairs = MaskPairs(cells, r, y);
    DrawCrosses(buf, top, shape, pairs.crossed & pairs.bak, palette.crossOnBak);
    if (palette.hasMask) DrawCrossEnds(buf, top, shape, palette, above, pairs, 20, kCrossEnd);
    above = pairs;
    if (grid) RestoreGridCorners(buf.Row(top), top);
  }
}

}  // namespace

void PaintSetTile(const Document& doc, const Session& session, PixelBuffer& buf, int code,
                  int left, int top) {
  const int font = session.CurrentFont;
  if (!GlyphExists(font, code)) return;
  if (session.MaskDrawing()) {
    const MaskPalette palette(doc.colors, font);
    const Glyph& next = palette.hasMask ? doc.FontBank[font + 1][code] : Glyph();
    PaintMaskGlyph(buf, palette, doc.FontBank[font][code], next, left, top, kSetScale);
  } else {
    PaintGlyph(buf, doc.FontBank[font][code], left, top, kSetScale,
               CurrentGlyphColors(doc.colors, session.GfxMode));
  }
}

// Gives what filling the canvas black, the empty tiles grey, then each filled
// tile with PaintSetTile and the grid over all would give, a tile row at a
// time. The end points of Mask drawing's crosses reach into later tiles, which
// blend over them, and the grid goes over all; so in Mask drawing a changed
// character row is painted with the one below it.
void PaintSetCanvasRows(const Document& doc, const Session& session, PixelBuffer& buf,
                        const TileRowMask& rows) {
  const bool mask = session.MaskDrawing();
  const MaskPalette palette(doc.colors, session.CurrentFont);
  const TileCells cells(doc, session, mask && palette.hasMask);
  static const CrossShape shape(kSetScale, kSetCanvasSize);
  const GlyphColors glyph = CurrentGlyphColors(doc.colors, session.GfxMode);
  const CellColors colors(glyph.gfx, glyph.pal, palette, mask);
  const Kernels& kernels = ActiveKernels();
  MaskCellRow above;
  for (int r = 0; r < kSetCanvasGeometry.rows; ++r) {
    uint8_t paint = rows[r];
    if (mask) paint |= uint8_t(rows[r] << 1) | (r > 0 ? rows[r - 1] >> 7 : 0);
    if (paint != 0 || mask)
      PaintTileRows(kernels, buf, r, paint, cells, colors, palette, shape, session.EditorGrid, above);
  }
}

void PaintSetCanvas(const Document& doc, const Session& session, PixelBuffer& buf) {
  TileRowMask all;
  all.fill(0xFF);
  PaintSetCanvasRows(doc, session, buf, all);
}
