#pragma once
// The few routines that write most of the canvases' pixels, in sets built for
// what a processor may have: portable C++ that any compiler builds for any
// processor, and an x86 set in AVX2. One set is chosen when the program
// starts: the widest the processor has, or the one named by
// GLYPHBENCH_KERNELS (portable, avx2) for tests and bug reports.
// Every set paints the same pixels; render/LiteralPainting.h says which.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pixels/PixelBuffer.h"

// A row of character cells side by side, each 8 x scale screen pixels: a
// row of a character in the colours of its mode, or one colour.
struct CellRow {
  enum Kind : uint8_t { kHires, kGfx, kMask };
  // The colours, indexed in hi-res by the pixel, in GFX by its pair's value,
  // in Mask drawing by 4 x the next font's pair + the current pair.
  const Pixel* colors;
  Kind kind;
  int scale;  // 1..32
  int count;  // cells, 1..kMaxCells
  static constexpr int kMaxCells = 5;
  uint8_t cur[kMaxCells] = {}, next[kMaxCells] = {};  // next: the next font's row (Mask)
  uint32_t plain = 0;  // bit c: cell c shows plainColor
  Pixel plainColor = 0;
  const Pixel* line = nullptr;  // when given, it covers the first pixel of cells 1 on
};

// One glyph row of a row of view map cells, 16 screen pixels a cell.
struct MapCellRow {
  const int16_t* rows;      // per cell: the glyph's row byte, -1 for a black cell
  int count;
  const Pixel (*halves)[8];  // the 8 screen pixels of each half row, bit 3 of the index the leftmost
  Pixel black;
  const Pixel* line = nullptr;  // when given, it covers the first pixel of cells 1 on
};

struct Kernels {
  const char* name;
  // Copies row (width >= 16 pixels) to count rows, stride pixels apart from first.
  void (*copyRows)(Pixel* first, std::size_t stride, int count, const Pixel* row,
                   std::size_t width);
  // Writes the cells from out on; stores may run up to kRowSlack pixels past them.
  void (*buildCells)(Pixel* out, const CellRow& cells);
  // Writes the cells to both canvas rows of a glyph row.
  void (*mapRow)(Pixel* first, Pixel* second, const MapCellRow& cells);
};

constexpr int kRowSlack = 16;

// A fill in the widest stores the processor has: the speed of writing pixels
// that the benchmark holds the painters to.
void FillAtFullSpeed(Pixel* p, std::size_t n, Pixel color);

// The set named by GLYPHBENCH_KERNELS, or the best; a warning on standard
// error when the name cannot be followed. The front ends call it first thing.
void ChooseKernelsAtStart();
// The set in use (ChooseKernelsAtStart's, if nothing chose one before).
const Kernels& ActiveKernels();
// Every set this processor can run, the portable one first.
std::vector<const Kernels*> SupportedKernels();
// Paints with set from now on (tests; set must be supported).
void UseKernels(const Kernels& set);

// The set named by a GLYPHBENCH_KERNELS value (null or "" for the best), the
// best supported one instead when the named one cannot run here, with warning
// saying so (empty otherwise).
const Kernels& ChooseKernels(const char* name, std::string* warning);
