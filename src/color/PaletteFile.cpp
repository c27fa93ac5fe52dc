/*
 * Converts between palette files and Palette values. The length alone tells the two layouts apart,
 * so reading checks it before touching a byte; writing gives the 768-byte form.
 */
#include "color/PaletteFile.h"

Result<void> CheckPaletteFileSize(std::size_t size, const std::string& name) {
  if (size == kPaletteFileBytes || size == kEvenPaletteFileBytes) return {};
  return Fail(name + " is not a palette file: it is " + std::to_string(size) +
              " bytes long; a palette file holds 768 bytes (256 colours) or 384 (128 colours).");
}

Result<Palette> ReadPaletteFile(std::span<const uint8_t> bytes, const std::string& name) {
  if (const Result<void> size = CheckPaletteFileSize(bytes.size(), name); !size.Ok()) return Fail(size.WhyNot());
  // Of 256 triples only the even numbers' are read.
  const std::size_t step = bytes.size() == kPaletteFileBytes ? 6 : 3;
  Palette palette;
  for (int i = 0; i < kPaletteColors; ++i) {
    // For i = 127 this is byte 762 of the long form, or byte 381 of the short one, whose last
    // triple it is.
    const uint8_t* rgb = bytes.data() + step * std::size_t(i);
    palette.colors[i] = MakePixel(rgb[0], rgb[1], rgb[2]);
  }
  return palette;
}

std::vector<uint8_t> EncodePaletteFile(const Palette& palette) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kPaletteFileBytes);
  for (int number = 0; number < 256; ++number) {
    // Of drops bit 0, so numbers 134 and 135 write the same triple.
    const Pixel p = palette.Of(number);
    bytes.insert(bytes.end(), {uint8_t(PixelRed(p)), uint8_t(PixelGreen(p)), uint8_t(PixelBlue(p))});
  }
  return bytes;
}
