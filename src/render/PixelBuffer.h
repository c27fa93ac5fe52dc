#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A pixel as 0xFFRRGGBB: opaque, and the layout a 32-bit RGB image shows directly.
using Pixel = uint32_t;

constexpr Pixel MakePixel(int r, int g, int b) {
  return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
constexpr int PixelRed(Pixel p) { return (p >> 16) & 0xFF; }
constexpr int PixelGreen(Pixel p) { return (p >> 8) & 0xFF; }
constexpr int PixelBlue(Pixel p) { return p & 0xFF; }

// An RGB picture that the canvases are painted into. Every drawing call is
// clipped to the buffer, so callers may draw partly or wholly outside it.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, Pixel fill = MakePixel(0, 0, 0));

  void Resize(int width, int height, Pixel fill = MakePixel(0, 0, 0));
  int Width() const { return width_; }
  int Height() const { return height_; }
  const Pixel* Data() const { return pixels_.data(); }
  Pixel* Row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  const Pixel* Row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }

  void Fill(int x, int y, int w, int h, Pixel color);
  void SetPixel(int x, int y, Pixel color);
  void HLine(int x, int y, int length, Pixel color) { Fill(x, y, length, 1, color); }
  void VLine(int x, int y, int length, Pixel color) { Fill(x, y, 1, length, color); }
  // A one-pixel line from (x0, y0) to (x1, y1), both end points included.
  void Line(int x0, int y0, int x1, int y1, Pixel color);
  // Blends color over what is there: alpha 255 is opaque, 0 leaves it unchanged.
  void BlendFill(int x, int y, int w, int h, Pixel color, int alpha);
  // The pixel at (x, y); black outside the buffer.
  Pixel At(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};
