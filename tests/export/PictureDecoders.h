/*
 * Turns picture files back into pixels, so that tests can compare what was written with what was
 * meant. Both decoders report failure by a default-constructed buffer, and two of those count as
 * the same picture, so a comparison means something only once the size is known.
 */
#pragma once
// Readers of the exported pictures for the tests, written apart from the
// encoders: the BMP by its headers, the PNG through libpng's reading API.
#include <png.h>

#include <cstdint>
#include <vector>

#include "pixels/PixelBuffer.h"

// Starts at the highest byte and shifts down to the lowest: 34 12 gives 0x1234. Reading past the
// end throws, through at().
inline uint32_t LittleEndian(const std::vector<uint8_t>& b, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
  return v;
}

// A 24-bit uncompressed BMP, either row order; empty on anything else.
inline PixelBuffer DecodeBmp(const std::vector<uint8_t>& b) {
  // 54 bytes are the file header of 14 and the info header of 40, which the fixed offsets below
  // rely on.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return {};
  if (LittleEndian(b, 28, 2) != 24 || LittleEndian(b, 30, 4) != 0) return {};
  const uint32_t offset = LittleEndian(b, 10, 4);
  const int w = int32_t(LittleEndian(b, 18, 4));
  const int h = int32_t(LittleEndian(b, 22, 4));
  const int rows = h < 0 ? -h : h;
  // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in 16.
  const std::size_t stride = (std::size_t(w) * 3 + 3) / 4 * 4;
  if (w <= 0 || b.size() < offset + stride * rows) return {};
  PixelBuffer out(w, rows);
  for (int r = 0; r < rows; ++r) {
    // A positive height means the bottom row is stored first, a negative one the top row.
    const int y = h > 0 ? rows - 1 - r : r;
    for (int x = 0; x < w; ++x) {
      const std::size_t at = offset + stride * r + 3 * std::size_t(x);
      // The file stores blue, green, red.
      out.SetPixel(x, y, MakePixel(b[at + 2], b[at + 1], b[at]));
    }
  }
  return out;
}

inline PixelBuffer DecodePng(const std::vector<uint8_t>& b) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, b.data(), b.size())) return {};
  // The format must be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  PixelBuffer out(int(image.width), int(image.height));
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      const std::size_t at = (std::size_t(y) * out.Width() + x) * 3;
      out.SetPixel(x, y, MakePixel(rgb[at], rgb[at + 1], rgb[at + 2]));
    }
  return out;
}

inline bool SamePicture(const PixelBuffer& a, const PixelBuffer& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}
