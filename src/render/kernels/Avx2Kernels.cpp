// The kernels in AVX2: eight pixels a store, colours picked and spread by
// permutes.
#include "render/kernels/KernelSets.h"

#if defined(GLYPH_X86_KERNELS)
#include <immintrin.h>

#define AVX2 __attribute__((target("avx2")))

namespace {

// Unaligned stores, since a cell starts at any multiple of 8 x scale pixels from out and out
// itself may lie anywhere.
AVX2 inline void Store8(Pixel* out, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v);
}

// The colours of a cell's eight pixels, one a lane.
AVX2 inline __m256i CellColors(const CellRow& cells, int c, __m256i low, __m256i high) {
  if (cells.plain >> c & 1) return _mm256_set1_epi32(int(cells.plainColor));
  const __m256i cur = _mm256_set1_epi32(cells.cur[c]);
  // Neighbouring lanes share a shift, so each pair colours two pixels: the row byte 0xB1 (10 11 00
  // 01) gives 2 2 3 3 0 0 1 1.
  const __m256i pairShift = _mm256_setr_epi32(6, 6, 4, 4, 2, 2, 0, 0);
  const __m256i three = _mm256_set1_epi32(3);
  __m256i index;
  switch (cells.kind) {
    case CellRow::kHires:
      index = _mm256_and_si256(_mm256_srlv_epi32(cur, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)),
                               _mm256_set1_epi32(1));
      break;
    case CellRow::kGfx: index = _mm256_and_si256(_mm256_srlv_epi32(cur, pairShift), three); break;
    default: {
      const __m256i next = _mm256_set1_epi32(cells.next[c]);
      index = _mm256_add_epi32(
          _mm256_slli_epi32(_mm256_and_si256(_mm256_srlv_epi32(next, pairShift), three), 2),
          _mm256_and_si256(_mm256_srlv_epi32(cur, pairShift), three));
    }
  }
  // A permute reads only the low three bits of an index, so both halves of the table are looked up
  // and indexes above 7 take the high one: next pair 3 and current pair 1 give 13, which is
  // high[5], colour 13.
  return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, index),
                            _mm256_permutevar8x32_epi32(high, index),
                            _mm256_cmpgt_epi32(index, _mm256_set1_epi32(7)));
}

// Store j of a cell shows pixels (8 j + lane) / scale: the division as a
// multiplication, exact for the pixels of a cell of scale 32 or less.
AVX2 void BuildCells(Pixel* out, const CellRow& cells) {
  const int scale = cells.scale, stores = scale;
  // All 16 colours are loaded whatever the kind, so the table must have 16 readable entries even
  // in hi-res.
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells.colors));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells.colors + 8));
  // Rounded up, because rounding down would miss exact multiples: at scale 3 it is 21846, and
  // pixel 3 gives 65538 >> 16 = 1, where 21845 would give 0.
  const __m256i reciprocal = _mm256_set1_epi32((65536 + scale - 1) / scale);
  __m256i from[32];
  for (int j = 0; j < stores; ++j) {
    const __m256i n = _mm256_add_epi32(_mm256_set1_epi32(8 * j), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    from[j] = _mm256_min_epi32(_mm256_srli_epi32(_mm256_mullo_epi32(n, reciprocal), 16),
                               _mm256_set1_epi32(7));
  }
  const __m256i line = _mm256_set1_epi32(cells.line != nullptr ? int(*cells.line) : 0);
  for (int c = 0; c < cells.count; ++c) {
    Pixel* const cell = out + 8 * scale * c;
    const __m256i colors = CellColors(cells, c, low, high);
    __m256i v = _mm256_permutevar8x32_epi32(colors, from[0]);
    // Blend mask 1 replaces lane 0 alone. Cell 0 keeps its first pixel, as the line only separates
    // neighbours.
    if (c > 0 && cells.line != nullptr) v = _mm256_blend_epi32(v, line, 1);
    Store8(cell, v);
    for (int j = 1; j < stores; ++j) Store8(cell + 8 * j, _mm256_permutevar8x32_epi32(colors, from[j]));
  }
}

AVX2 void MapRowCells(Pixel* first, Pixel* second, const MapCellRow& cells) {
  const __m256i black = _mm256_set1_epi32(int(cells.black));
  const __m256i line = _mm256_set1_epi32(cells.line != nullptr ? int(*cells.line) : 0);
  const int lined = cells.line != nullptr ? 1 : 0;
  for (int c = 0; c < cells.count; ++c) {
    const int row = cells.rows[c];
    __m256i left = black, right = black;
    // The sign is tested before halves is touched: the map painter passes null halves when it has
    // no font, with -1 in each row. A row of 0xA5 shows halves[10], then halves[5].
    if (row >= 0) {
      left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells.halves[row >> 4]));
      right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells.halves[row & 15]));
    }
    if (c > 0 && lined) left = _mm256_blend_epi32(left, line, 1);
    Store8(first + 16 * c, left);
    Store8(first + 16 * c + 8, right);
    Store8(second + 16 * c, left);
    Store8(second + 16 * c + 8, right);
  }
}

}  // namespace

AVX2 void FillAvx2(Pixel* p, std::size_t n, Pixel color) {
  const __m256i v = _mm256_set1_epi32(int(color));
  std::size_t i = 0;
  // Whole stores only while eight pixels remain, so nothing past n is written: 19 pixels take two
  // stores and three single writes.
  for (; i + 8 <= n; i += 8) Store8(p + i, v);
  for (; i < n; ++i) p[i] = color;
}

const Kernels kAvx2Kernels = {"avx2", CopyRowsPortable, BuildCells, MapRowCells};
#endif
