/*
 * Makes test input in memory and compares pictures pixel by pixel. A test draws or receives a
 * PixelBuffer, turns it into the bytes of a file with BmpOf or PngOf, gives those to a reader and
 * checks the result with SamePixels. Both writers take palette indices from the order in which
 * PaletteOf meets the colours, so the same picture gives the same indices in either format. The
 * functions keep no state between calls; random ones depend only on the seed or generator passed
 * in.
 */
#pragma once
// Pictures for the picture tests: fonts and screens drawn as the Atari shows
// them, and BMP and PNG files of kinds the program's own encoders never write.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "document/Document.h"
#include "pixels/PixelBuffer.h"

// A file that cannot be opened gives an empty vector, not an error. Binary mode keeps line-end
// bytes unchanged on Windows.
inline std::vector<uint8_t> FixtureBytes(const std::string& name) {
  std::ifstream in(std::string(GLYPH_TEST_DATA) + "/pictures/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Glyph RandomGlyph(std::mt19937_64& random) { return Glyph::FromBits(random()); }

// The standard fixes the output of mt19937_64, so a seed names the same font on every platform.
inline Font RandomFont(uint64_t seed) {
  std::mt19937_64 random(seed);
  Font font;
  for (Glyph& g : font) g = RandomGlyph(random);
  return font;
}

inline Font BuiltInFont() { return FontOfBytes(DefaultFont); }

// A screen as the Atari shows it: cells row by row, each a character, in the
// colours of hi-res or of GFX with one or two picture pixels a pixel pair.
inline PixelBuffer ScreenPicture(const std::vector<Glyph>& cells, int columns, const Colors& colors,
                                 bool gfx, int pairWidth = 2) {
  // The number of cells must be a multiple of columns, since a last part row would not be counted
  // in the height. 80 cells in 40 columns give 2 rows.
  const int rows = int(cells.size()) / columns;
  // A GFX cell has 4 pixel pairs across: 4 picture pixels wide with pairWidth 1, and 8, as in
  // hi-res, with 2.
  const int cellWidth = gfx ? 4 * pairWidth : 8;
  PixelBuffer picture(columns * cellWidth, rows * 8);
  // Indexed by the value of a pixel pair, which must be 0 to 3.
  const int registers[4] = {kBak, kPf0, kPf1, kPf2};
  for (int i = 0; i < int(cells.size()); ++i) {
    const int left = cellWidth * (i % columns), top = 8 * (i / columns);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; x += gfx ? 2 : 1) {
        // In GFX x takes only the even values 0 to 6, so the halving is exact: x = 6 with
        // pairWidth 1 lands 3 pixels from the left.
        if (gfx)
          picture.Fill(left + pairWidth * x / 2, top + y, pairWidth, 1,
                       colors.DisplayPixel(registers[cells[i].Pair(x, y)]));
        else
          picture.SetPixel(left + x, top + y, colors.DisplayPixel(cells[i].At(x, y) ? kLum : kBak));
      }
  }
  return picture;
}

// Sizes are compared first, so the rows of b are read only where they exist. Whole pixels are
// compared, including the top byte that holds no colour.
inline bool SamePixels(const PixelBuffer& a, const PixelBuffer& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) return false;
  return true;
}

// ---- BMP files of every kind the reader takes ----

enum class BmpKind { Rgb24, Rgb32, Masks32WithAlpha, Masks16, Rgb16, Palette8, Palette4, Palette1 };

inline void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// The picture's colours in order of appearance, for a palette.
inline std::vector<Pixel> PaletteOf(const PixelBuffer& p) {
  // Each pixel searches the list, so the time grows with pixels times colours; fine for small test
  // pictures.
  std::vector<Pixel> palette;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (std::find(palette.begin(), palette.end(), p.At(x, y)) == palette.end())
        palette.push_back(p.At(x, y));
  return palette;
}

// alpha: the alpha of every pixel where the kind has one.
inline std::vector<uint8_t> BmpOf(const PixelBuffer& p, BmpKind kind, bool topDown, int alpha = 255) {
  const int bits = kind == BmpKind::Rgb24 ? 24
                   : kind == BmpKind::Rgb32 || kind == BmpKind::Masks32WithAlpha ? 32
                   : kind == BmpKind::Masks16 || kind == BmpKind::Rgb16 ? 16
                   : kind == BmpKind::Palette8 ? 8
                   : kind == BmpKind::Palette4 ? 4 : 1;
  const bool masks = kind == BmpKind::Masks32WithAlpha || kind == BmpKind::Masks16;
  // The 124-byte header holds the masks itself, alpha included. With the 40-byte header three
  // masks follow it, which adds 12 bytes before the pixels.
  const uint32_t headerSize = kind == BmpKind::Masks32WithAlpha ? 124 : 40;
  const std::vector<Pixel> palette = bits <= 8 ? PaletteOf(p) : std::vector<Pixel>{};
  const uint32_t paletteBytes = uint32_t(palette.size()) * 4;
  const uint32_t maskBytes = masks && headerSize == 40 ? 12 : 0;
  // For example 14 + 40 + 12 = 66 for Masks16, 14 + 124 = 138 for Masks32WithAlpha, and 14 + 40 +
  // 16 = 70 for a palette of 4 colours.
  const uint32_t dataAt = 14 + headerSize + maskBytes + paletteBytes;
  // Rows are padded to whole 4-byte units: 7 pixels of 24 bits are 168 bits, (168 + 31) / 32 = 6
  // units, 24 bytes.
  const uint32_t stride = (uint32_t(p.Width()) * bits + 31) / 32 * 4;
  std::vector<uint8_t> out{'B', 'M'};
  PutLe(out, dataAt + stride * p.Height(), 4);
  PutLe(out, 0, 4);
  PutLe(out, dataAt, 4);
  PutLe(out, headerSize, 4);
  PutLe(out, uint32_t(p.Width()), 4);
  // A negative height marks rows stored from the top down; the cast keeps its two's complement
  // bits.
  PutLe(out, uint32_t(topDown ? -p.Height() : p.Height()), 4);
  PutLe(out, 1, 2);
  PutLe(out, bits, 2);
  // Compression 3 says that colour masks are given, 0 that the pixels have the plain layout.
  PutLe(out, masks ? 3 : 0, 4);
  PutLe(out, stride * p.Height(), 4);
  PutLe(out, 2835, 4);
  PutLe(out, 2835, 4);
  // The true count matters for a short palette, because 0 would mean a full one for the bit depth.
  PutLe(out, uint32_t(palette.size()), 4);
  PutLe(out, 0, 4);
  if (kind == BmpKind::Masks16) {
    PutLe(out, 0xF800, 4);  // 5-6-5
    PutLe(out, 0x07E0, 4);
    PutLe(out, 0x001F, 4);
  }
  // The masks start at file offset 54, and the resize fills the rest of the header with zeros up
  // to byte 138.
  if (headerSize == 124) {
    PutLe(out, 0x00FF0000, 4);
    PutLe(out, 0x0000FF00, 4);
    PutLe(out, 0x000000FF, 4);
    PutLe(out, 0xFF000000, 4);
    out.resize(14 + headerSize, 0);
  }
  for (Pixel c : palette) PutLe(out, c & 0xFFFFFF, 4);
  for (int r = 0; r < p.Height(); ++r) {
    // Stored bottom up, the first row in the file is the picture's last.
    const int y = topDown ? r : p.Height() - 1 - r;
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < p.Width(); ++x) {
      const Pixel c = p.At(x, y);
      const int red = PixelRed(c), green = PixelGreen(c), blue = PixelBlue(c);
      if (bits <= 8) {
        const int index = int(std::find(palette.begin(), palette.end(), c) - palette.begin());
        const int bit = x * bits;
        // The leftmost pixel takes the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by 0;
        // at 1 bit, x = 9 goes to byte 1, shifted by 6. The row must start as zeros because bits
        // are only added.
        row[bit / 8] |= uint8_t(index << (8 - bits - bit % 8));
      } else if (bits == 16) {
        const uint32_t v = kind == BmpKind::Masks16
                               ? uint32_t(red >> 3) << 11 | uint32_t(green >> 2) << 5 | uint32_t(blue >> 3)
                               : uint32_t(red >> 3) << 10 | uint32_t(green >> 3) << 5 | uint32_t(blue >> 3);
        row[2 * x] = uint8_t(v);
        row[2 * x + 1] = uint8_t(v >> 8);
      } else {
        const int at = x * bits / 8;
        row[at] = uint8_t(blue);
        row[at + 1] = uint8_t(green);
        row[at + 2] = uint8_t(red);
        // Plain 32-bit pixels' fourth byte means nothing: fill it with noise.
        if (bits == 32) row[at + 3] = kind == BmpKind::Masks32WithAlpha ? uint8_t(alpha) : uint8_t(0x5A + x);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// ---- PNG files of the kinds the program never writes, through libpng ----

enum class PngKind { Rgb16, RgbInterlaced, Rgba, PaletteWithTransparency, Grey2 };

// libpng calls this for each piece of output; the pointer is the vector given to png_set_write_fn.
inline void PngAppend(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// alpha: of every pixel (Rgba), or of the palette's first colour.
inline std::vector<uint8_t> PngOf(const PixelBuffer& p, PngKind kind, int alpha = 255) {
  std::vector<uint8_t> out;
  const int w = p.Width(), h = p.Height();
  const std::vector<Pixel> palette = PaletteOf(p);
  int type = PNG_COLOR_TYPE_RGB, depth = 8, channels = 3;
  if (kind == PngKind::Rgb16) depth = 16;
  if (kind == PngKind::Rgba) type = PNG_COLOR_TYPE_RGBA, channels = 4;
  if (kind == PngKind::PaletteWithTransparency) type = PNG_COLOR_TYPE_PALETTE, channels = 1;
  if (kind == PngKind::Grey2) type = PNG_COLOR_TYPE_GRAY, channels = 1, depth = 2;
  // Two bytes a channel leave room for the 16-bit kind, and the zeros let Grey2 add its bits with
  // OR.
  std::vector<std::vector<uint8_t>> rows(h, std::vector<uint8_t>(std::size_t(w) * channels * 2 + 8, 0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Pixel c = p.At(x, y);
      const int rgb[3] = {PixelRed(c), PixelGreen(c), PixelBlue(c)};
      uint8_t* row = rows[y].data();
      switch (kind) {
        case PngKind::Rgb16:
          // Doubling the byte, 0xAB to 0xABAB, multiplies it by 257, so both dropping the low byte
          // and scaling 65535 to 255 return the old value.
          for (int i = 0; i < 3; ++i) row[6 * x + 2 * i] = row[6 * x + 2 * i + 1] = uint8_t(rgb[i]);
          break;
        case PngKind::RgbInterlaced:
        case PngKind::Rgba:
          for (int i = 0; i < 3; ++i) row[channels * x + i] = uint8_t(rgb[i]);
          if (channels == 4) row[4 * x + 3] = uint8_t(alpha);
          break;
        case PngKind::PaletteWithTransparency:
          row[x] = uint8_t(std::find(palette.begin(), palette.end(), c) - palette.begin());
          break;
        case PngKind::Grey2:  // grey levels 0, 85, 170, 255 only
          // Four pixels share a byte, the first in the top bits: grey 170 at x = 1 is 2 << 4 =
          // 0x20.
          row[x / 4] |= uint8_t((rgb[0] / 85) << (6 - 2 * (x % 4)));
          break;
      }
    }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, PngAppend, nullptr);
  png_set_IHDR(png, info, w, h, depth, type,
               kind == PngKind::RgbInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> plte;
  for (Pixel c : palette)
    plte.push_back({png_byte(PixelRed(c)), png_byte(PixelGreen(c)), png_byte(PixelBlue(c))});
  // One entry sets the alpha of palette index 0, the colour of the top left pixel; PNG takes the
  // later entries as opaque.
  png_byte trans[1] = {png_byte(alpha)};
  if (type == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, plte.data(), int(plte.size()));
    png_set_tRNS(png, info, trans, 1, nullptr);
  }
  // Header, palette and transparency must be set before this call writes them, and it must come
  // before the rows.
  png_write_info(png, info);
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  // For an interlaced picture libpng makes the Adam7 passes itself from these same full rows.
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}
