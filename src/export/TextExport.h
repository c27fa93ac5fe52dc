#pragma once
// Source-text export of the current font: six formats for Atari assemblers,
// Action!, Atari BASIC and MadPascal.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kExportFormatCount = 6;

// The format list as the dialog shows it; the index is the format number.
const std::array<std::string, kExportFormatCount>& ExportFormatNames();

// Packs the current font and returns the text of format 0..5, one line per
// entry. Any other format gives no lines.
std::vector<std::string> BuildExportText(int format);

// The bytes of a text file: each line as UTF-8 (no byte-order mark) followed
// by CR LF, the last line included.
std::vector<uint8_t> EncodeTextLines(const std::vector<std::string>& lines);

// Runs the text export dialog at the main window's position plus the offset.
void ExportTextDialog(int offsetX, int offsetY, int width, int height);
