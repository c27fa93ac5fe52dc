#pragma once
// The view map and the map editor's maps for the user's own Atari program:
// their cells (or a map's row table) raw, or as source text in the font
// export's formats.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/AtariMap.h"
#include "document/Colors.h"
#include "document/Document.h"
#include "document/Result.h"
#include "export/TextFormats.h"

// One form of the map's file.
struct MapFormat {
  const char* cliName;
  const char* caption;
  const char* extension;
  const TextFormat* text;  // none: the raw bytes
};

// The raw bytes first, then every text format in its list order: the
// command line's names and the save dialog's filters, in that order.
std::span<const MapFormat> MapFormats();

// The file's bytes: raw, the map row by row with empty cells as blank; the
// text formats as lines, one map row a line, or as many as the format's line
// limit makes of it, ending in CR LF or, where the format offers them, in
// the line ends of options.
std::vector<uint8_t> BuildMapFile(const MapCells& map, const MapFormat& format, uint8_t blank,
                                  const TextOptions& options = {kMapFirstLine, LineEnd::CrLf});
// The same of any map's cells, row by row, width cells a row.
std::vector<uint8_t> BuildMapFile(std::span<const uint8_t> cells, int width, const MapFormat& format,
                                  const TextOptions& options = {kMapFirstLine, LineEnd::CrLf});

// What of a map of the map editor an export writes.
enum class MapExportPart {
  Cells,  // row by row, width cells a row
  Rows,   // the row table (map/MapRowTable.h), seven bytes a row
};

// The file's bytes of a map of the map editor: raw, or as text one map row a
// line (or as many as the format's line limit makes of it), numbered from
// options.firstLine, ending in CR LF or, where the format offers them, in
// the line ends of options. Rows without colours of their own take colors.
// Refused when a numbered format's lines would pass BASIC's last line, 32767.
Result<std::vector<uint8_t>> ExportAtariMap(const AtariMap& map, const Colors& colors,
                                            MapExportPart part, const MapFormat& format,
                                            const TextOptions& options = {kMapFirstLine,
                                                                          LineEnd::CrLf});

// The save dialog's filters of the map's forms, in MapFormats' order, and
// their extensions.
std::string MapFormatFilters();
std::vector<std::string> MapFormatExtensions();
