#include <algorithm>
#include <cstring>

#include "app/State.h"
#include "app/Ui.h"
#include "render/Canvases.h"
#include "render/GlyphRows.h"
#include "render/WideStores.h"
#include "view/ViewEditor.h"
#include "view/ViewMapEdit.h"

namespace {

constexpr int kCell = 16;              // canvas pixels per map cell
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kGridGrey = MakePixel(48, 48, 48);

// Every glyph row of the current font as the 16 canvas pixels it becomes, so
// painting a cell row is one copy. Rebuilt on each paint: fonts, colours and
// mode may have changed since the last one.
struct GlyphRows {
  alignas(64) Pixel px[kCharCount][8][kCell];
};

void BuildGlyphRows(GlyphRows& rows, int font) {
  const DoubleWidthRows doubled(CurrentGlyphColors());
  for (int code = 0; code < kCharCount; ++code) {
    const uint64_t bits = GlyphBits(font, code);
    for (int y = 0; y < 8; ++y) doubled.Put(RowByte(bits, y), rows.px[code][y]);
  }
}

// What is drawn over the cells: the set preview (left -1: none) and the grid.
struct Overlay {
  int left, top;
  bool grid;
};

// One canvas row of the set preview, cut by the buffer.
void PaintPreviewRow(Pixel* line, int y, const GlyphRows& rows, const Overlay& o) {
  const int setRow = (y - o.top) / kCell, glyphRow = (y - o.top) % kCell / 2;
  for (int k = 0; k < 5; ++k) {
    const int code = SetTable[CurrentSet][5 * setRow + k];
    if (!IsCharCode(code)) continue;
    const int left = o.left + kCell * k;
    const int x0 = std::max(left, 0), x1 = std::min(left + kCell, kViewMapWidth);
    if (x0 < x1)
      std::memcpy(line + x0, rows.px[code][glyphRow] + (x0 - left), sizeof(Pixel) * std::size_t(x1 - x0));
  }
}

// The grid over a row the cells have been put into (their lines are in
// them) and the set preview drawn over: whole when it runs along the row,
// else on the preview's part of it.
void PaintGridRow(Pixel* line, int y, const Overlay& o, bool preview) {
  if (y % kCell == 0 && y > 0) {
    std::fill_n(line, kViewMapWidth, kGridGrey);
    return;
  }
  if (!preview) return;
  const int x0 = std::max(o.left, 1), x1 = std::min(o.left + 5 * kCell, kViewMapWidth);
  for (int x = (x0 + kCell - 1) / kCell * kCell; x < x1; x += kCell) line[x] = kGridGrey;
}

// Draws the overlays on a row while it is still in the cache.
void FinishRow(PixelBuffer& buf, int y, const GlyphRows& rows, const Overlay& o) {
  Pixel* line = buf.Row(y);
  const bool preview = o.left != -1 && y >= o.top && y < o.top + 5 * kCell;
  if (preview) PaintPreviewRow(line, y, rows, o);
  if (o.grid) PaintGridRow(line, y, o, preview);
}

// Glyph row y of map row r into both canvas rows of a pixel, a store of 16
// each a cell. With the grid, a cell's vertical line goes into its store.
// A cell is put together in registers, in halves that every processor has
// registers for: put together in memory, the line and the row under it would
// have to be written out before being read back.
WIDEST_STORES void PutCellRows(Pixel* first, Pixel* second, const GlyphRows& rows, bool fontOk,
                               int r, int y, bool grid) {
  typedef uint32_t Half __attribute__((vector_size(sizeof(Pixel) * kCell / 2)));
  const Half firstPixel = {~0u}, line = Half{} + kGridGrey, black = Half{} + kBlack;
  for (int c = 0; c < kMapColumns; ++c) {
    const int code = ViewMap[c][r];
    Half left = black, right = black;
    if (fontOk && IsCharCode(code)) {
      std::memcpy(&left, rows.px[code][y], sizeof left);
      std::memcpy(&right, rows.px[code][y] + kCell / 2, sizeof right);
    }
    const Half lined = grid && c > 0 ? firstPixel : Half{};
    left = (left & ~lined) | (line & lined);
    for (Pixel* out : {first + kCell * c, second + kCell * c}) {
      std::memcpy(out, &left, sizeof left);
      std::memcpy(out + kCell / 2, &right, sizeof right);
    }
  }
}

void PaintMap(PixelBuffer& buf, const GlyphRows& rows, bool fontOk, const Overlay& o) {
  for (int r = 0; r < kMapRows; ++r)
    for (int y = 0; y < 8; ++y) {
      const int top = kCell * r + 2 * y;
      PutCellRows(buf.Row(top), buf.Row(top + 1), rows, fontOk, r, y, o.grid);
      FinishRow(buf, top, rows, o);
      FinishRow(buf, top + 1, rows, o);
    }
}

}  // namespace

void DrawViewMap(int previewX, int previewY) {
  static GlyphRows rows;
  PixelBuffer& buf = CanvasBuffer(Canvas::ViewMap);
  if (buf.Width() != kViewMapWidth || buf.Height() != kViewMapHeight)
    buf.Resize(kViewMapWidth, kViewMapHeight);
  const bool fontOk = CurrentFont >= 1 && CurrentFont <= kFontCount;
  const bool gfx = GfxMode == 1;
  if (fontOk) BuildGlyphRows(rows, CurrentFont);
  // The preview is drawn in GFX mode only.
  const bool preview = gfx && fontOk && previewX != -1 && CurrentSet >= 1 && CurrentSet <= kSetCount;
  const Overlay overlay{preview ? previewX : -1, previewY, ViewGrid == 1};
  PaintMap(buf, rows, fontOk, overlay);
  TheUi().CanvasPainted(Canvas::ViewMap);
}
