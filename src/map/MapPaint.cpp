/*
 * Paints the part of a map that a buffer shows, then the cursor, frame and outlines over it.
 * PaintAtariMapCells works out which cells are visible and calls the PaintRow made for the zoom
 * once per map row; that builds each glyph line from colour tables prepared for the row and copies
 * it down for the zoom. All drawing is clipped to the requested cells, so a part can be repainted
 * without disturbing the rest. ScrollAtariMapPicture uses this by shifting the old picture and
 * painting only the uncovered strips.
 */
#include "map/MapPaint.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "color/AtariPalette.h"
#include "map/MapRegisters.h"

namespace {

// The number of values four bits can take.
constexpr int kHalves = 16;

// A rectangle of screen pixels.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 excluded
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// Rectangles that do not meet give x0 >= x1 or y0 >= y1, which Empty reports, so the result must
// be tested before its sides are used as sizes.
PixelRect Clip(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

void FillIn(PixelBuffer& buf, const PixelRect& clip, const PixelRect& r, Pixel color) {
  const PixelRect p = Clip(clip, r);
  if (!p.Empty()) buf.Fill(p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0, color);
}

// The one-pixel outline just inside the pixels of cells.
void OutlineIn(PixelBuffer& buf, const PixelRect& clip, const CellRect& cells,
               const MapPaintOptions& o, Pixel color) {
  // Takes o.zoom as it is, so it must be clamped already. Each side is clipped by itself, so an
  // outline reaching past the clip shows only the sides that lie in it.
  if (cells.Empty()) return;
  const int size = 8 * o.zoom;
  const int x0 = (cells.column - o.firstColumn) * size, y0 = (cells.row - o.firstRow) * size;
  const int x1 = x0 + cells.columns * size, y1 = y0 + cells.rows * size;
  FillIn(buf, clip, {x0, y0, x1, y0 + 1}, color);
  FillIn(buf, clip, {x0, y1 - 1, x1, y1}, color);
  FillIn(buf, clip, {x0, y0, x0 + 1, y1}, color);
  FillIn(buf, clip, {x1 - 1, y0, x1, y1}, color);
}

// The screen pixels of every four-bit half of a glyph row, in one row's mode
// and colours: [0] plain cells, [1] cells with bit 7, [2] cells off the map.
template <int Zoom>
struct RowHalves {
  static constexpr int kWidth = 4 * Zoom;
  Pixel half[3][kHalves][kWidth];

  RowHalves(const MapRow& row, const RowRegisters& regs, const Palette& palette) {
    const Pixel bk = palette.Of(regs[kColbk]), pf0 = palette.Of(regs[kColpf0]), pf1 = palette.Of(regs[kColpf1]),
                pf2 = palette.Of(regs[kColpf2]), pf3 = palette.Of(regs[kColpf3]);
    // A set hi-res pixel takes a colour number made from both COLPF1 and COLPF2, and an inverse
    // cell swaps it with the ground.
    const Pixel set = palette.Of(HiResSetColorNumber(regs[kColpf1], regs[kColpf2]));
    const Pixel hires[2][2] = {{pf2, set}, {set, pf2}};
    // In multicolour, bit 7 changes only the pair 11, from COLPF2 to COLPF3.
    const Pixel multi[2][4] = {{bk, pf0, pf1, pf2}, {bk, pf0, pf1, pf3}};
    for (int n = 0; n < kHalves; ++n)
      for (int x = 0; x < kWidth; ++x) {
        const int pixel = x / Zoom;  // of the four hi-res pixels
        // The highest bit is leftmost. For n = 0110, hi-res gives the pixels 0, 1, 1, 0;
        // multicolour drops the low bit of pixel and reads the pairs 01 and 10, each two pixels
        // wide, which are COLPF0 and COLPF1.
        for (int inverse = 0; inverse < 2; ++inverse)
          half[inverse][n][x] = row.mode == RowMode::HiRes ? hires[inverse][(n >> (3 - pixel)) & 1]
                                                            : multi[inverse][(n >> (2 - (pixel & 2))) & 3];
        half[2][n][x] = kMapOutside;
      }
  }
};

// What the painter needs of one cell of a map row.
struct CellSource {
  const uint8_t* rows;  // the glyph's eight row bytes
  int kind;             // index into RowHalves::half
};

// Gives cells off the map a valid glyph pointer; its bits do not matter, since every half of kind
// 2 is the outside colour.
const Glyph kBlankGlyph{};

const Font* FontOf(const Document& doc, const MapRow& row) {
  // A font number beyond the last font falls back to entry 0 of the bank, which keeps the index in
  // range.
  return &doc.FontBank[row.font <= kFontCount ? row.font : 0];
}

// The code a cell shows: the floating block's where it lies over the map.
uint8_t ShownCode(const AtariMap& map, const MapPaintOptions& o, int c, int r) {
  // The block is opaque: its cells with code 0 hide the map too. Elsewhere the map is read
  // directly, so (c, r) must lie on it.
  if (const MapBlock* b = o.floating) {
    const int bc = c - o.floatingColumn, br = r - o.floatingRow;
    if (bc >= 0 && bc < b->width && br >= 0 && br < b->height) return b->At(bc, br);
  }
  return map.At(c, r);
}

// Cells c0..c1 - 1 of row r (r on the map or not) into the screen rows of clip.
template <int Zoom>
void PaintRow(const AtariMap& map, const Document& doc, const MapPaintOptions& o, int r, int c0,
              int c1, const PixelRect& clip, PixelBuffer& buf, std::vector<Pixel>& scratch,
              std::vector<CellSource>& sources) {
  constexpr int kCell = 8 * Zoom, kHalf = 4 * Zoom;
  const bool onMap = r >= 0 && r < map.height;
  // A row off the map borrows row 0's settings only so that the tables can be built; its cells are
  // all of kind 2. The map must have at least one row.
  const MapRow& row = onMap ? map.rows[r] : map.rows[0];
  const RowHalves<Zoom> halves(row, EffectiveRegisters(row, doc.colors), *o.palette);
  const Font& font = *FontOf(doc, row);
  sources.resize(std::size_t(c1 - c0));
  for (int c = c0; c < c1; ++c) {
    CellSource& s = sources[std::size_t(c - c0)];
    if (onMap && c >= 0 && c < map.width) {
      const uint8_t code = ShownCode(map, o, c, r);
      // The low seven bits choose the glyph and bit 7 the kind: 0xC1 is glyph 0x41, kind 1. The
      // pointer leads into the document's font, which must stay unchanged while the row is
      // painted.
      s = {font[code & 0x7F].rows.data(), code >> 7};
    } else {
      s = {kBlankGlyph.rows.data(), 2};
    }
  }
  const std::size_t width = std::size_t(c1 - c0) * kCell;
  // Two rows: the one being built, and the grid's line along the cells' tops.
  scratch.resize(2 * width);
  Pixel* const line = scratch.data() + width;
  const bool grid = o.grid && onMap;
  // Cells beside the map keep the outside colour in the line, so the grid ends at the map's edge.
  if (grid)
    for (std::size_t i = 0; i < sources.size(); ++i)
      std::fill_n(line + i * kCell, kCell, sources[i].kind == 2 ? kMapOutside : kMapGridColor);
  const int left = (c0 - o.firstColumn) * kCell, top = (r - o.firstRow) * kCell;
  // The built line covers whole cells, and these two pick the part the clip lets through. A buffer
  // 100 wide at zoom 2 shows 7 cells, which is 112 pixels, of which 100 are copied.
  const int from = clip.x0 - left, count = clip.x1 - clip.x0;
  for (int gy = 0; gy < 8; ++gy) {
    // Each glyph line covers Zoom screen rows, fewer where the clip cuts through it.
    const int y0 = std::max(top + gy * Zoom, clip.y0), y1 = std::min(top + (gy + 1) * Zoom, clip.y1);
    if (y0 >= y1) continue;
    // Straight into the buffer where the row is not cut at either side.
    const bool direct = from == 0 && std::size_t(count) == width && !(grid && y0 == top);
    Pixel* const built = direct ? buf.Row(y0) + clip.x0 : scratch.data();
    Pixel* out = built;
    for (const CellSource& s : sources) {
      const uint8_t bits = s.rows[gy];
      std::memcpy(out, halves.half[s.kind][bits >> 4], sizeof(Pixel) * kHalf);
      std::memcpy(out + kHalf, halves.half[s.kind][bits & 15], sizeof(Pixel) * kHalf);
      // The grid's line down the cell's left edge.
      if (grid && s.kind != 2) out[0] = kMapGridColor;
      out += kCell;
    }
    // When built directly, row y0 is already done and serves as the source for the rows below it.
    for (int y = direct ? y0 + 1 : y0; y < y1; ++y) {
      const Pixel* row = grid && y == top ? line : built;
      std::memcpy(buf.Row(y) + clip.x0, row + from, sizeof(Pixel) * std::size_t(count));
    }
  }
}

using PaintRowFn = void (*)(const AtariMap&, const Document&, const MapPaintOptions&, int, int, int,
                            const PixelRect&, PixelBuffer&, std::vector<Pixel>&, std::vector<CellSource>&);

// Indexed by zoom - 1. The zoom is a template argument, so the copy sizes are fixed at compile
// time; raising kMapZoomMax without adding an entry here would leave a null pointer in the table.
constexpr PaintRowFn kPaintRow[kMapZoomMax] = {PaintRow<1>, PaintRow<2>, PaintRow<3>, PaintRow<4>,
                                                PaintRow<5>, PaintRow<6>, PaintRow<7>, PaintRow<8>};

}  // namespace

void PaintAtariMapCells(const AtariMap& map, const Document& doc, const MapPaintOptions& options,
                        const CellRect& area, PixelBuffer& buf) {
  MapPaintOptions o = options;
  // An unclamped zoom would index outside kPaintRow, so everything below uses this copy of the
  // options.
  o.zoom = std::clamp(o.zoom, kMapZoomMin, kMapZoomMax);
  const int size = 8 * o.zoom;
  // The cells the buffer shows, the last ones perhaps in part.
  const CellRect shown{o.firstColumn, o.firstRow, (buf.Width() + size - 1) / size,
                       (buf.Height() + size - 1) / size};
  const CellRect cells = Intersect(area, shown);
  if (cells.Empty()) return;
  const int c0 = cells.column, c1 = cells.column + cells.columns;
  const int r0 = cells.row, r1 = cells.row + cells.rows;
  const PixelRect all{(c0 - o.firstColumn) * size, (r0 - o.firstRow) * size,
                      (c1 - o.firstColumn) * size, (r1 - o.firstRow) * size};
  // The marks drawn at the end use this clip too: repainting one cell redraws just the piece of an
  // outline that crosses it.
  const PixelRect clip = Clip(all, {0, 0, buf.Width(), buf.Height()});

  // Shared by all rows of this call, so their memory is not allocated anew for each one.
  std::vector<Pixel> scratch;
  std::vector<CellSource> sources;
  for (int r = r0; r < r1; ++r) {
    const int top = (r - o.firstRow) * size;
    const PixelRect rowClip = Clip(clip, {clip.x0, top, clip.x1, top + size});
    kPaintRow[o.zoom - 1](map, doc, o, r, c0, c1, rowClip, buf, scratch, sources);
  }

  // A bar as high as the zoom along the bottom of the cell; a cursor off the map draws nothing.
  if (map.Holds(o.cursorColumn, o.cursorRow)) {
    const int x0 = (o.cursorColumn - o.firstColumn) * size, y1 = (o.cursorRow - o.firstRow + 1) * size;
    FillIn(buf, clip, {x0, y1 - o.zoom, x0 + size, y1}, kMapCursorColor);
  }
  // The marks follow the cells, which would otherwise cover them, and a later mark lies over an
  // earlier one. The frame may reach beyond the map, while the floating block's outline is cut to
  // it, as its cells are.
  if (o.frame)
    OutlineIn(buf, clip, {o.frameColumn, o.frameRow, kAtariWindowColumns, kAtariWindowRows}, o,
              kMapFrameColor);
  if (o.floating)
    OutlineIn(buf, clip,
              Intersect({o.floatingColumn, o.floatingRow, o.floating->width, o.floating->height},
                        WholeMap(map)),
              o, kMapFloatingColor);
  OutlineIn(buf, clip, o.selection, o, kMapSelectionColor);
}

void PaintAtariMap(const AtariMap& map, const Document& doc, const MapPaintOptions& options,
                   PixelBuffer& buf) {
  // One cell per pixel is far more than can show; PaintAtariMapCells cuts the area down to the
  // visible cells.
  PaintAtariMapCells(map, doc, options,
                     {options.firstColumn, options.firstRow, buf.Width() + 1, buf.Height() + 1}, buf);
}

void ScrollAtariMapPicture(const AtariMap& map, const Document& doc, const MapPaintOptions& before,
                           const MapPaintOptions& after, PixelBuffer& buf) {
  // The buffer must hold the picture painted with before. If anything but the scroll position
  // differs, or the shift is as large as the buffer, no old pixels can be kept and all is painted
  // afresh.
  MapPaintOptions moved = before;
  moved.firstColumn = after.firstColumn;
  moved.firstRow = after.firstRow;
  const int size = 8 * std::clamp(after.zoom, kMapZoomMin, kMapZoomMax);
  // Positive when the picture moves right: going from first column 10 to 8 at zoom 2 gives 32
  // pixels.
  const long long dx = (0LL + before.firstColumn - after.firstColumn) * size;
  const long long dy = (0LL + before.firstRow - after.firstRow) * size;
  const int w = buf.Width(), h = buf.Height();
  if (!(moved == after) || std::llabs(dx) >= w || std::llabs(dy) >= h) {
    PaintAtariMap(map, doc, after, buf);
    return;
  }
  if (dx == 0 && dy == 0) return;
  // Rows in the order that reads each before it is overwritten.
  const int sx = int(dx), sy = int(dy);
  const std::size_t kept = sizeof(Pixel) * std::size_t(w - std::abs(sx));
  for (int i = 0; i < h - std::abs(sy); ++i) {
    // Moving down, the bottom row goes first, or rows would be overwritten before they are read.
    // In a purely sideways move source and target share a row, which is why memmove is needed.
    const int y = sy > 0 ? h - 1 - i : i;
    std::memmove(buf.Row(y) + std::max(sx, 0), buf.Row(y - sy) + std::max(-sx, 0), kept);
  }
  constexpr int kAll = kAtariMapMaxSide * 4;
  const int columns = sx / size, rows = sy / size;
  // A picture moved right uncovers whole cells at the left, so exactly that many columns are
  // painted.
  if (columns > 0) PaintAtariMapCells(map, doc, after, {after.firstColumn, after.firstRow, columns, kAll}, buf);
  // Rounding down includes the column that the old right edge had cut. With w = 100, cells of 16
  // and sx = -32, 68 pixels are kept and painting starts at the fifth column shown, pixel 64.
  if (columns < 0)
    PaintAtariMapCells(map, doc, after, {after.firstColumn + (w + sx) / size, after.firstRow, kAll, kAll}, buf);
  // The same for rows: a strip at the top when the picture moved down, and below from the first
  // row that may be incomplete when it moved up.
  if (rows > 0) PaintAtariMapCells(map, doc, after, {after.firstColumn, after.firstRow, kAll, rows}, buf);
  if (rows < 0)
    PaintAtariMapCells(map, doc, after, {after.firstColumn, after.firstRow + (h + sy) / size, kAll, kAll}, buf);
}
