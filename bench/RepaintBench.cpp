// RepaintAll against a plain fill of the same canvas buffers: the fill writes
// every pixel as fast as the machine can, so the ratio of the two figures
// tells how much the painting costs beyond touching each pixel once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BusyEditor.h"
#include "render/kernels/Kernels.h"

namespace {

std::vector<Canvas> RepaintedCanvases(bool viewOpen) {
  std::vector<Canvas> canvases = {Canvas::FontStrip,   Canvas::SetThumb,  Canvas::SetCanvas,
                                  Canvas::CharCanvas,  Canvas::CharPreview, Canvas::LumSwatch,
                                  Canvas::BakSwatch,   Canvas::Pf0Swatch, Canvas::Pf1Swatch,
                                  Canvas::Pf2Swatch,   Canvas::Pf3Swatch};
  if (viewOpen) canvases.push_back(Canvas::ViewMap);
  return canvases;
}

void BM_RepaintAll(benchmark::State& state, Mode mode, bool viewOpen) {
  BusyEditor busy(mode, viewOpen);
  for (auto _ : state) {
    RepaintAll(busy.ed);
    benchmark::ClobberMemory();
  }
}

// The machine's own speed of writing pixels, whichever set of kernels the
// repaint uses.
void FillAll(Editor& ed, const std::vector<Canvas>& canvases, Pixel color) {
  for (Canvas c : canvases) {
    PixelBuffer& b = ed.CanvasBuffer(c);
    FillAtFullSpeed(b.Row(0), std::size_t(b.Width()) * std::size_t(b.Height()), color);
  }
}

void BM_PlainFill(benchmark::State& state, Mode mode, bool viewOpen) {
  BusyEditor busy(mode, viewOpen);
  const std::vector<Canvas> canvases = RepaintedCanvases(viewOpen);
  Pixel color = MakePixel(1, 2, 3);
  for (auto _ : state) {
    FillAll(busy.ed, canvases, color);
    benchmark::ClobberMemory();
    ++color;
  }
}

// Both, taking turns in batches, so that a busy machine slows both alike; the
// best batch of each gives the figures and their ratio.
void BM_RepaintToFill(benchmark::State& state, Mode mode, bool viewOpen) {
  using Clock = std::chrono::steady_clock;
  constexpr int kBatch = 20;
  BusyEditor busy(mode, viewOpen);
  const std::vector<Canvas> canvases = RepaintedCanvases(viewOpen);
  double bestRepaint = 1e30, bestFill = 1e30;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int k = 0; k < kBatch; ++k) RepaintAll(busy.ed);
    benchmark::ClobberMemory();
    const auto painted = Clock::now();
    for (int k = 0; k < kBatch; ++k) FillAll(busy.ed, canvases, MakePixel(k, 2, 3));
    benchmark::ClobberMemory();
    const auto filled = Clock::now();
    bestRepaint = std::min(bestRepaint, std::chrono::duration<double, std::micro>(painted - start).count());
    bestFill = std::min(bestFill, std::chrono::duration<double, std::micro>(filled - painted).count());
  }
  state.counters["repaint_us"] = bestRepaint / kBatch;
  state.counters["fill_us"] = bestFill / kBatch;
  state.counters["ratio"] = bestRepaint / bestFill;
  state.SetLabel(ActiveKernels().name);
}

#define REPAINT_PAIR(name, mode, view)                                       \
  BENCHMARK_CAPTURE(BM_RepaintAll, name, mode, view)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(BM_PlainFill, name, mode, view)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(BM_RepaintToFill, name, mode, view)->Unit(benchmark::kMicrosecond)

REPAINT_PAIR(Hires, kHires, false);
REPAINT_PAIR(Gfx, kGfx, false);
REPAINT_PAIR(Mask, kMask, false);
REPAINT_PAIR(HiresViewOpen, kHires, true);
REPAINT_PAIR(GfxViewOpen, kGfx, true);
REPAINT_PAIR(MaskViewOpen, kMask, true);

}  // namespace
