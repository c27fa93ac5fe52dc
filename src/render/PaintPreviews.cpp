#include "app/State.h"
#include "app/Ui.h"
#include "render/Canvases.h"
#include "render/GlyphRows.h"

namespace {

constexpr int kThumbCell = 16;
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kEmptyCell = MakePixel(64, 64, 64);
constexpr Pixel kThumbLine = MakePixel(80, 80, 80);

int ThumbCode(int n) {
  if (CurrentSet < 1 || CurrentSet > kSetCount) return -1;
  const int code = SetTable[CurrentSet][n];
  return code >= 0 && code < kCharCount ? code : -1;
}

}  // namespace

void PaintSetThumb() {
  PixelBuffer& buf = CanvasBuffer(Canvas::SetThumb);
  const GlyphColors colors = CurrentGlyphColors();
  for (int n = 0; n < kSetCells; ++n) {
    const int left = kThumbCell * (n % 5), top = kThumbCell * (n / 5);
    if (ThumbCode(n) < 0 || !GlyphExists(CurrentFont, ThumbCode(n)))
      buf.Fill(left, top, kThumbCell, kThumbCell, kEmptyCell);
    else
      PaintGlyph(buf, CurrentFont, ThumbCode(n), left, top, 2, colors);
  }
  for (int k = 1; k < 5; ++k) buf.HLine(0, kThumbCell * k, kThumbSize, kThumbLine);
  for (int k = 1; k < 5; ++k) buf.VLine(kThumbCell * k, 0, kThumbSize, kThumbLine);
  TheUi().CanvasPainted(Canvas::SetThumb);
}

void PaintCharPreview() {
  PixelBuffer& buf = CanvasBuffer(Canvas::CharPreview);
  if (GlyphExists(CurrentFont, PickedChar))
    PaintGlyph(buf, CurrentFont, PickedChar, 0, 0, 8, CurrentGlyphColors());
  else
    buf.Fill(0, 0, kPreviewSize, kPreviewSize, kBlack);
  TheUi().CanvasPainted(Canvas::CharPreview);
}
