#pragma once
// Where each part sits in the program's files. Every file but the font files
// starts with a four-letter signature; numbers are little-endian.
#include <cstddef>
#include <cstdint>

#include "document/Document.h"
#include "document/Workspace.h"

// A four-letter signature as the 32-bit little-endian number it is stored as.
constexpr uint32_t Signature(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
         uint32_t(uint8_t(s[3])) << 24;
}

constexpr std::size_t kSignatureSize = 4;
// Set cells are one byte each: 0..127 a character, 255 an empty cell.
constexpr std::size_t kSetBytes = kSetCells;
// Colours: six register bytes, then six display colours of four bytes.
constexpr std::size_t kColorBytes = 6 + 4 * 6;
// The view map: 2400 32-bit cells, rows outer, columns inner.
constexpr std::size_t kMapFileBytes = 4 * kMapColumns * kMapRows;

constexpr std::size_t kFontFileSize = kFontBytes;
constexpr std::size_t kSetFileSize = kSignatureSize + kSetBytes;
constexpr std::size_t kAllSetsFileSize = kSignatureSize + kSetCount * kSetBytes;
constexpr std::size_t kColorFileSize = kSignatureSize + kColorBytes;
constexpr std::size_t kViewFileSize = kSignatureSize + kMapFileBytes;

// The project file: the ten fonts, the hundred sets, the colours, the map.
constexpr std::size_t kProjectFontsAt = kSignatureSize;
constexpr std::size_t kProjectSetsAt = kProjectFontsAt + kFontCount * kFontBytes;
constexpr std::size_t kProjectColorsAt = kProjectSetsAt + kSetCount * kSetBytes;
constexpr std::size_t kProjectMapAt = kProjectColorsAt + kColorBytes;
constexpr std::size_t kProjectFileSize = kProjectMapAt + kMapFileBytes;
static_assert(kProjectFileSize == 22374);

constexpr uint32_t kSetSignature = Signature("QVXS");
constexpr uint32_t kAllSetsSignature = Signature("LVXS");
constexpr uint32_t kColorSignature = Signature("QVXC");
constexpr uint32_t kProjectSignature = Signature("FPRJ");
constexpr uint32_t kViewSignature = Signature("VEDT");

// The map editor's map: a head, eight bytes a row, one byte a cell.
constexpr uint32_t kAtariMapSignature = Signature("GBMP");
constexpr int kAtariMapVersion = 1;
constexpr std::size_t kAtariMapHeadSize = kSignatureSize + 2 + 2 + 2;
constexpr std::size_t kAtariMapRowBytes = 8;
constexpr std::size_t AtariMapFileSize(int width, int height) {
  return kAtariMapHeadSize + kAtariMapRowBytes * std::size_t(height) + std::size_t(width) * std::size_t(height);
}

// The workspace: a head, then chunks of a tag, a length, the bytes and a
// CRC-32 of tag and bytes: the project, the maps, an empty end.
constexpr uint32_t kWorkspaceSignature = Signature("GBWS");
constexpr int kWorkspaceVersion = 1;
constexpr std::size_t kWorkspaceHeadSize = kSignatureSize + 2;
constexpr std::size_t kChunkHeadSize = 4 + 4;
constexpr std::size_t kChunkTailSize = 4;
constexpr std::size_t kChunkFrameSize = kChunkHeadSize + kChunkTailSize;
// The largest workspace: 256 maps of 1024 x 1024 cells with names of 64
// bytes, about 271 MB.
constexpr std::size_t kWorkspaceMaxFileSize =
    kWorkspaceHeadSize + kChunkFrameSize + kProjectFileSize +
    kWorkspaceMaxMaps * (kChunkFrameSize + 2 + kMapNameMaxBytes +
                         AtariMapFileSize(kAtariMapMaxSide, kAtariMapMaxSide)) +
    kChunkFrameSize;
