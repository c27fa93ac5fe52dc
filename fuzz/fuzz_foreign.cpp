// Other programs' files: palette files (.act, .pal), the raw fonts of other
// font editors (.fn2, .dat), whose sizes alone are read and which write back
// to the same bytes (a palette: to the same colours), and other editors'
// screens and maps, whose maps must fit a map of this program.
#include <cstdint>

#include "FuzzKit.h"
#include "color/PaletteFile.h"
#include "files/AtrMap.h"
#include "files/AtrView.h"
#include "files/ForeignScreens.h"
#include "files/RawFonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteSpan bytes{data, size};
  const Result<Palette> palette = ReadPaletteFile(bytes, "fuzz.act");
  if (palette.Ok() != (size == kPaletteFileBytes || size == kEvenPaletteFileBytes))
    Abort("a palette file read at a size of none");
  if (!palette.Ok() && palette.WhyNot().empty()) Abort("a palette file refused without its reason");
  if (palette.Ok()) {
    const Result<Palette> again = ReadPaletteFile(EncodePaletteFile(*palette), "again.act");
    if (!again.Ok() || !(*again == *palette)) Abort("a palette does not read back as written");
  }
  const Result<std::vector<Font>> fonts = DecodeRawFonts(bytes);
  if (fonts.Ok() != (size == kFontFileSize || IsRawFontsSize(size))) Abort("raw fonts read at a size of none");
  if (fonts.Ok() && EncodeRawFonts(*fonts) != Bytes(bytes.begin(), bytes.end()))
    Abort("raw fonts do not write back to their bytes");
  const Document base = Document::StartUp();
  const auto check = [](const Result<ImportedWork>& read) {
    if (!read.Ok()) {
      if (read.WhyNot().empty()) Abort("a screen refused without its reason");
      return;
    }
    for (const NamedMap& named : read->work.maps) {
      const AtariMap& map = named.map;
      if (!AtariMap::IsSize(map.width, map.height) || map.cells.size() != std::size_t(map.width) * map.height ||
          map.rows.size() != std::size_t(map.height))
        Abort("a map read of a size no map may have");
      for (const MapRow& row : map.rows)
        if (row.font < 1 || row.font > kFontCount) Abort("a row in no font");
    }
  };
  check(ReadEnvisionMap(bytes, base, "fuzz"));
  check(ReadAntic4Screen(bytes, base, "fuzz"));
  check(ReadMch(bytes, base, "fuzz"));
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(ReadAtrView(text, base, "fuzz"));
  check(ReadAtrMap(text, base, "fuzz"));
  if (size >= kRastaScreenBytes)
    check(ReadRastaScreen(bytes.first(kRastaScreenBytes), bytes.subspan(kRastaScreenBytes), base, "fuzz"));
  return 0;
}
