// The map editor's painter: a window of the largest map against the same
// window of a map no larger than it, a view the size of a large window against
// a plain fill of it, one changed cell, and the map file both ways.
#include <benchmark/benchmark.h>

#include <random>

#include "files/Codecs.h"
#include "map/MapPaint.h"
#include "render/kernels/Kernels.h"

namespace {

constexpr int kViewWidth = 1280, kViewHeight = 800;

const Document& BusyDocument() {
  static const Document doc = [] {
    Document d = Document::StartUp();
    std::mt19937 random(3);
    for (int f = 2; f <= kFontCount; ++f)
      for (Glyph& g : d.FontBank[f])
        for (uint8_t& row : g.rows) row = uint8_t(random());
    return d;
  }();
  return doc;
}

// Rows of both modes, fonts and colours, random cells.
AtariMap BusyMap(int width, int height) {
  std::mt19937 random(5);
  AtariMap map = AtariMap::Blank(width, height);
  for (int r = 0; r < height; ++r)
    map.rows[r] = MapRow{uint8_t(1 + r % kFontCount), r % 3 ? RowMode::HiRes : RowMode::Multicolor,
                         r % 2 == 0, {uint8_t(r), 24, 184, 134, 68}};
  for (uint8_t& cell : map.cells) cell = uint8_t(random());
  return map;
}

const AtariMap& LargestMap() {
  static const AtariMap map = BusyMap(kAtariMapMaxSide, kAtariMapMaxSide);
  return map;
}
const AtariMap& WindowSizedMap() {
  static const AtariMap map = BusyMap(kAtariWindowColumns, kAtariWindowRows);
  return map;
}

// 40 x 24 cells at the zoom, from the middle of the largest map or the whole
// of a map that size: the two figures should be the same.
void BM_MapWindow(benchmark::State& state, bool largest) {
  const int zoom = int(state.range(0));
  const AtariMap& map = largest ? LargestMap() : WindowSizedMap();
  MapPaintOptions o{.zoom = zoom};
  if (largest) o.firstColumn = o.firstRow = 500;
  PixelBuffer buf(kAtariWindowColumns * 8 * zoom, kAtariWindowRows * 8 * zoom);
  for (auto _ : state) {
    PaintAtariMap(map, BusyDocument(), o, buf);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_MapWindow, OfTheLargestMap, true)->Arg(1)->Arg(2)->Arg(4);
BENCHMARK_CAPTURE(BM_MapWindow, OfAMapThatSize, false)->Arg(1)->Arg(2)->Arg(4);

// The whole view painted anew; the plain fill below is the machine's speed
// of writing those pixels.
void BM_MapView1280x800(benchmark::State& state) {
  const int zoom = int(state.range(0));
  MapPaintOptions o{.zoom = zoom, .firstColumn = 300, .firstRow = 300, .grid = true, .frame = true,
                    .frameColumn = 310, .frameRow = 310};
  PixelBuffer buf(kViewWidth, kViewHeight);
  for (auto _ : state) {
    PaintAtariMap(LargestMap(), BusyDocument(), o, buf);
    ++o.firstColumn;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MapView1280x800)->Arg(1)->Arg(2)->Arg(4);

// What the view does on a scroll by one cell: move what stays, paint the
// column that comes into view. Held to twice the plain fill at zoom 2.
void BM_MapScrollByOneCell1280x800(benchmark::State& state) {
  const int zoom = int(state.range(0));
  MapPaintOptions o{.zoom = zoom, .firstColumn = 300, .firstRow = 300, .grid = true, .frame = true,
                    .frameColumn = 310, .frameRow = 310};
  PixelBuffer buf(kViewWidth, kViewHeight);
  PaintAtariMap(LargestMap(), BusyDocument(), o, buf);
  int step = 1;
  for (auto _ : state) {
    const MapPaintOptions before = o;
    o.firstColumn += step;
    if (o.firstColumn == 400 || o.firstColumn == 300) step = -step;
    ScrollAtariMapPicture(LargestMap(), BusyDocument(), before, o, buf);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MapScrollByOneCell1280x800)->Arg(1)->Arg(2)->Arg(4);

void BM_PlainFill1280x800(benchmark::State& state) {
  PixelBuffer buf(kViewWidth, kViewHeight);
  Pixel color = MakePixel(1, 2, 3);
  for (auto _ : state) {
    FillAtFullSpeed(buf.Row(0), std::size_t(kViewWidth) * kViewHeight, color++);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainFill1280x800);

// What a stamp repaints: one cell of the view.
void BM_MapOneCell(benchmark::State& state) {
  const int zoom = int(state.range(0));
  const MapPaintOptions o{.zoom = zoom, .firstColumn = 300, .firstRow = 300, .grid = true};
  PixelBuffer buf(kViewWidth, kViewHeight);
  PaintAtariMap(LargestMap(), BusyDocument(), o, buf);
  for (auto _ : state) {
    PaintAtariMapCells(LargestMap(), BusyDocument(), o, {305, 304, 1, 1}, buf);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MapOneCell)->Arg(1)->Arg(2)->Arg(4);

void BM_SaveLargestMap(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EncodeAtariMap(LargestMap()));
}
BENCHMARK(BM_SaveLargestMap)->Unit(benchmark::kMillisecond);

void BM_OpenLargestMap(benchmark::State& state) {
  const Bytes bytes = EncodeAtariMap(LargestMap());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeAtariMap(bytes));
}
BENCHMARK(BM_OpenLargestMap)->Unit(benchmark::kMillisecond);

}  // namespace
