/*
 * Writes map cells, or a map's table of rows, as raw bytes or as source text in one of the text
 * formats. A format whose text pointer is null means raw bytes; the others go through
 * SourceTextLines for their lines and EncodeText for their bytes. The format list also supplies
 * the file dialog's filters and extensions.
 */
#include "atari/MapExport.h"

#include "atari/AtariExecutable.h"
#include "export/TextExport.h"
#include "map/MapRowTable.h"

namespace {

// The chosen line end counts only for formats with Atari line ends; the rest get CR LF whatever
// the options say.
std::vector<uint8_t> EncodeText(const TextFormat& format, const std::vector<std::string>& lines,
                                const TextOptions& options) {
  return EncodeTextLines(lines, format.atariLineEnds ? options.lineEnd : LineEnd::CrLf);
}

}  // namespace

std::span<const MapFormat> MapFormats() {
  // Built on the first call and kept, so the returned span stays valid. The entries point at the
  // elements of TextFormats(), which must stay in place as long.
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
  return EncodeText(*format.text,
                    SourceTextLines(*format.text, "map", cells, width, options.firstLine), options);
}

Result<std::vector<uint8_t>> ExportAtariMap(const AtariMap& map, const Colors& colors,
                                            MapExportPart part, const MapFormat& format,
                                            const TextOptions& options) {
  const bool rows = part == MapExportPart::Rows;
  // A named variable because values only views it: the table has to live until the bytes or lines
  // are made.
  const std::vector<uint8_t> table = rows ? MapRowTable(map, colors) : std::vector<uint8_t>();
  const std::span<const uint8_t> values = rows ? std::span(table) : std::span(map.cells);
  if (!format.text) return std::vector<uint8_t>(values.begin(), values.end());
  const TextFormat& text = *format.text;
  const std::vector<std::string> lines =
      SourceTextLines(text, rows ? "maprows" : "map", values,
                      rows ? kRowTableEntryBytes : map.width, options.firstLine);
  // Every line of a numbered format is numbered, the first with firstLine.
  const long last = options.firstLine + long(text.lineNumberStep) * (long(lines.size()) - 1);
  // With firstLine 10, a step of 10 and 100 lines, last is 10 + 10 * 99 = 1000. Formats without
  // line numbers have no such limit.
  if (text.numbered && last > kBasicLastLine)
    return Fail("The map is too big for BASIC: its lines would be numbered up to " +
                std::to_string(last) + ", past " + std::to_string(kBasicLastLine) +
                ". Export it in another format.");
  return EncodeText(text, lines, options);
}

std::string MapFormatFilters() {
  std::string filters;
  for (const MapFormat& f : MapFormats()) {
    const std::string ext = f.extension;
    // Each format adds a caption and a pattern, as in "Raw bytes (*.map)|*.map", with a bar
    // between formats.
    filters += (filters.empty() ? "" : "|") + std::string(f.caption) + " (*" + ext + ")|*" + ext;
  }
  return filters;
}

// In the same order as the filters, so a filter's position also finds its extension.
std::vector<std::string> MapFormatExtensions() {
  std::vector<std::string> extensions;
  for (const MapFormat& f : MapFormats()) extensions.push_back(f.extension);
  return extensions;
}
