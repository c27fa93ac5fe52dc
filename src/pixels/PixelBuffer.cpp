/*
 * Keeps a picture as one run of pixels, row after row, and paints into it. Fill and BlendFill clip
 * their rectangle once and then write the rows unchecked, while Line tests each point through
 * SetPixel. Resize replaces the whole content with the fill colour.
 */
#include "pixels/PixelBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// In 16-pixel blocks, all but the first and last aligned.
void FillPixels(Pixel* p, std::size_t n, Pixel color) {
  Pixel block[16];
  std::fill_n(block, 16, color);
  if (n < 16) {
    std::memcpy(p, block, sizeof(Pixel) * n);
    return;
  }
  std::memcpy(p, block, sizeof block);
  // The distance to the next 16-pixel boundary, 1 to 16; the copy above has already covered the
  // pixels before it.
  std::size_t i = 16 - reinterpret_cast<std::uintptr_t>(p) / sizeof(Pixel) % 16;
  for (; i + 16 < n; i += 16) std::memcpy(p + i, block, sizeof block);
  // Overlaps what is written instead of handling a remainder: for 40 pixels from an aligned p,
  // copies start at 0, 16 and 24.
  std::memcpy(p + n - 16, block, sizeof block);
}

PixelBuffer::PixelBuffer(int width, int height, Pixel fill) { Resize(width, height, fill); }

void PixelBuffer::Resize(int width, int height, Pixel fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(std::size_t(width_) * std::size_t(height_), fill);
}

void PixelBuffer::Fill(int x, int y, int w, int h, Pixel color) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0; row < y1; ++row) FillPixels(Row(row) + x0, std::size_t(x1 - x0), color);
}

void PixelBuffer::SetPixel(int x, int y, Pixel color) {
  if (Contains(x, y)) Row(y)[x] = color;
}

void PixelBuffer::Line(int x0, int y0, int x1, int y1, Pixel color) {
  WalkLine(x0, y0, x1, y1, [&](int x, int y) { SetPixel(x, y, color); });
}

void PixelBuffer::BlendFill(int x, int y, int w, int h, Pixel color, int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  if (alpha == 255) return Fill(x, y, w, h, color);
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int row = y0; row < y1; ++row) {
    Pixel* p = Row(row);
    // Runs of one colour blend to one colour: blend each run once.
    Pixel under = 0, blended = 0;
    bool known = false;
    for (int col = x0; col < x1; ++col) {
      // known makes a row's first pixel blend even when it equals the starting value of under.
      if (!known || p[col] != under) {
        under = p[col];
        blended = BlendPixel(under, color, alpha);
        known = true;
      }
      p[col] = blended;
    }
  }
}

Pixel PixelBuffer::At(int x, int y) const {
  if (!Contains(x, y)) return MakePixel(0, 0, 0);
  return Row(y)[x];
}
