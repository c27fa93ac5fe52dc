// Other programs' files: palette files (.act, .pal) and the raw fonts of
// other font editors (.fn2, .dat). Only their sizes are read; what is read
// writes back to the same bytes (a palette: to the same colours).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "color/PaletteFile.h"
#include "files/RawFonts.h"

namespace {

void Fail(const char* problem) {
  std::fprintf(stderr, "invariant broken: %s\n", problem);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteSpan bytes{data, size};
  const Result<Palette> palette = ReadPaletteFile(bytes, "fuzz.act");
  if (palette.Ok() != (size == kPaletteFileBytes || size == kEvenPaletteFileBytes))
    Fail("a palette file read at a size of none");
  if (!palette.Ok() && palette.WhyNot().empty()) Fail("a palette file refused without its reason");
  if (palette.Ok()) {
    const Result<Palette> again = ReadPaletteFile(EncodePaletteFile(*palette), "again.act");
    if (!again.Ok() || !(*again == *palette)) Fail("a palette does not read back as written");
  }
  const Result<std::vector<Font>> fonts = DecodeRawFonts(bytes);
  if (fonts.Ok() != (size == kFontFileSize || IsRawFontsSize(size))) Fail("raw fonts read at a size of none");
  if (fonts.Ok() && EncodeRawFonts(*fonts) != Bytes(bytes.begin(), bytes.end()))
    Fail("raw fonts do not write back to their bytes");
  return 0;
}
