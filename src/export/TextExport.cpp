/*
 * Writes byte values as source text in one of the table's formats and turns the finished lines
 * into file bytes. A font is first flattened into one run of bytes; SourceTextLines then sets the
 * head, the values lines and the tail in order. Line ends are left out until EncodeTextLines, so
 * the lines before that can be shown or changed as plain strings.
 */
#include "export/TextExport.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

namespace {

std::string Value(const TextFormat& format, int v) {
  char text[8];
  std::snprintf(text, sizeof text, format.base == 16 ? "%X" : "%u", unsigned(v));
  return format.valuePrefix + std::string(text);
}

// The search goes on after the inserted text, so a replacement that contains the placeholder is
// not expanded again. from must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The head or tail lines with the placeholders filled in.
std::vector<std::string> Frame(const char* lines, const std::string& name, std::size_t count,
                               int firstLine) {
  std::string text = lines;
  // Without this, a format with no head or tail would get one blank line from the split below.
  if (text.empty()) return {};
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char ch) { return char(std::toupper(ch)); });
  ReplaceAll(text, "{name}", name);
  ReplaceAll(text, "{NAME}", upper);
  ReplaceAll(text, "{last}", std::to_string(count - 1));
  ReplaceAll(text, "{line}", std::to_string(firstLine));
  std::vector<std::string> split;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    // For the last piece end is npos, and substr cuts the oversized length to what is left:
    // "]\nMODULE" gives two lines.
    split.push_back(text.substr(at, end - at));
    if (end == std::string::npos) return split;
    at = end + 1;
  }
}

}  // namespace

std::string ValuesLine(const TextFormat& format, std::span<const uint8_t> values) {
  std::string line = format.linePrefix;
  for (std::size_t i = 0; i < values.size(); ++i)
    line += (i > 0 ? format.separator : "") + Value(format, values[i]);
  return line;
}

// The match is exact, case included. The pointer leads into the constant table, so it stays valid
// and is not the caller's to free.
const TextFormat* FindTextFormat(const std::string& cliName) {
  for (const TextFormat& format : TextFormats())
    if (cliName == format.cliName) return &format;
  return nullptr;
}

std::vector<std::string> SourceTextLines(const TextFormat& format, const std::string& name,
                                         std::span<const uint8_t> values, int perLine,
                                         int firstLine) {
  // perLine must be positive: it is the step of the outer loop.
  const std::size_t group = std::size_t(perLine);
  const std::size_t limit = std::size_t(format.maxValuesPerLine);
  const std::size_t longest = limit > 0 ? std::min(limit, group) : group;
  std::vector<std::string> lines = Frame(format.head, name, values.size(), firstLine);
  // 0 marks a format without numbers. The head uses firstLine itself, so with a step of 10 a first
  // line of 10000 puts the first values on 10010.
  int number = format.numbered ? firstLine + format.lineNumberStep : 0;
  for (std::size_t first = 0; first < values.size(); first += group) {
    const std::size_t groupEnd = std::min(values.size(), first + group);
    // Each group starts on a new line even after a split: with a limit of 20 and 32 values a line,
    // the lines hold 20, 12, 20, 12 and so on.
    for (std::size_t start = first; start < groupEnd; start += longest) {
      const std::size_t end = std::min(groupEnd, start + longest);
      std::string line = number ? std::to_string(number) : "";
      line += ValuesLine(format, values.subspan(start, end - start));
      // Tested against all the values, not the group, so the pieces of a split line are joined too
      // and only the very last line goes without.
      if (end < values.size()) line += format.lineJoin;
      lines.push_back(line);
      if (number) number += format.lineNumberStep;
    }
  }
  const std::vector<std::string> tail = Frame(format.tail, name, values.size(), firstLine);
  lines.insert(lines.end(), tail.begin(), tail.end());
  return lines;
}

std::vector<std::string> BuildExportText(const Font& font, int format, int firstLine) {
  if (format < 0 || std::size_t(format) >= TextFormats().size()) return {};
  std::vector<uint8_t> rows;
  for (const Glyph& glyph : font) rows.insert(rows.end(), glyph.rows.begin(), glyph.rows.end());
  // One character a line.
  return SourceTextLines(TextFormats()[std::size_t(format)], "font", rows, 8, firstLine);
}

std::vector<uint8_t> EncodeTextLines(const std::vector<std::string>& lines, LineEnd lineEnd) {
  // Stays in force when the table has no entry for lineEnd.
  std::string_view end = "\r\n";
  for (const LineEndChoice& choice : LineEndChoices())
    if (choice.end == lineEnd) end = choice.bytes;
  std::vector<uint8_t> bytes;
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.insert(bytes.end(), end.begin(), end.end());
  }
  return bytes;
}
