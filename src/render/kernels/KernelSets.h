#pragma once
// The sets themselves, for the choice between them. The x86 ones exist only
// where the compiler builds x86 code.
#include "render/kernels/Kernels.h"

#if defined(__x86_64__) || defined(__i386__)
#define GLYPH_X86_KERNELS 1
#endif

extern const Kernels kPortableKernels;
// The one row copy of every set: wider stores bought too little over it.
void CopyRowsPortable(Pixel* first, std::size_t stride, int count, const Pixel* row,
                      std::size_t width);
#if defined(GLYPH_X86_KERNELS)
// AVX-512 bought under 2% of an event's cost over AVX2 and is not built.
extern const Kernels kAvx2Kernels;
void FillAvx2(Pixel* p, std::size_t n, Pixel color);
#endif

// The colour index of each of the eight pixels of a cell's row.
inline void CellIndexes(const CellRow& cells, int c, int out[8]) {
  const int cur = cells.cur[c], next = cells.next[c];
  for (int x = 0; x < 8; ++x) {
    const int pair = (cur >> (6 - (x & ~1))) & 3;
    switch (cells.kind) {
      case CellRow::kHires: out[x] = (cur >> (7 - x)) & 1; break;
      case CellRow::kGfx: out[x] = pair; break;
      case CellRow::kMask: out[x] = 4 * ((next >> (6 - (x & ~1))) & 3) + pair; break;
    }
  }
}
