#include <array>
#include <cstring>

#include "pixels/WideStores.h"
#include "render/Canvases.h"
#include "render/GlyphRows.h"
#include "render/MaskGlyph.h"
#include "render/RowLanes.h"

namespace {

constexpr int kTile = 80;
constexpr int kSetScale = 10;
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

// Every tenth pixel of 80 but the first, where the tile lines are: the dots
// of the grid.
constexpr std::array<uint32_t, kTile> kDotMasks = [] {
  std::array<uint32_t, kTile> masks{};
  for (int x = 0; x < kTile; ++x) masks[x] = x % kSetScale == 0 && x > 0 ? ~0u : 0;
  return masks;
}();

// The first screen row of a row of pairs below the top one, with the grid's
// dots put in as it is copied, N pixels a store; the vertical tile lines are
// already in the row.
template <int N>
ROW_INLINE void CopyWithDotsBy(Pixel* out, const Pixel* row) {
  typedef uint32_t Store __attribute__((vector_size(sizeof(Pixel) * N)));
  Store dot = {};
  dot += kDot;
  for (int x = 0; x < kSetCanvasSize; x += N) {
    Store mask, v;
    std::memcpy(&mask, &kDotMasks[x % kTile], sizeof mask);
    std::memcpy(&v, row + x, sizeof v);
    v = (v & ~mask) | (dot & mask);
    std::memcpy(out + x, &v, sizeof v);
  }
  out[0] = kDot;
}

#if defined(WIDE_LANES)
WIDE_LANES void CopyWithDotsWide(Pixel* out, const Pixel* row) { CopyWithDotsBy<16>(out, row); }
#endif

// Halves of 64-byte stores elsewhere, which every processor has registers for.
WIDEST_STORES void CopyWithDots(Pixel* out, const Pixel* row) {
#if defined(WIDE_LANES)
  if (WideLanes()) return CopyWithDotsWide(out, row);
#endif
  CopyWithDotsBy<8>(out, row);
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
    CopyWithDots(buf.Row(top), row);
}

// The grid's pixels that the crosses and their end points, which reach the
// first row only at the corners of cells (every 20 pixels), may have covered.
void RestoreGridCorners(Pixel* first, int top) {
  if (top % kTile == 0 && top > 0) return FillPixels(first, kSetCanvasSize, kTileLine);
  if (top > 0)
    for (int x = 0; x < kSetCanvasSize; x += 2 * kSetScale) first[x] = kDot;
  for (int x = kTile; x < kSetCanvasSize; x += kTile) first[x] = kTileLine;
}

// Row y of the five tiles of tile row r, with the vertical lines of the grid
// when shown; in Mask drawing, the sets of its cells go into pairs.
template <class Painter>
ROW_INLINE void BuildTileRowWith(const Painter& painter, Pixel* row, const TileCells& cells, int r,
                                 int y, bool mask, bool grid, MaskCellRow& pairs) {
  MaskCellRow cellRow;
  for (int c = 0; c < 5; ++c) {
    const int n = 5 * r + c;
    Pixel* const out = row + kTile * c;
    const Pixel* const line = c > 0 && grid ? &kTileLine : nullptr;
    if (cells.code[n] < 0) {
      painter.Plain(kEmptyTile, out, line);
      cellRow.empty |= 15u << (4 * c);
      continue;
    }
    const uint8_t cur = RowByte(cells.cur[n], y), next = RowByte(cells.next[n], y);
    if (mask) cellRow.AddRow(c, cur, next);
    painter.Character(cur, next, out, line);
  }
  pairs = cellRow;
}

const RowSpread kTileSpread(kSetScale);

#if defined(WIDE_LANES)
WIDE_LANES void BuildTileRowWide(Pixel* row, const TileCells& cells, int r, int y, const RowTable& t,
                                 bool grid, MaskCellRow& pairs) {
  BuildTileRowWith(LaneRowPainter(t, kTileSpread), row, cells, r, y, t.mask, grid, pairs);
}
#endif

void BuildTileRow(Pixel* row, const TileCells& cells, int r, int y, const RowTable& t, bool grid,
                  MaskCellRow& pairs) {
#if defined(WIDE_LANES)
  if (WideLanes()) return BuildTileRowWide(row, cells, r, y, t, grid, pairs);
#endif
  BuildTileRowWith(ColorRowPainter(t, kTileSpread), row, cells, r, y, t.mask, grid, pairs);
}

// Row y of every tile in tile row r, built once into the second of its ten
// screen rows 80r + 10y..80r + 10y + 9 (stores that run past it land in the
// third, written after) and copied from there to the others, the first with
// the grid's part. In Mask drawing the crosses go over the copies, and the
// end points that reach past their cells onto the first row, which gets back
// the grid's pixels they covered; above holds the cells of the previous row
// of pairs.
void PaintTileRows(PixelBuffer& buf, int r, const TileCells& cells, const RowTable& table,
                   const MaskPalette& palette, const CrossShape& shape, bool grid,
                   MaskCellRow& above) {
  for (int y = 0; y < 8; ++y) {
    const int top = kTile * r + kSetScale * y;
    MaskCellRow pairs;
    BuildTileRow(buf.Row(top + 1), cells, r, y, table, grid, pairs);
    CopyTileRows(buf, top, grid);
    if (!table.mask) continue;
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
// blend over them, and the grid goes over all.
void PaintSetCanvas(const Document& doc, const Session& session, PixelBuffer& buf) {
  const bool mask = session.MaskDrawing();
  const MaskPalette palette(doc.colors, session.CurrentFont);
  const TileCells cells(doc, session, mask && palette.hasMask);
  static const CrossShape shape(kSetScale, kSetCanvasSize);
  const RowTable table(CurrentGlyphColors(doc.colors, session.GfxMode), palette, mask);
  MaskCellRow above;
  for (int r = 0; r < 5; ++r)
    PaintTileRows(buf, r, cells, table, palette, shape, session.EditorGrid, above);
}
