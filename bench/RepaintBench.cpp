// RepaintAll against a plain fill of the same canvas buffers: the fill writes
// every pixel as fast as the machine can, so the ratio of the two figures
// tells how much the painting costs beyond touching each pixel once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/Editor.h"
#include "app/Repaint.h"
#include "app/Ui.h"
#include "render/kernels/Kernels.h"

namespace {

enum Mode { kHires, kGfx, kMask };

// A busy editor: the built-in font in fonts 1 and 2 (so Mask has a layer to
// show), a full set with a few empty cells, a character in the editor and,
// while open, a full view map.
struct BusyEditor {
  BusyEditor(Mode mode, bool viewOpen) {
    Document& doc = ed.doc;
    Session& session = ed.session;
    for (int c = 0; c < kCharCount; ++c) doc.FontBank[2][c] = doc.FontBank[1][(c + 33) % kCharCount];
    for (int n = 0; n < kSetCells; ++n) doc.SetTable[1][n] = n % 6 == 5 ? -1 : 33 + n;
    for (int c = 0; c < kMapColumns; ++c)
      for (int r = 0; r < kMapRows; ++r) doc.ViewMap[c][r] = (c + r) % kCharCount;
    session.CurrentChar = 33;
    session.GfxMode = mode != kHires;
    session.Display = mode == kMask ? DisplayMode::Mask : DisplayMode::Normal;
    session.ViewEditorOpen = viewOpen;
    PaintAllSwatches(ed);
  }
  QuietUi ui;
  Editor ed{ui};
};

std::vector<Canvas> RepaintedCanvases(bool viewOpen) {
  std::vector<Canvas> canvases = {Canvas::FontStrip, Canvas::SetThumb, Canvas::SetCanvas,
                                  Canvas::CharCanvas, Canvas::CharPreview};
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
