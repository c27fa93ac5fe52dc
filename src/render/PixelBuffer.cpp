/*
 * Storage and drawing for a picture kept as one block of pixels, row after row. Rectangles are
 * clipped once and then written by spans, while lines test each pixel through SetPixel.
 */
#include "render/PixelBuffer.h"

#include <algorithm>
#include <cstdlib>

PixelBuffer::PixelBuffer(int width, int height, Pixel fill) { Resize(width, height, fill); }

void PixelBuffer::Resize(int width, int height, Pixel fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Every pixel is replaced, so the old picture is lost, and pointers from Row or Data may no
  // longer be valid.
  pixels_.assign(std::size_t(width_) * std::size_t(height_), fill);
}

void PixelBuffer::Fill(int x, int y, int w, int h, Pixel color) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  // Without this test a rectangle wholly to the left or right would give std::fill a reversed
  // range.
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0; row < y1; ++row) std::fill(Row(row) + x0, Row(row) + x1, color);
}

void PixelBuffer::SetPixel(int x, int y, Pixel color) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) Row(y)[x] = color;
}

void PixelBuffer::Line(int x0, int y0, int x1, int y1, Pixel color) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    SetPixel(x0, y0, color);
    if (x0 == x1 && y0 == y1) break;
    // Both tests use the error from before the step, so one pass can move in x and y together: (0,
    // 0) to (2, 1) visits (0, 0), (1, 1), (2, 1).
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

namespace {

int BlendChannel(int under, int over, int alpha) {
  // Adding 127 rounds to the nearest value: over 1, under 0 at alpha 128 gives 255 / 255 = 1, not
  // 0.
  return (over * alpha + under * (255 - alpha) + 127) / 255;
}

}  // namespace

void PixelBuffer::BlendFill(int x, int y, int w, int h, Pixel color, int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  if (alpha == 255) return Fill(x, y, w, h, color);
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  const int r = PixelRed(color), g = PixelGreen(color), b = PixelBlue(color);
  for (int row = y0; row < y1; ++row) {
    Pixel* p = Row(row);
    for (int col = x0; col < x1; ++col) {
      const Pixel u = p[col];
      p[col] = MakePixel(BlendChannel(PixelRed(u), r, alpha), BlendChannel(PixelGreen(u), g, alpha),
                         BlendChannel(PixelBlue(u), b, alpha));
    }
  }
}

Pixel PixelBuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return MakePixel(0, 0, 0);
  return Row(y)[x];
}
