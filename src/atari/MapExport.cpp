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
  return BuildMapFile(bytes, kMapColumns, format, options);
}

std::vector<uint8_t> BuildMapFile(std::span<const uint8_t> cells, int width, const MapFormat& format,
                                  const TextOptions& options) {
  if (!format.text) return {cells.begin(), cells.end()};
  return EncodeTextLines(SourceTextLines(*format.text, "map", cells, width, options.firstLine),
                         format.text->atariLineEnds ? options.lineEnd : LineEnd::CrLf);
}

std::string MapFormatFilters() {
  std::string filters;
  for (const MapFormat& f : MapFormats()) {
    const std::string ext = f.extension;
    filters += (filters.empty() ? "" : "|") + std::string(f.caption) + " (*" + ext + ")|*" + ext;
  }
  return filters;
}

std::vector<std::string> MapFormatExtensions() {
  std::vector<std::string> extensions;
  for (const MapFormat& f : MapFormats()) extensions.push_back(f.extension);
  return extensions;
}
