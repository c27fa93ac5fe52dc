// What the events of everyday drawing cost against a full RepaintAll of the
// same editor, measured in turns so that a busy machine slows both alike:
// ratio is the event's cost (handling and painting what it changed) over
// the repaint's. A drawn pixel should cost a small part of a repaint, and a
// quick drag across many cells no more than one.
#include <benchmark/benchmark.h>

#include <functional>

#include "BusyEditor.h"
#include "EventRatio.h"
#include "app/Dispatch.h"
#include "app/main/MainEvent.h"
#include "render/CanvasGeometry.h"
#include "render/kernels/Kernels.h"

namespace {

// event(k) hands the k-th event of the case to the editor.
void MeasureAgainstRepaint(benchmark::State& state, Mode mode,
                           const std::function<void(Editor&, int)>& event) {
  BusyEditor busy(mode, true);
  Editor& ed = busy.ed;
  MeasureEventRatio(state, [&](int k) { event(ed, k); }, [&] { RepaintAll(ed); }, "repaint");
  state.SetLabel(ActiveKernels().name);
}

Event MouseAt(Gadget canvas, const CellGrid& grid, int column, int row, int buttons) {
  return Event::Mouse(canvas, CanvasEventType::Move, grid.CentreX(column), grid.CentreY(row), buttons);
}

// A pixel drawn on the character canvas while the view editor shows the map:
// a drag between two neighbouring pixels, the buttons taking turns so that
// the pixel really changes.
void BM_DrawPixel(benchmark::State& state, Mode mode) {
  const CellGrid pixels = kCharCanvasGeometry.Pixels();
  MeasureAgainstRepaint(state, mode, [&](Editor& ed, int k) {
    Dispatch(ed, AppWindow::Main, MouseAt(Gadget::CharCanvas, pixels, 3 + k % 2, 4, k % 4 < 2 ? kLeftButton : kRightButton));
  });
}

// One move of a drag on the set canvas 8 pixels from the last, across a tile
// edge: the cells between are drawn too, and everything is painted once.
void BM_Drag8Cells(benchmark::State& state, Mode mode) {
  const CellGrid pixels = kSetCanvasGeometry.Pixels();
  MeasureAgainstRepaint(state, mode, [&](Editor& ed, int k) {
    Dispatch(ed, AppWindow::Main, MouseAt(Gadget::SetCanvas, pixels, k % 2 ? 12 : 4, 5, kLeftButton));
  });
}

// The next font and back: every canvas shows another font.
void BM_FontSwitch(benchmark::State& state, Mode mode) {
  MeasureAgainstRepaint(state, mode, [](Editor& ed, int k) {
    Dispatch(ed, AppWindow::Main, Event::Press(k % 2 ? Gadget::FontPrev : Gadget::FontNext));
  });
}

}  // namespace

BENCHMARK_CAPTURE(BM_DrawPixel, Hires, kHires)->Name("EventCost/DrawPixel/Hires")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawPixel, Gfx, kGfx)->Name("EventCost/DrawPixel/Gfx")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawPixel, Mask, kMask)->Name("EventCost/DrawPixel/Mask")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Drag8Cells, Hires, kHires)->Name("EventCost/Drag8Cells/Hires")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Drag8Cells, Gfx, kGfx)->Name("EventCost/Drag8Cells/Gfx")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Drag8Cells, Mask, kMask)->Name("EventCost/Drag8Cells/Mask")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FontSwitch, Hires, kHires)->Name("EventCost/FontSwitch/Hires")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FontSwitch, Gfx, kGfx)->Name("EventCost/FontSwitch/Gfx")->Unit(benchmark::kMicrosecond);
