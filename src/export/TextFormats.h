#pragma once
// The source-text formats of the font and map exports, one row each: a new
// format is a new row.
#include <span>

struct TextFormat {
  const char* cliName = "";    // --format's value
  const char* caption = "";    // as the export dialogs list it
  const char* extension = "";  // of a source file; the font export writes .txt whatever the format
  // Lines before and after the values, '\n' between two. "{name}" and
  // "{NAME}" stand for the exported thing's name, "{last}" for its last index.
  const char* head = "";
  const char* tail = "";
  // A values line: its number (when firstLineNumber is not 0), the line
  // prefix, then the values joined by the separator.
  int firstLineNumber = 0;
  int lineNumberStep = 0;
  const char* linePrefix = "";
  const char* valuePrefix = "";
  int base = 10;  // 10, or 16 in upper-case digits without leading zeros
  const char* separator = ",";
  const char* lineJoin = "";  // after every values line but the last
  int maxValuesPerLine = 0;   // 0: no limit
};

// In the order of the export dialog's list; a format's number is its index.
std::span<const TextFormat> TextFormats();
