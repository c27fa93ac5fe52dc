// The map file's decoder: a refused input gives a reason; an accepted one is
// a map whose every row and size the editor can use, that comes back as the
// same bytes and paints without reading past anything.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/Codecs.h"
#include "map/MapPaint.h"

namespace {

void Abort(const std::string& problem) {
  std::fprintf(stderr, "invariant broken: %s\n", problem.c_str());
  std::abort();
}

std::string Problem(const AtariMap& map) {
  if (!AtariMap::IsSize(map.width, map.height)) return "size out of range";
  if (map.rows.size() != std::size_t(map.height)) return "rows and height differ";
  if (map.cells.size() != std::size_t(map.width) * map.height) return "cells and size differ";
  for (const MapRow& row : map.rows) {
    if (!IsFontNumber(row.font)) return "a row's font is out of range";
    if (row.mode != RowMode::HiRes && row.mode != RowMode::Multicolor) return "a row's mode is unknown";
  }
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const Document doc = Document::StartUp();
  static unsigned accepted = 0;
  const ByteSpan bytes(data, size);
  const Result<AtariMap> map = DecodeAtariMap(bytes);
  if (!map.Ok()) {
    if (map.WhyNot().empty()) Abort("refused without a reason");
    return 0;
  }
  if (const std::string problem = Problem(*map); !problem.empty()) Abort(problem);
  if (EncodeAtariMap(*map) != Bytes(bytes.begin(), bytes.end())) Abort("encodes to other bytes");
  // Painting is the slow part: every 16th map, a small window over its far corner.
  if (++accepted % 16 == 0) {
    MapPaintOptions options;
    options.zoom = 1 + int(accepted / 16 % 8);
    options.firstColumn = map->width - 3;
    options.firstRow = map->height - 2;
    options.grid = options.frame = true;
    options.selection = {map->width - 2, map->height - 2, 5, 5};
    PixelBuffer buf(5 * 8 * options.zoom, 4 * 8 * options.zoom);
    PaintAtariMap(*map, doc, options, buf);
  }
  return 0;
}
