#pragma once
// The view map's own file: "VEDT" and the 2400 cells, rows outer, columns
// inner, each a 32-bit little-endian integer. Project files carry the same cells.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/BinaryFile.h"

constexpr uint32_t kViewSignature = Signature("VEDT");
constexpr std::size_t kViewFileSize = 4 + 4 * 60 * 40;
constexpr const char* kViewFilters = "View Editor data (*.ved)|*.ved|All files (*.*)|*.*";

// The 2400 cells of ViewMap in file order.
void WriteViewCells(ByteWriter& out);
// Reads 2400 cells into ViewMap. A value other than -1 and 0..127 can only
// come from a damaged or foreign file; it becomes an empty cell.
void ReadViewCells(ByteReader& in);

// The whole file image of the current map.
std::vector<uint8_t> ViewFileBytes();
// Loads a file image into ViewMap; false, with the map unchanged, when it does
// not start with the signature.
bool ReadViewFileBytes(const std::vector<uint8_t>& bytes);

// The "Save View" and "Load View" buttons.
void SaveViewFile();
void LoadViewFile();
