#pragma once
// Source-text export of a font: six formats for Atari assemblers, Action!,
// Atari BASIC and MadPascal.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/Document.h"

constexpr int kExportFormatCount = 6;

// The format list as the dialog shows it; the index is the format number.
const std::array<std::string, kExportFormatCount>& ExportFormatNames();

// The text of format 0..5 for font, one line per entry. Any other format
// gives no lines.
std::vector<std::string> BuildExportText(const Font& font, int format);

// The bytes of a text file: each line as UTF-8 (no byte-order mark) followed
// by CR LF, the last line included.
std::vector<uint8_t> EncodeTextLines(const std::vector<std::string>& lines);
