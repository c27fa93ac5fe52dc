#include "view/ViewMapPaint.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "render/GlyphRows.h"

namespace {

constexpr int kCell = kViewMapGeometry.pitch;  // canvas pixels per map cell
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kGridGrey = MakePixel(48, 48, 48);

// The rows of the current font's glyphs and the canvas pixels of each half
// row. Made on each paint: fonts, colours and mode may have changed since the
// last one.
struct MapGlyphs {
  MapGlyphs(const Font& font, const GlyphColors& colors, int blank)
      : doubled(colors), font(font), blank(blank) {}
  uint8_t Row(int code, int y) const { return font[code].rows[y]; }
  // The code a cell shows: its own, or for an empty cell the blank code
  // (-1: none, the cell stays black).
  int Shown(int code) const { return IsCharCode(code) ? code : blank; }
  DoubleWidthRows doubled;
  const Font& font;
  int blank;
};


// What is drawn over the cells: the set preview (left -1: none) and the grid.
struct Overlay {
  int left, top;
  bool grid;
  const SetCells* set;  // the set of the preview, while there is one
};

// The part of a canvas row from x0 to x1 (not included).
struct Span {
  int x0, x1;
};
constexpr Span kWholeRow{0, kViewMapWidth};

// One canvas row of the set preview, cut to the span.
void PaintPreviewRow(Pixel* line, int y, const MapGlyphs& glyphs, const Overlay& o, Span span) {
  const int setRow = (y - o.top) / kCell, glyphRow = (y - o.top) % kCell / 2;
  for (int k = 0; k < 5; ++k) {
    const int code = (*o.set)[5 * setRow + k];
    if (!IsCharCode(code)) continue;
    const int left = o.left + kCell * k;
    const int x0 = std::max(left, span.x0), x1 = std::min(left + kCell, span.x1);
    Pixel cell[kCell];
    glyphs.doubled.Put(glyphs.Row(code, glyphRow), cell);
    if (x0 < x1) std::memcpy(line + x0, cell + (x0 - left), sizeof(Pixel) * std::size_t(x1 - x0));
  }
}

// The grid over a row the cells have been put into (their lines are in
// them) and the set preview drawn over: whole when it runs along the row,
// else on the preview's part of it.
void PaintGridRow(Pixel* line, int y, const Overlay& o, bool preview, Span span) {
  if (y % kCell == 0 && y > 0) {
    FillPixels(line + span.x0, std::size_t(span.x1 - span.x0), kGridGrey);
    return;
  }
  if (!preview) return;
  const int x0 = std::max({o.left, 1, span.x0}), x1 = std::min(o.left + 5 * kCell, span.x1);
  for (int x = (x0 + kCell - 1) / kCell * kCell; x < x1; x += kCell) line[x] = kGridGrey;
}

// Draws the overlays on the span of a row while it is still in the cache.
// There is a preview only with glyphs to show.
void FinishRow(PixelBuffer& buf, int y, const MapGlyphs* glyphs, const Overlay& o,
               Span span = kWholeRow) {
  Pixel* line = buf.Row(y);
  const bool preview = glyphs != nullptr && o.left != -1 && y >= o.top && y < o.top + 5 * kCell;
  if (preview) PaintPreviewRow(line, y, *glyphs, o, span);
  if (o.grid) PaintGridRow(line, y, o, preview, span);
}

// One cell as PaintMap paints it, for a repaint of a few cells: its glyph
// (black without one), the line on its left edge, then the overlays.
void PaintMapCell(PixelBuffer& buf, const MapCells& map, const MapGlyphs* glyphs,
                  const Overlay& o, int c, int r) {
  const int code = glyphs != nullptr ? glyphs->Shown(map[c][r]) : -1;
  const Span span{kViewMapGeometry.CellLeft(c), kViewMapGeometry.CellLeft(c) + kCell};
  for (int y = 0; y < kCell; ++y) {
    const int row = kViewMapGeometry.CellTop(r) + y;
    Pixel* const line = buf.Row(row) + span.x0;
    if (glyphs != nullptr && IsCharCode(code))
      glyphs->doubled.Put(glyphs->Row(code, y / 2), line);
    else
      FillPixels(line, kCell, kBlack);
    if (o.grid && c > 0) line[0] = kGridGrey;
    FinishRow(buf, row, glyphs, o, span);
  }
}

// Glyph row y of map row r into both canvas rows of a pixel, a cell at a
// time from the canvas pixels of its half rows.
void PutCellRows(const Kernels& kernels, Pixel* first, Pixel* second, const MapCells& map,
                 const MapGlyphs* glyphs, int r, int y, bool grid) {
  int16_t rows[kMapColumns];
  for (int c = 0; c < kMapColumns; ++c) {
    const int code = glyphs != nullptr ? glyphs->Shown(map[c][r]) : -1;
    rows[c] = IsCharCode(code) ? glyphs->Row(code, y) : -1;
  }
  const Pixel line = kGridGrey;
  const Pixel(*halves)[8] = glyphs != nullptr ? glyphs->doubled.Halves() : nullptr;
  kernels.mapRow(first, second, MapCellRow{rows, kMapColumns, halves, kBlack, grid ? &line : nullptr});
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

namespace {

// What both kinds of repaint paint with: the glyphs (none without a font to
// show) and the overlays.
struct MapPainting {
  MapPainting(const Document& doc, const Session& session, int previewX, int previewY,
              const Palette& palette) {
    const bool fontOk = IsFontNumber(session.CurrentFont);
    if (fontOk) {
      const Font& font = doc.FontBank[session.CurrentFont];
      if (session.ViewAtariColors)
        glyphs.emplace(font, AtariGlyphColors(doc.colors, session.GfxMode, palette),
                       DefaultBlankCode(font).code);
      else
        glyphs.emplace(font, CurrentGlyphColors(doc.colors, session.GfxMode), -1);
    }
    // The preview is drawn in GFX mode only.
    const bool preview =
        session.GfxMode && fontOk && previewX != -1 && IsSetNumber(session.CurrentSet);
    overlay = {preview ? previewX : -1, previewY, session.ViewGrid,
               preview ? &doc.SetTable[session.CurrentSet] : nullptr};
  }
  const MapGlyphs* Glyphs() const { return glyphs ? &*glyphs : nullptr; }
  std::optional<MapGlyphs> glyphs;
  Overlay overlay;
};

void FitBuffer(PixelBuffer& buf) {
  if (buf.Width() != kViewMapWidth || buf.Height() != kViewMapHeight)
    buf.Resize(kViewMapWidth, kViewMapHeight);
}

}  // namespace

void PaintViewMap(const Document& doc, const Session& session, PixelBuffer& buf, int previewX,
                  int previewY, const Palette& palette) {
  FitBuffer(buf);
  const MapPainting painting(doc, session, previewX, previewY, palette);
  PaintMap(buf, doc.ViewMap, painting.Glyphs(), painting.overlay);
}

void PaintViewMapCells(const Document& doc, const Session& session, PixelBuffer& buf,
                       int previewX, int previewY, const MapCellSet& cells, const Palette& palette) {
  FitBuffer(buf);
  const MapPainting painting(doc, session, previewX, previewY, palette);
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapColumns; ++c)
      if (cells[MapCellIndex(c, r)])
        PaintMapCell(buf, doc.ViewMap, painting.Glyphs(), painting.overlay, c, r);
}

void OutlineViewMapCell(PixelBuffer& buf, int column, int row) {
  constexpr Pixel kMark = MakePixel(255, 200, 0);
  const int left = kViewMapGeometry.CellLeft(column), top = kViewMapGeometry.CellTop(row);
  const int size = kViewMapGeometry.CellSize();
  for (int inset = 0; inset < 2; ++inset) {
    buf.HLine(left + inset, top + inset, size - 2 * inset, kMark);
    buf.HLine(left + inset, top + size - 1 - inset, size - 2 * inset, kMark);
    buf.VLine(left + inset, top + inset, size - 2 * inset, kMark);
    buf.VLine(left + size - 1 - inset, top + inset, size - 2 * inset, kMark);
  }
}
