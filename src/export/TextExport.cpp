#include "export/TextExport.h"

#include <cstdio>

const std::array<std::string, kExportFormatCount>& ExportFormatNames() {
  static const std::array<std::string, kExportFormatCount> names = {
      "Assembler: Byte in decimal",
      "Assembler: Byte in hexadecimal",
      "Action!: Byte in decimal",
      "Action!: Byte in hexadecimal",
      "Atari Basic",
      "MadPascal: Array byte in hexadecimal",
  };
  return names;
}

namespace {

std::string Dec(int v) { return std::to_string(v); }

std::string Hex(int v) {
  char text[8];
  std::snprintf(text, sizeof text, "%X", unsigned(v));
  return text;
}

// How one format writes a character's eight bytes.
struct Template {
  std::vector<std::string> head;
  std::string linePrefix;
  std::string valuePrefix;
  bool hex;
  std::string separator;
  std::vector<std::string> tail;
};

const Template& TemplateOf(int format) {
  static const Template templates[kExportFormatCount] = {
      {{"FONT"}, "    .BYTE ", "", false, ",", {}},
      {{"FONT"}, "    .BYTE ", "$", true, ",", {}},
      {{"PROC font()=["}, "", "", false, " ", {"]", "MODULE"}},
      {{"PROC font()=["}, "", "$", true, " ", {"]", "MODULE"}},
      {{"10000 REM .oO DATA FONT Oo."}, "", "", false, ",", {}},
      {{"qvx_font: array [0..1023] of byte = ("}, "\t", "$", true, ", ", {");"}},
  };
  return templates[format];
}

std::string DataLine(const Font& font, int format, int c) {
  const Template& t = TemplateOf(format);
  std::string line = t.linePrefix;
  if (format == 4) line += Dec(10010 + 10 * c) + " DATA ";
  for (int y = 0; y < 8; ++y) {
    const int b = font[c].rows[y];
    if (y > 0) line += t.separator;
    line += t.valuePrefix + (t.hex ? Hex(b) : Dec(b));
  }
  // The MadPascal lines join into one list of 1024 values.
  if (format == 5 && c < kCharCount - 1) line += ",";
  return line;
}

}  // namespace

std::vector<std::string> BuildExportText(const Font& font, int format) {
  if (format < 0 || format >= kExportFormatCount) return {};
  const Template& t = TemplateOf(format);
  std::vector<std::string> lines = t.head;
  for (int c = 0; c < kCharCount; ++c) lines.push_back(DataLine(font, format, c));
  lines.insert(lines.end(), t.tail.begin(), t.tail.end());
  return lines;
}

std::vector<uint8_t> EncodeTextLines(const std::vector<std::string>& lines) {
  std::vector<uint8_t> bytes;
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  return bytes;
}
