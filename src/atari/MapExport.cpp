#include "atari/MapExport.h"

#include "atari/AtariExecutable.h"
#include "export/TextExport.h"

std::span<const MapFormat> MapFormats() {
  static const std::vector<MapFormat> formats = [] {
    std::vector<MapFormat> all = {{"raw", "Raw bytes", ".map", nullptr}};
    for (const TextFormat& text : TextFormats())
      all.push_back({text.cliName, text.caption, text.extension, &text});
    return all;
  }();
  return formats;
}

std::vector<uint8_t> BuildMapFile(const MapCells& map, const MapFormat& format, uint8_t blank,
                                  const TextOptions& options) {
  const std::array<uint8_t, kAtariMapBytes> bytes = MapBytes(map, blank);
  if (!format.text) return {bytes.begin(), bytes.end()};
  return EncodeTextLines(
      SourceTextLines(*format.text, "map", bytes, kMapColumns, options.firstLine),
      format.text->atariLineEnds ? options.lineEnd : LineEnd::CrLf);
}
