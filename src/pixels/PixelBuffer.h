#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

// A pixel as 0xFFRRGGBB: opaque, and the layout a 32-bit RGB image shows directly.
using Pixel = uint32_t;

constexpr Pixel MakePixel(int r, int g, int b) {
  return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
constexpr int PixelRed(Pixel p) { return (p >> 16) & 0xFF; }
constexpr int PixelGreen(Pixel p) { return (p >> 8) & 0xFF; }
constexpr int PixelBlue(Pixel p) { return p & 0xFF; }

// over blended onto under: alpha 255 gives over, 0 leaves under.
constexpr Pixel BlendPixel(Pixel under, Pixel over, int alpha) {
  auto channel = [alpha](int u, int o) { return (o * alpha + u * (255 - alpha) + 127) / 255; };
  return MakePixel(channel(PixelRed(under), PixelRed(over)),
                   channel(PixelGreen(under), PixelGreen(over)),
                   channel(PixelBlue(under), PixelBlue(over)));
}

// Writes n pixels of one colour from p on; long runs in wide copies.
void FillPixels(Pixel* p, std::size_t n, Pixel color);

// Calls visit(x, y) for every point of the one-pixel line from (x0, y0) to
// (x1, y1), both end points included, in order from the first.
template <class Visit>
void WalkLine(int x0, int y0, int x1, int y1, Visit visit) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    visit(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

// Pixel storage starting on a cache line: rows whose width is a multiple of
// 16 pixels then take whole aligned 64-byte stores, with none split across lines.
template <class T>
struct CacheLineAllocator {
  using value_type = T;
  static constexpr std::align_val_t kAlign{64};
  CacheLineAllocator() = default;
  template <class U>
  CacheLineAllocator(const CacheLineAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlign)); }
  void deallocate(T* p, std::size_t) { ::operator delete(p, kAlign); }
  template <class U>
  bool operator==(const CacheLineAllocator<U>&) const { return true; }
};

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
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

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
  std::vector<Pixel, CacheLineAllocator<Pixel>> pixels_;
};
