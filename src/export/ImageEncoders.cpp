/*
 * Turns a pixel buffer into the bytes of a complete picture file held in memory. The BMP is put
 * together by hand, headers first and then rows from the bottom up, with multi-byte fields written
 * low byte first. The PNG goes through libpng, whose output callback appends to the vector that is
 * handed back. Both encoders turn away an empty picture before any size is worked out from it.
 */
#include "export/ImageEncoders.h"

#include <png.h>

#include <csetjmp>

namespace {

// Keeps the low 16 bits of v, low byte first: 0x1234 goes out as 34 12. PutU32 relies on that
// order and sends its low half first.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// libpng may deliver the file in many pieces, so each call adds to the end. The io pointer is the
// vector given to png_set_write_fn, which must live until writing ends.
void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Given a null flush function, libpng would use its own, which takes the io pointer for a FILE;
// here it is a vector.
void NoFlush(png_structp) {}

constexpr const char* kEmptyPicture = "the picture is empty";

// Everything libpng touches lives outside this function, so a longjmp out of
// an error skips no destructor.
bool WritePng(const PixelBuffer& picture, std::vector<uint8_t>& row, std::vector<uint8_t>& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp returns zero on the first pass; a later libpng error jumps back here with a nonzero
  // value, so this one branch also cleans up after every failed call below.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendToVector, NoFlush);
  png_set_IHDR(png, info, png_uint_32(picture.Width()), png_uint_32(picture.Height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.Height(); ++y) {
    const Pixel* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      row[3 * x] = uint8_t(PixelRed(p[x]));
      row[3 * x + 1] = uint8_t(PixelGreen(p[x]));
      row[3 * x + 2] = uint8_t(PixelBlue(p[x]));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

Result<std::vector<uint8_t>> EncodeBmp(const PixelBuffer& picture) {
  const int w = picture.Width(), h = picture.Height();
  if (w == 0 || h == 0) return Fail(kEmptyPicture);
  // Rounds the row up to a multiple of four: 5 pixels take 15 bytes, and (15 + 3) & ~3 gives 16.
  const uint32_t rowSize = (uint32_t(w) * 3 + 3) & ~3u;
  const uint32_t imageSize = rowSize * uint32_t(h);
  const uint32_t headers = 14 + 40;
  std::vector<uint8_t> out;
  out.reserve(headers + imageSize);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, headers + imageSize);
  PutU32(out, 0);  // reserved
  PutU32(out, headers);
  PutU32(out, 40);
  PutU32(out, uint32_t(w));
  PutU32(out, uint32_t(h));  // positive: the bottom row comes first
  PutU16(out, 1);            // planes
  PutU16(out, 24);
  PutU32(out, 0);            // no compression
  PutU32(out, imageSize);
  PutU32(out, 0);            // no stated resolution
  PutU32(out, 0);
  PutU32(out, 0);            // no palette
  PutU32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    const Pixel* p = picture.Row(y);
    for (int x = 0; x < w; ++x) {
      out.push_back(uint8_t(PixelBlue(p[x])));
      out.push_back(uint8_t(PixelGreen(p[x])));
      out.push_back(uint8_t(PixelRed(p[x])));
    }
    // Adds the zero to three bytes that rowSize counts beyond the pixels, so the data matches the
    // sizes already written in the headers.
    out.resize(out.size() + (rowSize - uint32_t(w) * 3), 0);
  }
  return out;
}

Result<std::vector<uint8_t>> EncodePng(const PixelBuffer& picture) {
  if (picture.Width() == 0 || picture.Height() == 0) return Fail(kEmptyPicture);
  std::vector<uint8_t> row(std::size_t(picture.Width()) * 3);
  std::vector<uint8_t> out;
  if (!WritePng(picture, row, out)) return Fail("the PNG library could not encode the picture");
  return out;
}

std::string PngLibraryVersion() {
  const char* version = png_get_libpng_ver(nullptr);
  return version ? version : "";
}
