// Reading PNG and BMP pictures: every kind the readers take gives the pixels
// it holds; damaged, cut short, foreign and huge files are refused with a reason.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "export/ImageEncoders.h"
#include "picture/PictureReaders.h"
#include "picture/PictureTestKit.h"

namespace {

// The seed alone decides the pixels, so a failing test fails the same way again. With colours 0 a
// pixel is any opaque colour; otherwise it is one of the first colours entries of few, so colours
// must be at most 4.
PixelBuffer RandomPicture(int w, int h, uint64_t seed, int colours = 0) {
  std::mt19937_64 random(seed);
  PixelBuffer p(w, h);
  // Channels are 0 or 255 only, which 5 or 6 bits hold as no bits or all bits set, so the 16-bit
  // BMP kinds can give these colours back exactly.
  const Pixel few[4] = {MakePixel(0, 0, 0), MakePixel(255, 0, 255), MakePixel(0, 255, 0),
                        MakePixel(255, 255, 255)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.SetPixel(x, y, colours ? few[random() % colours] : Pixel(random()) | 0xFF000000u);
  return p;
}

TEST(PictureReaders, OurOwnBmpAndPngReadBackPixelForPixel) {
  for (const auto& [w, h] : {std::pair{1, 1}, {3, 5}, {255, 7}, {256, 64}, {33, 2}}) {
    const PixelBuffer p = RandomPicture(w, h, uint64_t(w * 1000 + h));
    for (const auto& bytes : {*EncodeBmp(p), *EncodePng(p)}) {
      const Result<PixelBuffer> read = ReadPicture(bytes);
      ASSERT_TRUE(read.Ok()) << read.WhyNot();
      EXPECT_TRUE(SamePixels(*read, p)) << w << " x " << h;
    }
  }
}

struct BmpCase {
  const char* name;
  BmpKind kind;
  int colours;  // 0: any colour; else that many of black, magenta, green, white
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// BmpCase; without it a case would be printed as raw bytes.
void PrintTo(const BmpCase& c, std::ostream* os) { *os << c.name; }

class BmpKinds : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpKinds, ReadTheSamePixelsBottomUpAndTopDown) {
  const BmpCase& c = GetParam();
  // These widths meet both row padding and partly used bytes: at 24 bits a pixel, 7 pixels take 21
  // bytes and are padded to 24; at 1 bit, 30 pixels fit in 4 bytes while 33 need 8.
  for (const int width : {1, 7, 30, 33}) {
    const PixelBuffer p = RandomPicture(width, 5, uint64_t(width), c.colours);
    for (const bool topDown : {false, true}) {
      const Result<PixelBuffer> read = ReadBmp(BmpOf(p, c.kind, topDown));
      ASSERT_TRUE(read.Ok()) << read.WhyNot();
      EXPECT_TRUE(SamePixels(*read, p)) << "width " << width << (topDown ? " top-down" : "");
    }
  }
}

// The 16-bit kinds drop low bits and the palette kinds hold few colours, so they get pictures of 4
// or 2 colours. The last argument makes each name part of a test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, BmpKinds,
    ::testing::Values(BmpCase{"Rgb24", BmpKind::Rgb24, 0}, BmpCase{"Rgb32", BmpKind::Rgb32, 0},
                      BmpCase{"Masks32WithAlpha", BmpKind::Masks32WithAlpha, 0},
                      BmpCase{"Masks16", BmpKind::Masks16, 4}, BmpCase{"Rgb16", BmpKind::Rgb16, 4},
                      BmpCase{"Palette8", BmpKind::Palette8, 4}, BmpCase{"Palette4", BmpKind::Palette4, 4},
                      BmpCase{"Palette1", BmpKind::Palette1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureReaders, PngOfEveryColourTypeAndDepth) {
  const PixelBuffer four = RandomPicture(37, 11, 5, 4);
  PixelBuffer greys(37, 11);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 37; ++x) {
      // Grey of 2 bits has just the levels 0, 85, 170 and 255, so only these greys can come back
      // exact. At x = 2, y = 1 the value is 85 * 3 = 255.
      const int v = 85 * ((x + y) % 4);
      greys.SetPixel(x, y, MakePixel(v, v, v));
    }
  const PixelBuffer any = RandomPicture(37, 11, 6);
  // The picture member is a reference, so the three buffers above must outlive this table.
  const struct {
    const char* name;
    PngKind kind;
    const PixelBuffer& picture;
  } cases[] = {{"16 bits a channel", PngKind::Rgb16, any},
               {"interlaced", PngKind::RgbInterlaced, any},
               {"opaque alpha", PngKind::Rgba, any},
               {"palette", PngKind::PaletteWithTransparency, four},
               {"grey of 2 bits", PngKind::Grey2, greys}};
  for (const auto& c : cases) {
    const Result<PixelBuffer> read = ReadPng(PngOf(c.picture, c.kind));
    ASSERT_TRUE(read.Ok()) << c.name << ": " << read.WhyNot();
    EXPECT_TRUE(SamePixels(*read, c.picture)) << c.name;
  }
}

TEST(PictureReaders, TransparentPartsLieOnBlack) {
  // One colour makes a palette of one entry, so the single alpha that PngOf writes for a palette
  // covers the whole picture, and looking at one pixel is enough.
  const PixelBuffer white(4, 2, MakePixel(255, 255, 255));
  // White over black at alpha 128 gives 255 * 128 / 255 = 128 in each channel.
  const Pixel half = MakePixel(128, 128, 128);
  for (const auto& [alpha, expected] : {std::pair{0, MakePixel(0, 0, 0)}, {128, half},
                                        {255, MakePixel(255, 255, 255)}}) {
    for (const auto& bytes : {PngOf(white, PngKind::Rgba, alpha),
                              PngOf(white, PngKind::PaletteWithTransparency, alpha),
                              BmpOf(white, BmpKind::Masks32WithAlpha, false, alpha)}) {
      const Result<PixelBuffer> read = ReadPicture(bytes);
      ASSERT_TRUE(read.Ok()) << read.WhyNot();
      // A BMP whose alpha is 0 everywhere was written by a program that fills no alpha.
      const bool bmpAllClear = bytes[0] == 'B' && alpha == 0;
      EXPECT_EQ(read->At(3, 1), bmpAllClear ? MakePixel(255, 255, 255) : expected)
          << "alpha " << alpha << (bytes[0] == 'B' ? " BMP" : " PNG");
    }
  }
}

// Masks whose bits are not side by side read as their whole span, so no
// channel overflows (the sanitizers' build checks the arithmetic).
TEST(PictureReaders, ColourMasksWithHolesReadWithoutOverflow) {
  const PixelBuffer p = RandomPicture(9, 3, 8);
  std::vector<uint8_t> bytes = BmpOf(p, BmpKind::Masks32WithAlpha, false, 200);
  // The first mask spans bits 4 to 27 with a hole between; the second has only the two end bits of
  // a 32-bit span; the third fills that span.
  for (const uint32_t mask : {0x0F0000F0u, 0x80000001u, 0xFFFFFFFFu})
    for (const std::size_t at : {54u, 58u, 62u, 66u}) {
      std::vector<uint8_t> odd = bytes;
      for (int i = 0; i < 4; ++i) odd[at + i] = uint8_t(mask >> (8 * i));
      const Result<PixelBuffer> read = ReadBmp(odd);
      EXPECT_TRUE(read.Ok()) << read.WhyNot();
      EXPECT_EQ(read->Width(), 9);
    }
}

// Every file cut short is refused, or, when only bytes after the pixels are
// lost, read whole and right.
TEST(PictureReaders, CutShortFilesAreRefusedOrReadRight) {
  const PixelBuffer p = RandomPicture(13, 9, 3);
  // A picture of 13 x 9 has at most 117 colours, so even random pixels fit the 256 entries of an
  // 8-bit palette.
  for (const auto& whole : {*EncodePng(p), *EncodeBmp(p), BmpOf(p, BmpKind::Palette8, true),
                            PngOf(p, PngKind::RgbInterlaced)}) {
    // Tries each length from the empty file up to one byte short of the whole.
    for (std::size_t n = 0; n < whole.size(); ++n) {
      const std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(n));
      const Result<PixelBuffer> read = ReadPicture(cut);
      if (read.Ok())
        EXPECT_TRUE(SamePixels(*read, p)) << "cut at " << n << " of " << whole.size();
      else
        EXPECT_FALSE(read.WhyNot().empty());
    }
  }
}

TEST(PictureReaders, DamagedBytesNeverCrash) {
  const PixelBuffer p = RandomPicture(40, 20, 4);
  std::mt19937_64 random(11);
  for (const auto& whole : {*EncodePng(p), *EncodeBmp(p), BmpOf(p, BmpKind::Palette4, false)}) {
    for (int round = 0; round < 300; ++round) {
      std::vector<uint8_t> bytes = whole;
      // The limit is drawn again at each step: k = 0 always passes and k = 4 never does, so one to
      // four bytes are written, perhaps twice at the same place.
      for (int k = 0; k < 1 + int(random() % 4); ++k) bytes[random() % bytes.size()] = uint8_t(random());
      const Result<PixelBuffer> read = ReadPicture(bytes);
      // A BMP carries no checksum, so damaged pixels can still read without complaint. The pixels
      // are therefore not compared; only the size limits must hold.
      if (read.Ok()) {
        EXPECT_LE(read->Width(), kMaxPictureSide);
        EXPECT_LE(read->Height(), kMaxPictureSide);
      } else {
        EXPECT_FALSE(read.WhyNot().empty());
      }
    }
  }
}

// Writes v lowest byte first, as BMP stores numbers: 5000 is 0x1388 and becomes 88 13 00 00. The
// bytes are taken by value, so the caller's file stays as it was and calls can be nested. The four
// bytes from at on must exist.
std::vector<uint8_t> WithU32(std::vector<uint8_t> bytes, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(v >> (8 * i));
  return bytes;
}
// Stores only the low 16 bits of v.
std::vector<uint8_t> WithU16(std::vector<uint8_t> bytes, std::size_t at, uint32_t v) {
  bytes[at] = uint8_t(v);
  bytes[at + 1] = uint8_t(v >> 8);
  return bytes;
}

// A PNG whose header says width x height, with a correct checksum.
std::vector<uint8_t> PngHeaderOnly(uint32_t width, uint32_t height) {
  // In a PNG the 8-byte signature is followed by the IHDR chunk: length at 8, type at 12, width at
  // 16, height at 20, checksum at 29. The pixel data stays that of a 1 x 1 picture.
  std::vector<uint8_t> png = *EncodePng(PixelBuffer(1, 1));
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = uint8_t(width >> (24 - 8 * i));
    png[20 + i] = uint8_t(height >> (24 - 8 * i));
  }
  // The checksum covers the 4 bytes of type and 13 of data, not the length. It must be taken after
  // the new sizes are in place, or the reader would refuse the checksum before it judged the size.
  const uint32_t crc = uint32_t(crc32(0, png.data() + 12, 17));
  for (int i = 0; i < 4; ++i) png[29 + i] = uint8_t(crc >> (24 - 8 * i));
  return png;
}

TEST(PictureReaders, ForeignHugeAndOddFilesAreRefusedWithAReason) {
  const std::vector<uint8_t> bmp = *EncodeBmp(RandomPicture(8, 4, 1));
  std::vector<uint8_t> badChecksum = *EncodePng(RandomPicture(8, 4, 1));
  // Byte 30 lies inside the IHDR checksum, so the header's own values stay right and only the
  // checksum disagrees.
  badChecksum[30] ^= 0xFF;
  const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  // The BMP cases patch fields by offset: header size at 14, width at 18, height at 22, bits a
  // pixel at 28, compression at 30. Height 0x80000000 is the one negative value whose positive
  // counterpart does not fit a signed 32-bit number.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"empty", {}, "the file is empty"},
      {"text", text, "not a PNG or BMP picture"},
      {"a font", std::vector<uint8_t>(DefaultFont, DefaultFont + 1024), "not a PNG or BMP picture"},
      {"BMP signature alone", {'B', 'M'}, "the BMP file ends inside its header"},
      {"BMP 5000 wide", WithU32(bmp, 18, 5000),
       "the picture is 5000 x 4 pixels; pictures of at most 4096 x 4096 pixels are read"},
      {"BMP 4096 x 4096 without its pixels", WithU32(WithU32(bmp, 18, 4096), 22, 4096),
       "the BMP file ends before its last row of pixels"},
      {"BMP of no width", WithU32(bmp, 18, 0), "the BMP picture has no pixels"},
      {"BMP of the most negative height", WithU32(bmp, 22, 0x80000000u),
       "the picture is 8 x 2147483648 pixels; pictures of at most 4096 x 4096 pixels are read"},
      {"BMP header of 20 bytes", WithU32(bmp, 14, 20), "the BMP header is of an unknown kind (20 bytes)"},
      {"BMP of 2 bits a pixel", WithU16(bmp, 28, 2), "BMP pictures of 2 bits a pixel are not read"},
      {"BMP in RLE", WithU32(WithU16(bmp, 28, 8), 30, 1),
       "the BMP picture is compressed (RLE); only uncompressed BMP pictures are read"},
      {"BMP as JPEG", WithU32(bmp, 30, 4),
       "the BMP picture is compressed (kind 4); only uncompressed BMP pictures are read"},
      {"BMP of 8 bits and no palette", WithU16(bmp, 28, 8), "the BMP picture has no palette"},
      {"PNG 5000 x 5000", PngHeaderOnly(5000, 5000),
       "the picture is 5000 x 5000 pixels; pictures of at most 4096 x 4096 pixels are read"},
      {"PNG 4096 x 4096 without its pixels", PngHeaderOnly(4096, 4096), "the PNG picture is damaged"},
      {"PNG with a wrong checksum", badChecksum, "the PNG picture is damaged: IHDR: CRC error"},
  };
  for (const auto& c : cases) {
    const Result<PixelBuffer> read = ReadPicture(c.bytes);
    EXPECT_FALSE(read.Ok()) << c.name;
    // Only the start is compared, so a reason may go on with further detail.
    EXPECT_EQ(read.WhyNot().substr(0, std::string(c.reason).size()), c.reason) << c.name;
  }
}

// A 16 x 16 picture whose compressed stream goes on after its rows with
// zeros that would inflate to about 48 GB: the reader takes the rows and
// inflates nothing more (inflating the rest would keep it busy for minutes).
// Each block of zeros is flushed whole, so one block's bytes repeat.
std::vector<uint8_t> PngWithEndlessZeros(const PixelBuffer& p, int blocks) {
  // Zeroed allocator fields make zlib use its own memory functions.
  z_stream z{};
  deflateInit(&z, 9);
  // All calls share one deflate state. A full flush ends on a byte boundary and forgets earlier
  // data, so a block's output refers to nothing before it and can be copied many times.
  auto squeeze = [&](std::vector<uint8_t> in) {
    std::vector<uint8_t> out(deflateBound(&z, uLong(in.size())) + 64);
    z.next_in = in.data();
    z.avail_in = uInt(in.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FULL_FLUSH);
    out.resize(out.size() - z.avail_out);
    return out;
  };
  std::vector<uint8_t> rows;
  for (int y = 0; y < p.Height(); ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < p.Width(); ++x) {
      const Pixel c = p.At(x, y);
      rows.insert(rows.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
  }
  std::vector<uint8_t> stream = squeeze(rows);
  // The rows must be squeezed first, because the first output carries the zlib stream header. This
  // later output has none and can follow itself.
  const std::vector<uint8_t> zeros = squeeze(std::vector<uint8_t>(16 << 20, 0));
  // The stream was never finished, so it has no final block and no closing checksum.
  deflateEnd(&z);
  for (int i = 0; i < blocks; ++i) stream.insert(stream.end(), zeros.begin(), zeros.end());

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Appends length, type, data and checksum, numbers highest byte first. The start is kept as an
  // index because push_back and insert can move the vector's memory.
  auto chunk = [&](const char* type, const uint8_t* data, std::size_t n) {
    for (int i = 0; i < 4; ++i) png.push_back(uint8_t(n >> (24 - 8 * i)));
    const std::size_t at = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data, data + n);
    const uint32_t crc = uint32_t(crc32(0, png.data() + at, uInt(n + 4)));
    for (int i = 0; i < 4; ++i) png.push_back(uint8_t(crc >> (24 - 8 * i)));
  };
  // Width and height get one byte each, so a side may be at most 255. The rest says 8 bits a
  // channel, RGB, not interlaced.
  const uint8_t header[13] = {0, 0, 0, uint8_t(p.Width()), 0, 0, 0, uint8_t(p.Height()), 8, 2, 0, 0, 0};
  chunk("IHDR", header, sizeof header);
  // PNG joins the data of consecutive IDAT chunks into one stream, so the cuts at each 1 MiB may
  // fall anywhere.
  for (std::size_t at = 0; at < stream.size(); at += 1 << 20)
    chunk("IDAT", stream.data() + at, std::min<std::size_t>(1 << 20, stream.size() - at));
  chunk("IEND", nullptr, 0);
  return png;
}

TEST(PictureReaders, AStreamThatGoesOnAfterThePicturesRowsIsNotInflated) {
  const PixelBuffer p = RandomPicture(16, 16, 7);
  const std::vector<uint8_t> bomb = PngWithEndlessZeros(p, 3000);
  // The file must stay within the size limit, or it could be refused for its size before any row
  // is inflated; the next check makes sure it is still large.
  ASSERT_LE(bomb.size(), kMaxPictureFileSize);
  ASSERT_GT(bomb.size(), std::size_t(40) << 20);
  const Result<PixelBuffer> read = ReadPicture(bomb);
  ASSERT_TRUE(read.Ok()) << read.WhyNot();
  EXPECT_TRUE(SamePixels(*read, p));
}

}  // namespace
