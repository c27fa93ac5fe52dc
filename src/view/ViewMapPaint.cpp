#include "view/ViewMapPaint.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "render/GlyphRows.h"

namespace {

constexpr int kCell = 16;              // canvas pixels per map cell
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kGridGrey = MakePixel(48, 48, 48);

// The rows of the current font's glyphs and the canvas pixels of each half
// row. Made on each paint: fonts, colours and mode may have changed since the
// last one.
struct MapGlyphs {
  MapGlyphs(const Font& font, const GlyphColors& colors) : doubled(colors), font(font) {}
  uint8_t Row(int code, int y) const { return font[code].rows[y]; }
  DoubleWidthRows doubled;
  const Font& font;
};


// What is drawn over the cells: the set preview (left -1: none) and the grid.
struct Overlay {
  int left, top;
  bool grid;
  const SetCells* set;  // the set of the preview, while there is one
};

// One canvas row of the set preview, cut by the buffer.
void PaintPreviewRow(Pixel* line, int y, const MapGlyphs& glyphs, const Overlay& o) {
  const int setRow = (y - o.top) / kCell, glyphRow = (y - o.top) % kCell / 2;
  for (int k = 0; k < 5; ++k) {
    const int code = (*o.set)[5 * setRow + k];
    if (!IsCharCode(code)) continue;
    const int left = o.left + kCell * k;
    const int x0 = std::max(left, 0), x1 = std::min(left + kCell, kViewMapWidth);
    Pixel cell[kCell];
    glyphs.doubled.Put(glyphs.Row(code, glyphRow), cell);
    if (x0 < x1) std::memcpy(line + x0, cell + (x0 - left), sizeof(Pixel) * std::size_t(x1 - x0));
  }
}

// The grid over a row the cells have been put into (their lines are in
// them) and the set preview drawn over: whole when it runs along the row,
// else on the preview's part of it.
void PaintGridRow(Pixel* line, int y, const Overlay& o, bool preview) {
  if (y % kCell == 0 && y > 0) {
    FillPixels(line, kViewMapWidth, kGridGrey);
    return;
  }
  if (!preview) return;
  const int x0 = std::max(o.left, 1), x1 = std::min(o.left + 5 * kCell, kViewMapWidth);
  for (int x = (x0 + kCell - 1) / kCell * kCell; x < x1; x += kCell) line[x] = kGridGrey;
}

// Draws the overlays on a row while it is still in the cache. There is a
// preview only with glyphs to show.
void FinishRow(PixelBuffer& buf, int y, const MapGlyphs* glyphs, const Overlay& o) {
  Pixel* line = buf.Row(y);
  const bool preview = glyphs != nullptr && o.left != -1 && y >= o.top && y < o.top + 5 * kCell;
  if (preview) PaintPreviewRow(line, y, *glyphs, o);
  if (o.grid) PaintGridRow(line, y, o, preview);
}

// Glyph row y of map row r into both canvas rows of a pixel, a cell at a
// time from the canvas pixels of its half rows.
void PutCellRows(const Kernels& kernels, Pixel* first, Pixel* second, const MapCells& map,
                 const MapGlyphs* glyphs, int r, int y, bool grid) {
  int16_t rows[kMapColumns];
  for (int c = 0; c < kMapColumns; ++c) {
    const int code = map[c][r];
    rows[c] = glyphs != nullptr && IsCharCode(code) ? glyphs->Row(code, y) : -1;
  }
  const Pixel line = kGridGrey;
  const Pixel(*halves)[8] = glyphs != nullptr ? glyphs->doubled.Halves() : nullptr;
  kernels.mapRow(first, second, MapRow{rows, kMapColumns, halves, kBlack, grid ? &line : nullptr});
}

// glyphs: null when there is no font to show.
void PaintMap(PixelBuffer& buf, const MapCells& map, const MapGlyphs* glyphs, const Overlay& o) {
  const Kernels& kernels = ActiveKernels();
  for (int r = 0; r < kMapRows; ++r)
    for (int y = 0; y < 8; ++y) {
      const int top = kCell * r + 2 * y;
      PutCellRows(kernels, buf.Row(top), buf.Row(top + 1), map, glyphs, r, y, o.grid);
      FinishRow(buf, top, glyphs, o);
      FinishRow(buf, top + 1, glyphs, o);
    }
}

}  // namespace

void PaintViewMap(const Document& doc, const Session& session, PixelBuffer& buf, int previewX,
                  int previewY) {
  if (buf.Width() != kViewMapWidth || buf.Height() != kViewMapHeight)
    buf.Resize(kViewMapWidth, kViewMapHeight);
  const bool fontOk = IsFontNumber(session.CurrentFont);
  std::optional<MapGlyphs> glyphs;
  if (fontOk)
    glyphs.emplace(doc.FontBank[session.CurrentFont],
                   CurrentGlyphColors(doc.colors, session.GfxMode));
  // The preview is drawn in GFX mode only.
  const bool preview =
      session.GfxMode && fontOk && previewX != -1 && IsSetNumber(session.CurrentSet);
  const Overlay overlay{preview ? previewX : -1, previewY, session.ViewGrid,
                        preview ? &doc.SetTable[session.CurrentSet] : nullptr};
  PaintMap(buf, doc.ViewMap, glyphs ? &*glyphs : nullptr, overlay);
}
