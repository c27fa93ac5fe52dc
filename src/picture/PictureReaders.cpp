/*
 * Turns the bytes of a PNG or BMP file into rows of opaque pixels, or gives a reason in words.
 * ReadPicture picks the decoder by the leading bytes. For PNG, ReadPng owns a PngState,
 * DecodePngInto feeds libpng, and the callbacks fill that state before the rows are copied out.
 * For BMP, ReadBmpLayout must accept the file before DecodeBmpPixels runs, since the latter reads
 * pixels and palette without bounds checks. Both ways lay alpha onto black through OnBlack.
 */
#include "picture/PictureReaders.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <vector>

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::string TooLarge(uint64_t width, uint64_t height) {
  return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels; pictures of at most " + std::to_string(kMaxPictureSide) + " x " +
         std::to_string(kMaxPictureSide) + " pixels are read";
}

bool SideInRange(uint64_t side) { return side >= 1 && side <= uint64_t(kMaxPictureSide); }

// A red of 200 at alpha 128 becomes (200 * 128 + 127) / 255 = 100; alpha 0 gives black.
Pixel OnBlack(int r, int g, int b, int alpha) {
  return BlendPixel(MakePixel(0, 0, 0), MakePixel(r, g, b), alpha);
}

// ---- PNG ----

// The progressive reader is fed the file piece by piece and hands back each
// row as it is inflated, so nothing is inflated beyond the picture's rows
// (libpng ends the stream at the first byte past them) and feeding stops
// once they are all in: a stream that goes on after them costs nothing.
struct PngState {
  std::string error;
  std::vector<uint8_t> pixels;
  // Pointers into pixels, one a row, so pixels must not be resized once PngInfo has set them.
  std::vector<png_bytep> rows;
  png_uint_32 width = 0, height = 0;
  int channels = 0;
  bool interlaced = false;
  bool complete = false;  // the last row of the last pass is in
  bool ended = false;     // the file's end chunk was met
};

PngState& StateOf(png_structp png) { return *static_cast<PngState*>(png_get_progressive_ptr(png)); }

// The reason libpng gives up, kept for the message; then back to setjmp.
void PngError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message ? message : "unknown error";
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Called by libpng once the header chunks are in and before the first row. It asks for conversions
// that bring the colour types and depths to 8-bit RGB or RGBA, then sizes the buffer from the
// converted layout, not from the one in the file.
void PngInfo(png_structp png, png_infop info) {
  PngState& state = StateOf(png);
  state.width = png_get_image_width(png, info);
  state.height = png_get_image_height(png, info);
  state.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  const int type = png_get_color_type(png, info);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  png_set_scale_16(png);
  png_set_interlace_handling(png);
  // Puts the conversions into effect in info; the channel count and row size asked for before this
  // would still be the file's own.
  png_read_update_info(png, info);
  state.channels = png_get_channels(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  if ((state.channels != 3 && state.channels != 4) || rowBytes != std::size_t(state.width) * state.channels)
    png_error(png, "unexpected pixel layout");
  state.pixels.assign(rowBytes * state.height, 0);
  state.rows.resize(state.height);
  for (png_uint_32 y = 0; y < state.height; ++y) state.rows[y] = state.pixels.data() + rowBytes * y;
}

// The number counts rows of the whole picture, also in an interlaced pass. A null row means the
// pass adds nothing there, yet it still counts for the end: in the last pass a picture of 5 rows
// ends with row 4, which comes as null, so the test for completeness stands outside the null
// check.
void PngRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
  PngState& state = StateOf(png);
  if (number >= state.height) return;
  // Adds this pass's pixels to those kept from earlier passes, which a plain copy would overwrite.
  if (row) png_progressive_combine_row(png, state.rows[number], row);
  // An interlaced picture comes in seven passes over every row.
  if (number == state.height - 1 && pass == (state.interlaced ? 6 : 0)) state.complete = true;
}

void PngEnd(png_structp png, png_infop) { StateOf(png).ended = true; }

// Everything that owns memory lives in the caller, so a longjmp out of libpng
// skips no destructor.
bool DecodePngInto(std::span<const uint8_t> bytes, PngState& state) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &state.error, PngError, PngWarning);
  if (!png) {
    state.error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 at first; a later png_error comes back here with a nonzero value, and both
  // structs are freed. png and info are set before setjmp and stay unchanged until then, so their
  // values survive the jump.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // No chunk the picture does not need may claim much memory.
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_set_chunk_cache_max(png, 64);
  png_set_chunk_malloc_max(png, 4 * 1024 * 1024);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_set_progressive_read_fn(png, &state, PngInfo, PngRow, PngEnd);
  constexpr std::size_t kPiece = 16 * 1024;
  // What follows the pixels is not read: a picture whose end is lost still shows.
  for (std::size_t at = 0; at < bytes.size() && !state.complete && !state.ended; at += kPiece) {
    const std::size_t n = std::min(kPiece, bytes.size() - at);
    png_process_data(png, info, const_cast<png_bytep>(bytes.data() + at), n);
  }
  if (!state.complete) png_error(png, state.ended ? "the pixels end too soon" : "the file ends too soon");
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// ---- BMP ----

class Bytes {
 public:
  explicit Bytes(std::span<const uint8_t> b) : b_(b) {}
  // Subtracts instead of adding at and n, whose sum could wrap round. With 20 bytes, 4 bytes at 18
  // fail, as 20 - 18 = 2.
  bool Has(std::size_t at, std::size_t n) const { return at <= b_.size() && b_.size() - at >= n; }
  // Low byte first: 0x34 0x12 reads as 0x1234. The range is not checked here; call Has, or prove
  // the range, beforehand.
  uint32_t U16(std::size_t at) const { return b_[at] | uint32_t(b_[at + 1]) << 8; }
  uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
  uint8_t U8(std::size_t at) const { return b_[at]; }
  std::size_t Size() const { return b_.size(); }

 private:
  std::span<const uint8_t> b_;
};

// One colour channel picked out of a pixel by its mask, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0, bits = 0;
  // For the mask 0x7C00 the shift is 10 and the width is bit_width(0x1F) = 5. A zero mask marks a
  // missing channel, for which Of gives 0.
  explicit Channel(uint32_t m = 0) : mask(m) {
    if (!m) return;
    shift = std::countr_zero(m);
    // The span from the lowest to the highest bit, so a mask with holes
    // still gives no value above 255.
    bits = std::bit_width(m >> shift);
  }
  int Of(uint32_t v) const {
    if (!mask) return 0;
    const uint32_t raw = (v & mask) >> shift;
    // Wide channels keep their top eight bits: 1023 of ten bits gives 1023 >> 2 = 255.
    if (bits >= 8) return int(raw >> (bits - 8));
    // Narrow ones are stretched with rounding, so that the full value reaches 255: of five bits,
    // 16 gives (16 * 255 + 15) / 31 = 132 and 31 gives 255.
    const uint32_t top = (1u << bits) - 1;
    return int((raw * 255 + top / 2) / top);
  }
};

struct BmpLayout {
  int64_t width = 0, height = 0;  // height as stored: negative for top-down
  int bits = 0;
  uint32_t compression = 0;
  std::size_t headerSize = 0, dataAt = 0, paletteAt = 0;
  int paletteEntrySize = 4;
  std::size_t paletteCount = 0;
  Channel red, green, blue, alpha;
};

constexpr uint32_t kBiRgb = 0, kBiBitfields = 3, kBiAlphaBitfields = 6;

// The steps build on one another: the header gives size and depth, these the palette and row
// length, and the last check proves that DecodeBmpPixels stays inside the file.
Result<BmpLayout> ReadBmpLayout(const Bytes& b) {
  BmpLayout l;
  if (!b.Has(0, 18)) return Fail("the BMP file ends inside its header");
  l.dataAt = b.U32(10);
  l.headerSize = b.U32(14);
  if (l.headerSize == 12) {
    if (!b.Has(14, 12)) return Fail("the BMP file ends inside its header");
    l.width = b.U16(18);
    l.height = b.U16(20);
    l.bits = int(b.U16(24));
    l.paletteEntrySize = 3;
  } else if (l.headerSize >= 40 && l.headerSize <= 1024) {
    if (!b.Has(14, l.headerSize)) return Fail("the BMP file ends inside its header");
    l.width = int32_t(b.U32(18));
    l.height = int32_t(b.U32(22));
    l.bits = int(b.U16(28));
    l.compression = b.U32(30);
  } else {
    return Fail("the BMP header is of an unknown kind (" + std::to_string(l.headerSize) + " bytes)");
  }
  // Negated in 64 bits, because a stored -2147483648 has no positive 32-bit counterpart.
  const uint64_t rows = l.height < 0 ? uint64_t(-l.height) : uint64_t(l.height);
  if (l.width <= 0 || rows == 0) return Fail("the BMP picture has no pixels");
  if (!SideInRange(uint64_t(l.width)) || !SideInRange(rows))
    return Fail(TooLarge(uint64_t(l.width), rows));

  const bool masks = l.compression == kBiBitfields || l.compression == kBiAlphaBitfields;
  if (l.compression == 1 || l.compression == 2)
    return Fail("the BMP picture is compressed (RLE); only uncompressed BMP pictures are read");
  if (l.compression != kBiRgb && !masks)
    return Fail("the BMP picture is compressed (kind " + std::to_string(l.compression) +
                "); only uncompressed BMP pictures are read");
  switch (l.bits) {
    case 1: case 4: case 8:
      if (masks)
        return Fail("a BMP picture of " + std::to_string(l.bits) + " bits a pixel has no colour masks");
      break;
    case 16: case 24: case 32: break;
    default: return Fail("BMP pictures of " + std::to_string(l.bits) + " bits a pixel are not read");
  }
  if (masks && l.bits == 24) return Fail("a BMP picture of 24 bits a pixel has no colour masks");

  if (masks) {
    // The masks follow a 40-byte header, or are part of a longer one.
    const std::size_t at = 14 + 40;
    const int count = l.compression == kBiAlphaBitfields ? 4 : 3;
    if (!b.Has(at, 4 * std::size_t(count))) return Fail("the BMP file ends inside its colour masks");
    l.red = Channel(b.U32(at));
    l.green = Channel(b.U32(at + 4));
    l.blue = Channel(b.U32(at + 8));
    // The fourth mask ends at 54 + 16 = 70, which is where a 56-byte header ends.
    if (count == 4 || (l.headerSize >= 56 && b.Has(at + 12, 4))) l.alpha = Channel(b.U32(at + 12));
    if (!l.red.mask && !l.green.mask && !l.blue.mask)
      return Fail("the BMP picture's colour masks are empty");
  } else if (l.bits == 16) {
    l.red = Channel(0x7C00);
    l.green = Channel(0x03E0);
    l.blue = Channel(0x001F);
  } else if (l.bits >= 24) {
    l.red = Channel(0xFF0000);
    l.green = Channel(0x00FF00);
    l.blue = Channel(0x0000FF);  // the fourth byte of plain 32-bit pixels is unused
  }

  if (l.bits <= 8) {
    l.paletteAt = 14 + l.headerSize;
    const std::size_t most = std::size_t(1) << l.bits;
    const uint32_t used = l.headerSize >= 40 ? b.U32(46) : 0;
    // Zero stands for a full palette, and a count above what the depth can address is cut: 300 at
    // 8 bits becomes 256.
    l.paletteCount = used == 0 || used > most ? most : used;
    // A palette cut short by the pixel data or the file's end keeps the entries that are there.
    const std::size_t end = std::min(std::max(l.dataAt, l.paletteAt), b.Size());
    // With pixel data at 118 and the palette at 54, (118 - 54) / 4 = 16 entries fit.
    const std::size_t room = end > l.paletteAt ? (end - l.paletteAt) / l.paletteEntrySize : 0;
    if (room < l.paletteCount) l.paletteCount = room;
    if (l.paletteCount == 0) return Fail("the BMP picture has no palette");
  }
  // Rows are padded to four bytes, but the last may lack its padding: 5 pixels of 24 bits need 15
  // bytes in a stride of 16.
  const uint64_t stride = (uint64_t(l.width) * l.bits + 31) / 32 * 4;
  const uint64_t lastRow = (uint64_t(l.width) * l.bits + 7) / 8;
  // The test against the file's size comes first, or the unsigned subtraction would wrap.
  if (l.dataAt < 14 + 12 || l.dataAt > b.Size() ||
      b.Size() - l.dataAt < stride * (rows - 1) + lastRow)
    return Fail("the BMP file ends before its last row of pixels");
  return l;
}

PixelBuffer DecodeBmpPixels(const Bytes& b, const BmpLayout& l) {
  const int w = int(l.width);
  const int h = int(l.height < 0 ? -l.height : l.height);
  const std::size_t stride = (std::size_t(w) * l.bits + 31) / 32 * 4;
  // Sized by the depth, not by paletteCount, so a pixel index past the file's entries is still in
  // range and shows black.
  std::vector<Pixel> palette(std::size_t(1) << (l.bits <= 8 ? l.bits : 0), MakePixel(0, 0, 0));
  if (l.bits <= 8)
    for (std::size_t i = 0; i < l.paletteCount; ++i) {
      const std::size_t at = l.paletteAt + i * l.paletteEntrySize;
      palette[i] = MakePixel(b.U8(at + 2), b.U8(at + 1), b.U8(at));
    }
  // Writers that give an alpha mask often leave every alpha 0: then the mask means nothing.
  bool useAlpha = false;
  auto word = [&](std::size_t at) -> uint32_t {
    if (l.bits == 16) return b.U16(at);
    // Put together from three bytes, as a 4-byte read at the last pixel could run past the file's
    // end.
    if (l.bits == 24) return b.U8(at) | uint32_t(b.U8(at + 1)) << 8 | uint32_t(b.U8(at + 2)) << 16;
    return b.U32(at);
  };
  // One alpha that is not 0 is enough to turn blending on for the whole picture, and ends the
  // scan.
  if (l.alpha.mask)
    for (int r = 0; r < h && !useAlpha; ++r)
      for (int x = 0; x < w && !useAlpha; ++x)
        useAlpha = (word(l.dataAt + stride * r + std::size_t(x) * (l.bits / 8)) & l.alpha.mask) != 0;

  PixelBuffer picture;
  picture.Resize(w, h);
  for (int r = 0; r < h; ++r) {
    const std::size_t row = l.dataAt + stride * r;
    // The file's first row is the bottom one unless the height is negative: of 10 rows, row 0 goes
    // to row 9.
    Pixel* out = picture.Row(l.height < 0 ? r : h - 1 - r);
    for (int x = 0; x < w; ++x) {
      if (l.bits <= 8) {
        const std::size_t bit = std::size_t(x) * l.bits;
        // The leftmost pixel sits in a byte's highest bits: at 4 bits, x = 3 starts at bit 12, so
        // byte 1 is shifted by 8 - 4 - 4 = 0 and gives its low half.
        const int index = (b.U8(row + bit / 8) >> (8 - l.bits - int(bit % 8))) & ((1 << l.bits) - 1);
        out[x] = palette[index];
        continue;
      }
      const uint32_t v = word(row + std::size_t(x) * (l.bits / 8));
      const int red = l.red.Of(v), green = l.green.Of(v), blue = l.blue.Of(v);
      out[x] = useAlpha ? OnBlack(red, green, blue, l.alpha.Of(v)) : MakePixel(red, green, blue);
    }
  }
  return picture;
}

}  // namespace

Result<PixelBuffer> ReadPng(std::span<const uint8_t> bytes) {
  if (bytes.size() < 8 || !std::equal(kPngSignature, kPngSignature + 8, bytes.begin()))
    return Fail("not a PNG picture");
  // Check the size in the header first: libpng's own message for it is no help.
  if (bytes.size() >= 24 && bytes[12] == 'I' && bytes[13] == 'H' && bytes[14] == 'D' && bytes[15] == 'R') {
    // Big-endian, as PNG stores it: 0, 0, 2, 128 is 640. The top byte is widened first, since 0x80
    // << 24 as an int would turn negative.
    const uint64_t w = uint64_t(bytes[16]) << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19];
    const uint64_t h = uint64_t(bytes[20]) << 24 | bytes[21] << 16 | bytes[22] << 8 | bytes[23];
    if (w > uint64_t(kMaxPictureSide) || h > uint64_t(kMaxPictureSide)) return Fail(TooLarge(w, h));
  }
  PngState state;
  if (!DecodePngInto(bytes, state)) return Fail("the PNG picture is damaged: " + state.error);
  const png_uint_32 width = state.width, height = state.height;
  const int channels = state.channels;
  const std::vector<png_bytep>& rows = state.rows;
  PixelBuffer picture;
  picture.Resize(int(width), int(height));
  for (png_uint_32 y = 0; y < height; ++y) {
    const uint8_t* in = rows[y];
    Pixel* out = picture.Row(int(y));
    for (png_uint_32 x = 0; x < width; ++x, in += channels)
      out[x] = channels == 4 ? OnBlack(in[0], in[1], in[2], in[3]) : MakePixel(in[0], in[1], in[2]);
  }
  return picture;
}

Result<PixelBuffer> ReadBmp(std::span<const uint8_t> bytes) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return Fail("not a BMP picture");
  const Bytes b(bytes);
  const Result<BmpLayout> layout = ReadBmpLayout(b);
  if (!layout.Ok()) return Fail(layout.WhyNot());
  return DecodeBmpPixels(b, *layout);
}

Result<PixelBuffer> ReadPicture(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return Fail("the file is empty");
  if (bytes.size() > kMaxPictureFileSize)
    return Fail("the file is larger than any picture of at most " + std::to_string(kMaxPictureSide) +
                " x " + std::to_string(kMaxPictureSide) + " pixels");
  if (bytes.size() >= 8 && std::equal(kPngSignature, kPngSignature + 8, bytes.begin()))
    return ReadPng(bytes);
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ReadBmp(bytes);
  // Files too short for either signature end here too.
  return Fail("not a PNG or BMP picture");
}
