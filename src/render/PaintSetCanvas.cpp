#include "app/State.h"
#include "app/Ui.h"
#include "font/FontBank.h"
#include "render/Canvases.h"
#include "render/GlyphRows.h"
#include "render/MaskGlyph.h"

namespace {

constexpr int kTile = 80;
constexpr int kSetScale = 10;
constexpr Pixel kEmptyTile = MakePixel(48, 48, 48);
constexpr Pixel kCrossEnd = MakePixel(170, 170, 170);
constexpr Pixel kDot = MakePixel(112, 112, 112);
constexpr Pixel kTileLine = MakePixel(64, 64, 64);

bool MaskDrawing() { return GfxMode == 1 && DisplayMode == 2; }

// The code in cell n of the current set, or -1 for an empty cell (or a set
// number or code out of range).
int CellCode(int n) {
  if (CurrentSet < 1 || CurrentSet > kSetCount) return -1;
  const int code = SetTable[CurrentSet][n];
  return GlyphExists(CurrentFont, code) ? code : -1;
}

// An end point past its cell lies in a later tile, or in an empty tile where
// it stays grey.
Pixel SetCrossEnd(const MaskPalette& palette, int x, int y) {
  const int code = CellCode(5 * (y / kTile) + x / kTile);
  if (code < 0) return kCrossEnd;
  const int pairX = 2 * ((x % kTile) / (2 * kSetScale)), row = (y % kTile) / kSetScale;
  return palette.OverCrossEnd(PairValue(CurrentFont + 1, code, pairX, row),
                              PairValue(CurrentFont, code, pairX, row));
}

// Row y of every tile in tile row r, built once into screen row 80r + 10y and
// copied to the nine rows below it.
void PaintTileRows(PixelBuffer& buf, int r, const uint64_t cur[], const uint64_t next[]) {
  const bool mask = MaskDrawing();
  const GlyphColors colors = CurrentGlyphColors();
  const MaskPalette palette;
  Pixel rowColors[8];
  for (int y = 0; y < 8; ++y) {
    const int top = kTile * r + kSetScale * y;
    Pixel* row = buf.Row(top);
    for (int c = 0; c < 5; ++c) {
      const int n = 5 * r + c;
      if (CellCode(n) < 0) {
        FillPixels(row + kTile * c, kTile, kEmptyTile);
        continue;
      }
      if (mask)
        palette.RowColors(cur[n], next[n], y, rowColors);
      else
        RowColors(RowByte(cur[n], y), colors, rowColors);
      ExpandRow(rowColors, kSetScale, row + kTile * c);
    }
    CopyRow(buf, top, top + 1, kSetScale - 1);
  }
}

void DrawGrid(PixelBuffer& buf) {
  for (int j = 1; j < 40; ++j) {
    Pixel* row = buf.Row(kSetScale * j);
    for (int i = 0; i < 40; ++i) row[kSetScale * i] = kDot;
  }
  for (int k = 1; k < 5; ++k) FillPixels(buf.Row(kTile * k), kSetCanvasSize, kTileLine);
  for (int y = 0; y < kSetCanvasSize; ++y) {
    Pixel* row = buf.Row(y);
    for (int k = 1; k < 5; ++k) row[kTile * k] = kTileLine;
  }
}

}  // namespace

void PaintSetTile(int code, int left, int top) {
  PixelBuffer& buf = CanvasBuffer(Canvas::SetCanvas);
  if (MaskDrawing())
    PaintMaskGlyph(buf, code, left, top, kSetScale);
  else
    PaintGlyph(buf, CurrentFont, code, left, top, kSetScale, CurrentGlyphColors());
}

// Draws what filling the canvas black, the empty tiles grey, then each filled
// tile with PaintSetTile and the grid gives, a tile row at a time. Mask
// drawing's crosses come after all tiles: their end points reach into later
// tiles, which blend over them.
void PaintSetCanvas() {
  PixelBuffer& buf = CanvasBuffer(Canvas::SetCanvas);
  const bool crosses = MaskDrawing() && CurrentFont >= 1 && CurrentFont <= 8;
  uint64_t cur[kSetCells] = {}, next[kSetCells] = {};
  for (int n = 0; n < kSetCells; ++n)
    if (CellCode(n) >= 0) {
      cur[n] = GlyphBits(CurrentFont, CellCode(n));
      if (crosses) next[n] = GlyphBits(CurrentFont + 1, CellCode(n));
    }
  for (int r = 0; r < 5; ++r) PaintTileRows(buf, r, cur, next);
  if (crosses) {
    const MaskPalette palette;
    for (int n = 0; n < kSetCells; ++n)
      if (CellCode(n) >= 0)
        DrawMaskCrosses(buf, palette, CellCode(n), kTile * (n % 5), kTile * (n / 5), kSetScale,
                        SetCrossEnd);
  }
  if (EditorGrid == 1) DrawGrid(buf);
  TheUi().CanvasPainted(Canvas::SetCanvas);
}
