#pragma once
// Palette files (.act, .pal): RGB triples one after another, for the Atari's
// 256 colour numbers (768 bytes; an odd number shows as the even one below
// it, so its triple is not read) or for the 128 even ones (384 bytes).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "color/Palette.h"
#include "document/Result.h"

constexpr std::size_t kPaletteFileBytes = 3 * 256;
constexpr std::size_t kEvenPaletteFileBytes = 3 * kPaletteColors;

// Refuses a file of any other length than 768 or 384 bytes with the reason,
// naming the file (name) and its length: for a reader that stops early on a
// long file.
Result<void> CheckPaletteFileSize(std::size_t size, const std::string& name);

// The palette of a file's bytes, or why not (CheckPaletteFileSize).
Result<Palette> ReadPaletteFile(std::span<const uint8_t> bytes, const std::string& name);

// The 768 bytes of a palette, each odd number's triple the even one's: the
// length the emulator reads (-palettep, -paletten).
std::vector<uint8_t> EncodePaletteFile(const Palette& palette);
