#include "atari/MapExport.h"

#include <cstdio>

#include "atari/AtariExecutable.h"
#include "export/TextExport.h"

namespace {

std::string Value(int v, bool hex) {
  if (!hex) return std::to_string(v);
  char text[8];
  std::snprintf(text, sizeof text, "$%X", unsigned(v));
  return text;
}

// How one format writes its values: the same heads, prefixes and separators
// as the font's text export.
struct MapTemplate {
  std::vector<std::string> head;
  std::string linePrefix;
  bool hex;
  std::string separator;
  std::vector<std::string> tail;
};

const MapTemplate& TemplateOf(MapFormat format) {
  static const MapTemplate templates[kMapFormatCount] = {
      {},
      {{"MAP"}, "    .BYTE ", false, ",", {}},
      {{"MAP"}, "    .BYTE ", true, ",", {}},
      {{"PROC map()=["}, "", false, " ", {"]", "MODULE"}},
      {{"PROC map()=["}, "", true, " ", {"]", "MODULE"}},
      {{"10000 REM .oO DATA MAP Oo."}, "", false, ",", {}},
      {{"qvx_map: array [0..2399] of byte = ("}, "\t", true, ", ", {");"}},
  };
  return templates[int(format)];
}

}  // namespace

const std::vector<std::string>& MapFormatNames() {
  static const std::vector<std::string> names = {"raw",        "asm-dec", "asm-hex",  "action-dec",
                                                 "action-hex", "basic",   "madpascal"};
  return names;
}

const std::vector<std::string>& MapFormatLabels() {
  static const std::vector<std::string> labels = {
      "Raw bytes",
      "Assembler: Byte in decimal",
      "Assembler: Byte in hexadecimal",
      "Action!: Byte in decimal",
      "Action!: Byte in hexadecimal",
      "Atari Basic",
      "MadPascal: Array byte in hexadecimal",
  };
  return labels;
}

std::vector<uint8_t> BuildMapFile(const MapCells& map, MapFormat format, uint8_t blank) {
  const std::array<uint8_t, kMapBytes> bytes = MapBytes(map, blank);
  if (format == MapFormat::Raw) return {bytes.begin(), bytes.end()};
  const MapTemplate& t = TemplateOf(format);
  const int perLine = format == MapFormat::Basic ? kMapColumns / 3 : kMapColumns;
  std::vector<std::string> lines = t.head;
  for (int start = 0; start < kMapBytes; start += perLine) {
    std::string line = t.linePrefix;
    if (format == MapFormat::Basic)
      line += std::to_string(10010 + 10 * (start / perLine)) + " DATA ";
    for (int i = start; i < start + perLine; ++i)
      line += (i > start ? t.separator : "") + Value(bytes[i], t.hex);
    // The MadPascal lines join into one list of 2400 values.
    if (format == MapFormat::MadPascal && start + perLine < kMapBytes) line += ",";
    lines.push_back(line);
  }
  lines.insert(lines.end(), t.tail.begin(), t.tail.end());
  return EncodeTextLines(lines);
}
