#include <algorithm>
#include <bitset>

#include "render/Canvases.h"
#include "render/GlyphRows.h"

namespace {

constexpr CanvasGeometry kStrip = kFontStripGeometry;
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kGridLine = MakePixel(48, 48, 48);
// Unused characters, when shaded, show through a dark veil.
constexpr Pixel kShade = MakePixel(40, 40, 64);
constexpr int kShadeAlpha = 176;

// Row y of the 32 characters of strip row r, 16 pixels each: the vertical
// grid lines cover the first pixel of characters 1..31, the gaps after them
// stay black.
void BuildCharacterRow(Pixel* row, const Font& font, int r, int y, const DoubleWidthRows& rows) {
  for (int c = 0; c < kStrip.columns; ++c) {
    Pixel* const cell = row + kStrip.CellLeft(c);
    rows.Put(font[kStrip.columns * (r % 4) + c].rows[y], cell);
    if (c > 0) cell[0] = kGridLine;
  }
}

// Dims the cells of row whose characters are shaded, all but the grid line.
void ShadeCells(Pixel* row, int r, const std::bitset<kCharCount>& shaded) {
  for (int c = 0; c < kStrip.columns; ++c) {
    if (!shaded[std::size_t(kStrip.columns * (r % 4) + c)]) continue;
    Pixel* const cell = row + kStrip.CellLeft(c);
    for (int x = c > 0 ? 1 : 0; x < kStrip.CellSize(); ++x) cell[x] = BlendPixel(cell[x], kShade, kShadeAlpha);
  }
}

// The strip rows of code's two cells, normal and inverse.
int NormalRow(int code) { return code / kStrip.columns; }
int InverseRow(int code) { return code / kStrip.columns + 4; }

void PaintFrame(PixelBuffer& buf, int code, int r) {
  const int left = kStrip.CellLeft(code % kStrip.columns), top = kStrip.CellTop(r);
  const int size = kStrip.CellSize();
  buf.HLine(left, top, size, kCurrentFrame);
  buf.HLine(left, top + size - 1, size, kCurrentFrame);
  buf.VLine(left, top, size, kCurrentFrame);
  buf.VLine(left + size - 1, top, size, kCurrentFrame);
}

}  // namespace

// Each character row goes into both screen rows of a pixel; the horizontal
// grid line covers the first screen row of strip rows 1..7, the gap row below
// a strip row is black but for the vertical lines.
void PaintFontStripRows(const Document& doc, const Session& session, PixelBuffer& buf,
                        const StripRowMask& rows) {
  const bool fontOk = GlyphExists(session.CurrentFont, 0);
  // The frame lies inside its cells: painted again over any of their rows.
  const int framed = session.CurrentChar;
  const bool frame = fontOk && IsCharCode(framed);
  const DoubleWidthRows normal(CurrentGlyphColors(doc.colors, session.GfxMode, false));
  const DoubleWidthRows inverse(CurrentGlyphColors(doc.colors, session.GfxMode, true));
  Pixel gridRow[kStripWidth], gapRow[kStripWidth];
  FillPixels(gridRow, kStripWidth, kGridLine);
  FillPixels(gapRow, kStripWidth, kBlack);
  for (int c = 1; c < kStrip.columns; ++c) gapRow[kStrip.CellLeft(c)] = kGridLine;
  alignas(64) Pixel row[kStripWidth + kRowSlack];
  std::fill_n(row, kStripWidth, kBlack);
  for (int r = 0; r < kStrip.rows; ++r) {
    if (rows[r] == 0) continue;
    const int top = kStrip.CellTop(r);
    if (!fontOk) {
      buf.Fill(0, top, kStripWidth, kStrip.pitch, kBlack);
      continue;
    }
    for (int y = 0; y < 8; ++y) {
      if ((rows[r] >> y & 1) == 0) continue;
      BuildCharacterRow(row, doc.FontBank[session.CurrentFont], r, y, r < 4 ? normal : inverse);
      if (session.StripShaded.any()) ShadeCells(row, r, session.StripShaded);
      PutPixelRows(buf, top + kStrip.scale * y, row, r > 0 && y == 0 ? gridRow : nullptr);
    }
    if (rows[r] == 0xFF) PutRows(buf, top + kStrip.CellSize(), 1, gapRow);
    if (frame && (r == NormalRow(framed) || r == InverseRow(framed))) PaintFrame(buf, framed, r);
  }
}

void PaintFontStrip(const Document& doc, const Session& session, PixelBuffer& buf) {
  StripRowMask all;
  all.fill(0xFF);
  PaintFontStripRows(doc, session, buf, all);
}
