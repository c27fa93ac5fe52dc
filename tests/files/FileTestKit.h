#pragma once
// Helpers shared by the file tests: byte building, the model tables as one
// comparable picture, folder listings and a file-size limit.
#include <sys/resource.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/State.h"
#include "support/FileSizeLimit.h"

using Bytes = std::vector<unsigned char>;

inline Bytes Repeat(std::size_t n, unsigned char value) { return Bytes(n, value); }
inline Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline Bytes LittleEndian(uint32_t v) {
  return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// Everything a load may change, to check that a failed one changed nothing.
struct ModelPicture {
  ModelPicture() {
    std::memcpy(fonts, FontBank, sizeof fonts);
    std::memcpy(sets, SetTable, sizeof sets);
    std::memcpy(registers, ColorRegisters, sizeof registers);
    std::memcpy(display, DisplayColors, sizeof display);
    std::memcpy(map, ViewMap, sizeof map);
    path = ProjectPath;
    current = {CurrentFont, CurrentSet, CurrentChar, LeftColor, RightColor, GfxMode};
  }
  bool operator==(const ModelPicture& o) const {
    return std::memcmp(fonts, o.fonts, sizeof fonts) == 0 &&
           std::memcmp(sets, o.sets, sizeof sets) == 0 &&
           std::memcmp(registers, o.registers, sizeof registers) == 0 &&
           std::memcmp(display, o.display, sizeof display) == 0 &&
           std::memcmp(map, o.map, sizeof map) == 0 && path == o.path && current == o.current;
  }
  uint8_t fonts[kFontCount + 1][kCharCount + 1][9][9];
  int32_t sets[kSetCount + 1][kSetCells + 1];
  int32_t registers[7];
  uint32_t display[7];
  int32_t map[kMapColumns + 1][kMapRows + 1];
  std::string path;
  std::vector<int32_t> current;
};

// The names in a folder, sorted.
std::vector<std::string> FolderListing(const std::string& folder);

