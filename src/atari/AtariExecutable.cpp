/*
 * Builds an Atari executable in memory by appending load segments to a byte vector.
 * BuildAtariExecutable patches a copy of the viewer program with the mode and colours, then writes
 * it, the font, the map and finally the run address through PutLoadSegment.
 */
#include "atari/AtariExecutable.h"

#include "atari/ViewerProgram.h"

namespace {

constexpr uint16_t kRunAddressVector = 0x02E0;  // RUNAD

void PutWord(std::vector<uint8_t>& out, unsigned word) {
  out.push_back(uint8_t(word & 0xFF));
  out.push_back(uint8_t(word >> 8));
}

}  // namespace

// The second address is that of the last byte, not one past it: two bytes at $02E0 are headed E0
// 02 E1 02. So bytes must not be empty, and the segment must end within 16 bits.
void PutLoadSegment(std::vector<uint8_t>& out, uint16_t address, std::span<const uint8_t> bytes) {
  PutWord(out, address);
  PutWord(out, address + bytes.size() - 1);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void PutRunAddress(std::vector<uint8_t>& out, uint16_t address) {
  const uint8_t run[2] = {uint8_t(address & 0xFF), uint8_t(address >> 8)};
  PutLoadSegment(out, kRunAddressVector, run);
}

std::array<uint8_t, kFontBytes> AtariFontBytes(const Font& font) {
  std::array<uint8_t, kFontBytes> bytes;
  for (int c = 0; c < kCharCount; ++c)
    for (int y = 0; y < 8; ++y) bytes[8 * c + y] = font[c].rows[y];
  return bytes;
}

std::array<uint8_t, kAtariMapBytes> MapBytes(const MapCells& map, uint8_t blank) {
  std::array<uint8_t, kAtariMapBytes> bytes{};
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapColumns; ++c) {
      // The map is indexed column first, the output row by row: column 3 of row 2 becomes byte 2 *
      // 60 + 3 = 123.
      const int code = map[c][r];
      bytes[r * kMapColumns + c] = IsCharCode(code) ? uint8_t(code) : blank;
    }
  return bytes;
}

MapCells FontShowcaseMap() {
  MapCells map;
  for (auto& column : map) column.fill(-1);
  // Centred in the 40 x 24 window, a blank row between the rows of 32.
  for (int c = 0; c < kCharCount; ++c) map[4 + c % 32][8 + 2 * (c / 32)] = c;
  return map;
}

std::array<uint8_t, 5> ViewerColors(const Colors& colors, bool gfx) {
  const auto reg = [&](int index) { return uint8_t(colors.ColorRegisters[index]); };
  if (gfx) return {reg(kPf0), reg(kPf1), reg(kPf2), reg(kPf3), reg(kBak)};
  return {0, reg(kLum), reg(kBak), 0, reg(kBak)};
}

std::vector<uint8_t> BuildAtariExecutable(const Font& font, const MapCells& map,
                                          const Colors& colors, bool gfx, uint8_t blank) {
  std::vector<uint8_t> program = ViewerProgram();
  // The mode and colours are bytes inside the program, so they have to be set before its segment
  // is written.
  program[kViewerModeOffset] = gfx ? 4 : 2;
  const std::array<uint8_t, 5> registers = ViewerColors(colors, gfx);
  std::copy(registers.begin(), registers.end(), program.begin() + kViewerColorsOffset);

  const std::array<uint8_t, kAtariMapBytes> mapBytes = MapBytes(map, blank);

  std::vector<uint8_t> out = {0xFF, 0xFF};
  PutLoadSegment(out, kViewerAddress, program);
  PutLoadSegment(out, kViewerFontAddress, AtariFontBytes(font));
  PutLoadSegment(out, kViewerMapAddress, mapBytes);
  PutRunAddress(out, kViewerAddress + kViewerEntryOffset);
  return out;
}
