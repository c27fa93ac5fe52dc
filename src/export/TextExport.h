#pragma once
// Source-text export of a font, and the writer of every source text: the
// formats of export/TextFormats.h for Atari assemblers, Action!, Atari BASIC
// and MadPascal.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/Document.h"
#include "export/TextFormats.h"

// The lines of values in format, called name in its head and tail: the head,
// the values perLine a line (a line the format does not allow that long is
// split into several), the tail. A numbered format starts at firstLine.
std::vector<std::string> SourceTextLines(const TextFormat& format, const std::string& name,
                                         std::span<const uint8_t> values, int perLine,
                                         int firstLine);

// One line of values as format writes them, without a line number or join:
// "    .BYTE $00,$18" in asm-hex.
std::string ValuesLine(const TextFormat& format, std::span<const uint8_t> values);

// The format of TextFormats() whose --format name is cliName; nullptr for none.
const TextFormat* FindTextFormat(const std::string& cliName);

// The text of font in format number format of TextFormats(), one line per
// character. Any other number gives no lines.
std::vector<std::string> BuildExportText(const Font& font, int format,
                                         int firstLine = kFontFirstLine);

// The bytes of a text file: each line as UTF-8 (no byte-order mark) followed
// by its line end, the last line included.
std::vector<uint8_t> EncodeTextLines(const std::vector<std::string>& lines,
                                     LineEnd lineEnd = LineEnd::CrLf);
