// The kernels in plain C++: what every processor runs, and what the other
// sets must match.
#include <cstring>

#include "render/kernels/KernelSets.h"

// Rows under 2 KB through the C library's copy, which has the widest stores
// the processor has; longer ones in 16-pixel blocks, all but the first and
// last aligned to cache lines (the last may overlap the one before it): for
// those the library turns to string instructions, slow on some processors.
void CopyRowsPortable(Pixel* first, std::size_t stride, int count, const Pixel* row,
                      std::size_t width) {
  if (width * sizeof(Pixel) < 2048) {
    for (int k = 0; k < count; ++k)
      std::memcpy(first + stride * std::size_t(k), row, width * sizeof(Pixel));
    return;
  }
  for (int k = 0; k < count; ++k) {
    Pixel* const out = first + stride * std::size_t(k);
    std::memcpy(out, row, 64);
    std::size_t i = 16 - reinterpret_cast<std::uintptr_t>(out) / sizeof(Pixel) % 16;
    for (; i + 16 < width; i += 16) std::memcpy(out + i, row + i, 64);
    std::memcpy(out + width - 16, row + width - 16, 64);
  }
}

namespace {

// Each pixel in blocks of four from its start; a block that runs past the
// pixel is overwritten by the next one.
void BuildCells(Pixel* out, const CellRow& cells) {
  const int scale = cells.scale, pitch = 8 * scale;
  for (int c = 0; c < cells.count; ++c) {
    Pixel* const cell = out + pitch * c;
    int index[8] = {};
    if (!(cells.plain >> c & 1)) CellIndexes(cells, c, index);
    for (int x = 0; x < 8; ++x) {
      const Pixel color = cells.plain >> c & 1 ? cells.plainColor : cells.colors[index[x]];
      const Pixel block[4] = {color, color, color, color};
      for (int k = 0; k < scale; k += 4) std::memcpy(cell + scale * x + k, block, sizeof block);
    }
    if (c > 0 && cells.line != nullptr) cell[0] = *cells.line;
  }
}

// Everything the loop needs is read into locals first: the stores might
// alias the cells. The line goes in after a cell's stores, not into the cell
// before them, where the stores would wait for it.
void MapRowCells(Pixel* first, Pixel* second, const MapCellRow& cells) {
  const int16_t* const rows = cells.rows;
  const Pixel(*const halves)[8] = cells.halves;
  const int count = cells.count;
  const bool lined = cells.line != nullptr;
  const Pixel line = lined ? *cells.line : 0;
  Pixel black[8];
  for (Pixel& p : black) p = cells.black;
  for (int c = 0; c < count; ++c) {
    const int row = rows[c];
    const Pixel* const left = row < 0 ? black : halves[row >> 4];
    const Pixel* const right = row < 0 ? black : halves[row & 15];
    Pixel* const a = first + 16 * c;
    Pixel* const b = second + 16 * c;
    std::memcpy(a, left, 8 * sizeof(Pixel));
    std::memcpy(a + 8, right, 8 * sizeof(Pixel));
    std::memcpy(b, left, 8 * sizeof(Pixel));
    std::memcpy(b + 8, right, 8 * sizeof(Pixel));
    if (lined && c > 0) a[0] = b[0] = line;
  }
}

}  // namespace

const Kernels kPortableKernels = {"portable", CopyRowsPortable, BuildCells, MapRowCells};
