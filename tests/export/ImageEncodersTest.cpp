/*
 * Checks the BMP and PNG encoders in two ways: against literal bytes, and by decoding their output
 * and comparing the pixels. The literal bytes pin the file layout, where an encoder and a decoder
 * could share a mistake and still agree. The round trips cover more widths and pictures drawn from
 * a font.
 */
#include <gtest/gtest.h>

#include <vector>

#include "document/Document.h"
#include "export/ImageEncoders.h"
#include "export/ImageExport.h"
#include "PictureDecoders.h"

namespace {

// Three pixels wide, so every BMP row needs three bytes of padding.
PixelBuffer SmallPicture() {
  PixelBuffer p(3, 2);
  p.SetPixel(0, 0, MakePixel(255, 0, 0));
  p.SetPixel(1, 0, MakePixel(0, 255, 0));
  p.SetPixel(2, 0, MakePixel(0, 0, 255));
  p.SetPixel(0, 1, MakePixel(1, 2, 3));
  p.SetPixel(1, 1, MakePixel(255, 255, 255));
  p.SetPixel(2, 1, MakePixel(0, 0, 0));
  return p;
}

TEST(Bmp, GoldenBytes) {
  // Each row takes 3 * 3 + 3 = 12 bytes, so two rows make 24; with the 54 bytes of headers the
  // file size is 78.
  const std::vector<uint8_t> golden = {
      'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,             // file header
      40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,           // size, width, height, planes, bits
      0, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      3, 2, 1, 255, 255, 255, 0, 0, 0, 0, 0, 0,                   // bottom row first, blue green red
      0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
  };
  EXPECT_EQ(*EncodeBmp(SmallPicture()), golden);
}

TEST(Png, HeaderAndEndGoldenBytes) {
  const std::vector<uint8_t> png = *EncodePng(SmallPicture());
  const std::vector<uint8_t> head = {
      0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,          // signature
      0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 3, 0, 0, 0, 2,
      8, 2, 0, 0, 0,                                         // 8-bit RGB, not interlaced
      0x12, 0x16, 0xF1, 0x4D,                                // CRC of the IHDR chunk
  };
  const std::vector<uint8_t> end = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  // Keeps the iterators of both ranges below inside the file. The bytes between the ranges hold
  // compressed pixels, which are left to the round trips.
  ASSERT_GT(png.size(), head.size() + end.size());
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + head.size()), head);
  EXPECT_EQ(std::vector<uint8_t>(png.end() - end.size(), png.end()), end);
}

TEST(Encoders, EmptyPictureGivesNoFile) {
  EXPECT_EQ(EncodeBmp(PixelBuffer()).WhyNot(), "the picture is empty");
  EXPECT_EQ(EncodePng(PixelBuffer()).WhyNot(), "the picture is empty");
}

PixelBuffer Gradient(int w, int h) {
  PixelBuffer p(w, h);
  // The factors make neighbours differ and wrap past 255: x = 7 gives 259 % 256 = 3.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.SetPixel(x, y, MakePixel(x * 37 % 256, y * 91 % 256, (x ^ y) & 255));
  return p;
}

PixelBuffer FontPicture(int scaleIndex, bool gfx) {
  const Document doc = Document::StartUp();
  PixelBuffer p;
  // DrawExportImage takes gfx before scaleIndex, the reverse of this function. Swapped arguments
  // would still compile, as int and bool convert to each other.
  DrawExportImage(p, doc.FontBank[1], doc.colors, gfx, scaleIndex);
  return p;
}

// Pictures are made when a test runs. Widths 1 to 4 give every amount of BMP
// padding.
using MakePicture = PixelBuffer (*)();

// A row of w pixels needs w % 4 bytes of padding, so a width of 33 needs one: 99 + 1 = 100 bytes.
const MakePicture kPictures[] = {
    [] { return Gradient(1, 1); },     [] { return Gradient(2, 5); },
    [] { return SmallPicture(); },     [] { return Gradient(4, 3); },
    [] { return Gradient(33, 17); },   [] { return FontPicture(0, false); },
    [] { return FontPicture(3, true); },
};

class RoundTrip : public ::testing::TestWithParam<MakePicture> {};

TEST_P(RoundTrip, BmpDecodesToTheSamePixels) {
  // GetParam() gives the function; the second pair of brackets calls it.
  const PixelBuffer picture = GetParam()();
  EXPECT_TRUE(SamePicture(DecodeBmp(*EncodeBmp(picture)), picture));
}

TEST_P(RoundTrip, PngDecodesToTheSamePixels) {
  const PixelBuffer picture = GetParam()();
  EXPECT_TRUE(SamePicture(DecodePng(*EncodePng(picture)), picture));
}

INSTANTIATE_TEST_SUITE_P(Pictures, RoundTrip, ::testing::ValuesIn(kPictures));

}  // namespace
