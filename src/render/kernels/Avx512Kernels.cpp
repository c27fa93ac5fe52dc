// The kernels in AVX-512: sixteen pixels, a cache line, a store; colours
// picked and spread by permutes.
#include "render/kernels/KernelSets.h"

#if defined(GLYPH_X86_KERNELS)
// GCC 12's AVX-512 header warns about its own undefined placeholder values.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#define AVX512 __attribute__((target("avx512f")))

namespace {

// The colours of a cell's eight pixels in lanes 0..7.
AVX512 inline __m512i CellColors(const CellRow& cells, int c, __m512i table) {
  if (cells.plain >> c & 1) return _mm512_set1_epi32(int(cells.plainColor));
  const __m512i cur = _mm512_set1_epi32(cells.cur[c]);
  const __m512i pairShift = _mm512_setr_epi32(6, 6, 4, 4, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m512i three = _mm512_set1_epi32(3);
  __m512i index;
  switch (cells.kind) {
    case CellRow::kHires:
      index = _mm512_and_si512(
          _mm512_srlv_epi32(cur, _mm512_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)),
          _mm512_set1_epi32(1));
      break;
    case CellRow::kGfx: index = _mm512_and_si512(_mm512_srlv_epi32(cur, pairShift), three); break;
    default: {
      const __m512i next = _mm512_set1_epi32(cells.next[c]);
      index = _mm512_add_epi32(
          _mm512_slli_epi32(_mm512_and_si512(_mm512_srlv_epi32(next, pairShift), three), 2),
          _mm512_and_si512(_mm512_srlv_epi32(cur, pairShift), three));
    }
  }
  return _mm512_permutexvar_epi32(index, table);
}

// Store j of a cell shows pixels (16 j + lane) / scale: the division as a
// multiplication, exact for the pixels of a cell of scale 32 or less.
AVX512 void BuildCells(Pixel* out, const CellRow& cells) {
  const int scale = cells.scale, stores = (8 * scale + 15) / 16;
  const __m512i table = _mm512_loadu_si512(cells.colors);
  const __m512i reciprocal = _mm512_set1_epi32((65536 + scale - 1) / scale);
  __m512i from[16];
  for (int j = 0; j < stores; ++j) {
    const __m512i n = _mm512_add_epi32(
        _mm512_set1_epi32(16 * j),
        _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    from[j] = _mm512_min_epi32(_mm512_srli_epi32(_mm512_mullo_epi32(n, reciprocal), 16),
                               _mm512_set1_epi32(7));
  }
  const __m512i line = _mm512_set1_epi32(cells.line != nullptr ? int(*cells.line) : 0);
  for (int c = 0; c < cells.count; ++c) {
    Pixel* const cell = out + 8 * scale * c;
    const __m512i colors = CellColors(cells, c, table);
    __m512i v = _mm512_permutexvar_epi32(from[0], colors);
    if (c > 0 && cells.line != nullptr) v = _mm512_mask_mov_epi32(v, 1, line);
    _mm512_storeu_si512(cell, v);
    for (int j = 1; j < stores; ++j)
      _mm512_storeu_si512(cell + 16 * j, _mm512_permutexvar_epi32(from[j], colors));
  }
}

// A cell's two half rows put together in a register, the line included, and
// stored once to each row.
AVX512 void MapRowCells(Pixel* first, Pixel* second, const MapRow& cells) {
  const __m256i black = _mm256_set1_epi32(int(cells.black));
  const __m512i line = _mm512_set1_epi32(cells.line != nullptr ? int(*cells.line) : 0);
  const __mmask16 lined = cells.line != nullptr ? 1 : 0;
  for (int c = 0; c < cells.count; ++c) {
    const int row = cells.rows[c];
    __m256i left = black, right = black;
    if (row >= 0) {
      left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells.halves[row >> 4]));
      right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells.halves[row & 15]));
    }
    __m512i v = _mm512_inserti64x4(_mm512_castsi256_si512(left), right, 1);
    if (c > 0) v = _mm512_mask_mov_epi32(v, lined, line);
    _mm512_storeu_si512(first + 16 * c, v);
    _mm512_storeu_si512(second + 16 * c, v);
  }
}

}  // namespace

AVX512 void FillAvx512(Pixel* p, std::size_t n, Pixel color) {
  const __m512i v = _mm512_set1_epi32(int(color));
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) _mm512_storeu_si512(p + i, v);
  for (; i < n; ++i) p[i] = color;
}

const Kernels kAvx512Kernels = {"avx512", CopyRowsPortable, BuildCells, MapRowCells};
#endif
