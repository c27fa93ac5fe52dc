#include <algorithm>
#include <cstring>

#include "app/State.h"
#include "app/Ui.h"
#include "color/Colors.h"
#include "render/Canvases.h"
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
  Pixel px[kCharCount][8][kCell];
};

void BuildGlyphRows(GlyphRows& rows, int font, bool gfx) {
  const Pixel lum = DisplayPixel(kLum), bak = DisplayPixel(kBak);
  const Pixel pairs[4] = {bak, DisplayPixel(kPf0), DisplayPixel(kPf1), DisplayPixel(kPf2)};
  for (int code = 0; code < kCharCount; ++code) {
    const auto& glyph = FontBank[font][code];
    for (int y = 0; y < 8; ++y) {
      Pixel* out = rows.px[code][y];
      if (gfx) {
        for (int x = 0; x < 8; x += 2) {
          const Pixel p = pairs[2 * (glyph[x][y] == 1) + (glyph[x + 1][y] == 1)];
          std::fill(out + 2 * x, out + 2 * x + 4, p);
        }
      } else {
        for (int x = 0; x < 8; ++x) out[2 * x] = out[2 * x + 1] = glyph[x][y] == 1 ? lum : bak;
      }
    }
  }
}

// Builds each canvas row once from the glyph rows and doubles it, since a
// character pixel is two canvas rows high.
void PaintCells(PixelBuffer& buf, const GlyphRows& rows, bool fontOk) {
  for (int r = 0; r < kMapRows; ++r)
    for (int y = 0; y < 8; ++y) {
      Pixel* line = buf.Row(kCell * r + 2 * y);
      for (int c = 0; c < kMapColumns; ++c) {
        const int code = ViewMap[c][r];
        Pixel* dst = line + kCell * c;
        if (fontOk && IsCharCode(code))
          std::memcpy(dst, rows.px[code][y], sizeof rows.px[code][y]);
        else
          std::fill(dst, dst + kCell, kBlack);
      }
      std::memcpy(buf.Row(kCell * r + 2 * y + 1), line, sizeof(Pixel) * kViewMapWidth);
    }
}

// One character at (left, top), cut by the buffer.
void PaintClippedGlyph(PixelBuffer& buf, const GlyphRows& rows, int code, int left, int top) {
  const int x0 = std::max(left, 0), x1 = std::min(left + kCell, buf.Width());
  const int y0 = std::max(top, 0), y1 = std::min(top + kCell, buf.Height());
  if (x0 >= x1) return;
  for (int ty = y0; ty < y1; ++ty)
    std::memcpy(buf.Row(ty) + x0, rows.px[code][(ty - top) / 2] + (x0 - left),
                sizeof(Pixel) * std::size_t(x1 - x0));
}

void PaintSetPreview(PixelBuffer& buf, const GlyphRows& rows, int left, int top) {
  if (CurrentSet < 1 || CurrentSet > kSetCount) return;
  for (int n = 0; n < kSetCells; ++n) {
    const int code = SetTable[CurrentSet][n];
    if (IsCharCode(code)) PaintClippedGlyph(buf, rows, code, left + kCell * (n % 5), top + kCell * (n / 5));
  }
}

void PaintGrid(PixelBuffer& buf) {
  for (int i = 1; i < kMapRows; ++i) std::fill_n(buf.Row(kCell * i), kViewMapWidth, kGridGrey);
  for (int y = 0; y < kViewMapHeight; ++y) {
    Pixel* line = buf.Row(y);
    for (int x = kCell; x < kViewMapWidth; x += kCell) line[x] = kGridGrey;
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
  if (fontOk) BuildGlyphRows(rows, CurrentFont, gfx);
  PaintCells(buf, rows, fontOk);
  if (gfx && fontOk && previewX != -1) PaintSetPreview(buf, rows, previewX, previewY);
  if (ViewGrid == 1) PaintGrid(buf);
  TheUi().CanvasPainted(Canvas::ViewMap);
}
