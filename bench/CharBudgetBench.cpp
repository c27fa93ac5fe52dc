// The character budget on a workspace of 4 million cells (four maps of
// 1024 x 1024, rows in every font, fonts with twins): counting every font's
// usage, merging and compacting every font, and reducing a font to 32
// characters.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "map/CharMerge.h"
#include "map/CharReduce.h"
#include "map/CharUsage.h"

namespace {

struct BigWork {
  BigWork() {
    std::mt19937 random(34);
    doc = Document::StartUp();
    for (int f = 1; f <= kFontCount; ++f)
      for (int k = 0; k < 30; ++k) doc.FontBank[f][random() % kCharCount] = doc.FontBank[f][random() % kCharCount];
    for (int m = 0; m < 4; ++m) {
      AtariMap map = AtariMap::Blank(kAtariMapMaxSide, kAtariMapMaxSide);
      for (int r = 0; r < map.height; ++r) map.rows[r].font = uint8_t(1 + (r + m) % kFontCount);
      for (uint8_t& cell : map.cells) cell = uint8_t(random() % 200);
      maps.push_back(std::move(map));
    }
  }
  Document doc;
  std::vector<AtariMap> maps;
};

void BM_UsageOf4MCells(benchmark::State& state) {
  const BigWork work;
  std::vector<const AtariMap*> maps;
  for (const AtariMap& m : work.maps) maps.push_back(&m);
  for (auto _ : state) benchmark::DoNotOptimize(CountUsage(work.doc, maps, 1));
}
BENCHMARK(BM_UsageOf4MCells)->Name("CharBudget/Usage4MCells")->Unit(benchmark::kMillisecond);

// Every font merged, then compacted: ten passes of each over every cell.
void BM_MergeAndCompact4MCells(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BigWork work;
    std::vector<AtariMap*> maps;
    for (AtariMap& m : work.maps) maps.push_back(&m);
    state.ResumeTiming();
    for (int f = 1; f <= kFontCount; ++f) {
      MergeDuplicates(work.doc, maps, f, 1);
      CompactFont(work.doc, maps, f, 1);
    }
    benchmark::DoNotOptimize(work.maps.data());
  }
}
BENCHMARK(BM_MergeAndCompact4MCells)->Name("CharBudget/MergeAndCompact4MCells")->Unit(benchmark::kMillisecond);

// Every font, every one of its characters used, reduced to 32: ten plans
// (uses counted once each, 96 greedy merges) and carrying them out, so that
// every cell is counted and rewritten once.
void BM_Reduce4MCellsTo32(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BigWork work;
    std::vector<AtariMap*> maps;
    for (AtariMap& m : work.maps) maps.push_back(&m);
    const std::vector<const AtariMap*> readable(maps.begin(), maps.end());
    state.ResumeTiming();
    for (int f = 1; f <= kFontCount; ++f) {
      const ReducePlan plan = PlanReduce(work.doc, readable, f, 1, RowMode::HiRes, 32);
      benchmark::DoNotOptimize(ApplyReduce(work.doc, maps, plan));
    }
  }
}
BENCHMARK(BM_Reduce4MCellsTo32)->Name("CharBudget/Reduce4MCellsTo32")->Unit(benchmark::kMillisecond);

}  // namespace
