#pragma once
// The source-text formats of the font and map exports, one row each: a new
// format is a new row.
#include <span>
#include <string>

struct TextFormat {
  const char* cliName = "";    // --format's value
  const char* caption = "";    // as the export dialogs list it
  const char* extension = "";  // of a source file; the font export writes .txt whatever the format
  // Lines before and after the values, '\n' between two. "{name}" and
  // "{NAME}" stand for the exported thing's name, "{last}" for its last index.
  const char* head = "";
  const char* tail = "";
  // A values line: its number (when the format numbers its lines), the line
  // prefix, then the values joined by the separator. "{line}" in the head
  // stands for the first line number, the values lines follow it.
  bool numbered = false;
  int lineNumberStep = 0;
  const char* linePrefix = "";
  const char* valuePrefix = "";
  int base = 10;  // 10, or 16 in upper-case digits without leading zeros
  const char* separator = ",";
  const char* lineJoin = "";  // after every values line but the last
  int maxValuesPerLine = 0;   // 0: no limit
  // Atari BASIC reads only ATASCII line ends; the other formats are for
  // editors and cross-assemblers on the host.
  bool atariLineEnds = false;
};

enum class LineEnd { CrLf, Atascii };

// The choice of line ends of the formats that have one, in the export
// dialogs' order.
struct LineEndChoice {
  LineEnd end;
  const char* cliName;  // --eol's value
  const char* caption;
  const char* bytes;
};
std::span<const LineEndChoice> LineEndChoices();
// Where end stands in LineEndChoices().
int LineEndIndexOf(LineEnd end);

// How one export writes its text: the first line number of a numbered format
// and the line ends of a format that offers the choice.
struct TextOptions {
  int firstLine = 10000;
  LineEnd lineEnd = LineEnd::CrLf;
};
// Atari BASIC numbers no line past this.
constexpr int kBasicLastLine = 32767;
constexpr int kFontFirstLine = 10000;
// After the font's lines, so the two ENTER into one program.
constexpr int kMapFirstLine = 20000;

// In the order of the export dialog's list; a format's number is its index.
std::span<const TextFormat> TextFormats();
