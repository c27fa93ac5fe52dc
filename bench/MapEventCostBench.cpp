// What the map window's events cost against painting its whole view, in the
// same run: a 1024 x 1024 map of mixed rows at zoom 2 in a 1280 x 800 view.
// ratio is the event's cost (handling it and painting what it changed) over
// the reference's; a stamped cell should cost a few hundredths of a view, a
// scroll by a column a fifth at most, a glyph drawn in the main window with
// the map open less than a third of repainting both windows.
#include <benchmark/benchmark.h>

#include <functional>
#include <random>

#include "BusyEditor.h"
#include "EventRatio.h"
#include "app/Dispatch.h"
#include "app/map/MapEditor.h"
#include "app/map/MapList.h"
#include "map/MapPaint.h"
#include "render/CanvasGeometry.h"

namespace {

constexpr int kViewWidth = 1280, kViewHeight = 800;

// The busy editor with a large mixed map open in its window.
struct MapOpen {
  MapOpen() : busy(kHires, false) {
    std::mt19937 random(1024);
    AtariMap map = AtariMap::Blank(kAtariMapMaxSide, kAtariMapMaxSide);
    for (int r = 0; r < map.height; ++r) {
      map.rows[r].font = uint8_t(1 + r % 2);
      map.rows[r].mode = r % 3 ? RowMode::HiRes : RowMode::Multicolor;
      map.rows[r].ownColors = r % 5 == 0;
    }
    for (uint8_t& cell : map.cells) cell = uint8_t(random());
    Editor& ed = busy.ed;
    ed.mapEditor.map = std::move(map);
    OpenMapEditor(ed);
    Dispatch(ed, AppWindow::Map, Event::Resized(kViewWidth, kViewHeight));
    Dispatch(ed, AppWindow::Map, Event::Value(Gadget::MapHScroll, 300));
    Dispatch(ed, AppWindow::Map, Event::Value(Gadget::MapVScroll, 300));
  }
  BusyEditor busy;
};

// event(k) hands the k-th event of the case to the editor; reference paints
// what the event is measured against.
void Measure(benchmark::State& state, const std::function<void(Editor&, int)>& event,
             const std::function<void(Editor&, PixelBuffer&)>& reference) {
  MapOpen open;
  Editor& ed = open.busy.ed;
  PixelBuffer whole(kViewWidth, kViewHeight);
  MeasureEventRatio(state, [&](int k) { event(ed, k); }, [&] { reference(ed, whole); }, "reference");
}

void PaintView(Editor& ed, PixelBuffer& whole) {
  PaintAtariMap(ed.mapEditor.map, ed.doc, MapPaintOptionsOf(ed.mapEditor), whole);
}

// One cell stamped: a press and its release, the buttons taking turns so that
// the cell really changes.
void BM_MapStroke(benchmark::State& state) {
  Measure(
      state,
      [](Editor& ed, int k) {
        const int x = 16 * 20 + 8, y = 16 * 12 + 8;
        const int buttons = k % 2 ? kRightButton : kLeftButton;
        Dispatch(ed, AppWindow::Map, Event::Mouse(Gadget::MapCanvas, CanvasEventType::Press, x, y, buttons));
        Dispatch(ed, AppWindow::Map, Event::Mouse(Gadget::MapCanvas, CanvasEventType::Release, x, y, 0));
      },
      PaintView);
}

// The view scrolled by one column, right and back.
void BM_MapScrollColumn(benchmark::State& state) {
  Measure(
      state,
      [](Editor& ed, int k) { Dispatch(ed, AppWindow::Map, Event::Value(Gadget::MapHScroll, 300 + k % 2)); },
      PaintView);
}

// A pixel drawn in the character editor, in a character the open map shows,
// against a full repaint of the main window and of the map's view.
void BM_GlyphEditMapOpen(benchmark::State& state) {
  const CellGrid pixels = kCharCanvasGeometry.Pixels();
  Measure(
      state,
      [&](Editor& ed, int k) {
        Dispatch(ed, AppWindow::Main,
                 Event::Mouse(Gadget::CharCanvas, CanvasEventType::Move, pixels.CentreX(3 + k % 2),
                              pixels.CentreY(4), k % 4 < 2 ? kLeftButton : kRightButton));
      },
      // A full repaint paints every main canvas and, the map being open, its whole view.
      [](Editor& ed, PixelBuffer&) { RepaintAll(ed); });
}

}  // namespace

BENCHMARK(BM_MapStroke)->Name("EventCost/MapStroke")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapScrollColumn)->Name("EventCost/MapScrollColumn")->Unit(benchmark::kMicrosecond);

// A click in the list of maps between two large maps: the one left goes back
// to the list with its picture, the other comes out of it with its own.
void BM_MapSwitch(benchmark::State& state) {
  Measure(
      state,
      [](Editor& ed, int k) {
        if (ed.mapEditor.maps.size() < 2) AddMap(ed, "Other", ed.mapEditor.map, "");
        Dispatch(ed, AppWindow::Map, Event::Value(Gadget::MapList, k % 2));
      },
      PaintView);
}
BENCHMARK(BM_MapSwitch)->Name("EventCost/MapSwitch")->Unit(benchmark::kMicrosecond);

// The same going round five maps, more than the pictures kept: every switch
// paints the map it opens.
void BM_MapSwitchRoundRobin(benchmark::State& state) {
  Measure(
      state,
      [](Editor& ed, int k) {
        while (ed.mapEditor.maps.size() < 5) AddMap(ed, "Other", ed.mapEditor.map, "");
        Dispatch(ed, AppWindow::Map, Event::Value(Gadget::MapList, k % 5));
      },
      PaintView);
}
BENCHMARK(BM_MapSwitchRoundRobin)->Name("EventCost/MapSwitchRoundRobin")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlyphEditMapOpen)->Name("EventCost/GlyphEditMapOpen")->Unit(benchmark::kMicrosecond);
