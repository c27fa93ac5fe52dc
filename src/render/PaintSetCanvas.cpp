#include "app/State.h"
#include "app/Ui.h"
#include "render/Canvases.h"
#include "render/GlyphRows.h"
#include "render/MaskGlyph.h"

namespace {

constexpr int kTile = 80;
constexpr int kSetScale = 10;
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kEmptyTile = MakePixel(48, 48, 48);
constexpr Pixel kDot = MakePixel(112, 112, 112);
constexpr Pixel kTileLine = MakePixel(64, 64, 64);

bool MaskDrawing() { return GfxMode == 1 && DisplayMode == 2; }

// The code in cell n of the current set, or -1 for an empty cell (or a set
// number out of range).
int CellCode(int n) {
  if (CurrentSet < 1 || CurrentSet > kSetCount) return -1;
  const int code = SetTable[CurrentSet][n];
  return code >= 0 && code < kCharCount ? code : -1;
}

void DrawGrid(PixelBuffer& buf) {
  for (int j = 1; j < 40; ++j) {
    Pixel* row = buf.Row(kSetScale * j);
    for (int i = 0; i < 40; ++i) row[kSetScale * i] = kDot;
  }
  for (int k = 1; k < 5; ++k) buf.HLine(0, kTile * k, kSetCanvasSize, kTileLine);
  for (int k = 1; k < 5; ++k) buf.VLine(kTile * k, 0, kSetCanvasSize, kTileLine);
}

}  // namespace

void PaintSetTile(int code, int left, int top) {
  PixelBuffer& buf = CanvasBuffer(Canvas::SetCanvas);
  if (MaskDrawing())
    PaintMaskGlyph(buf, code, left, top, kSetScale);
  else
    PaintGlyph(buf, CurrentFont, code, left, top, kSetScale, CurrentGlyphColors());
}

void PaintSetCanvas() {
  PixelBuffer& buf = CanvasBuffer(Canvas::SetCanvas);
  // The 25 tiles cover the canvas; only Mask drawing blends over the black.
  if (MaskDrawing()) buf.Fill(0, 0, kSetCanvasSize, kSetCanvasSize, kBlack);
  for (int n = 0; n < kSetCells; ++n)
    if (CellCode(n) < 0) buf.Fill(kTile * (n % 5), kTile * (n / 5), kTile, kTile, kEmptyTile);
  for (int n = 0; n < kSetCells; ++n)
    if (CellCode(n) >= 0) PaintSetTile(CellCode(n), kTile * (n % 5), kTile * (n / 5));
  if (EditorGrid == 1) DrawGrid(buf);
  TheUi().CanvasPainted(Canvas::SetCanvas);
}
