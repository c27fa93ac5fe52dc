#pragma once
// An event's cost as a ratio of a reference paint, both measured in the same
// run: batches of each in turn, the best batch of each kept, so that a busy
// machine slows both alike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

// Counters event_us, <reference>_us (per call) and ratio.
inline void MeasureEventRatio(benchmark::State& state, const std::function<void(int)>& event,
                              const std::function<void()>& reference, const std::string& referenceName) {
  using Clock = std::chrono::steady_clock;
  const auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  constexpr int kBatch = 20;
  double bestEvent = 1e30, bestReference = 1e30;
  int k = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < kBatch; ++i) event(k++);
    benchmark::ClobberMemory();
    const auto handled = Clock::now();
    for (int i = 0; i < kBatch; ++i) reference();
    benchmark::ClobberMemory();
    const auto painted = Clock::now();
    bestEvent = std::min(bestEvent, micros(handled - start));
    bestReference = std::min(bestReference, micros(painted - handled));
  }
  state.counters["event_us"] = bestEvent / kBatch;
  state.counters[referenceName + "_us"] = bestReference / kBatch;
  state.counters["ratio"] = bestEvent / bestReference;
}
