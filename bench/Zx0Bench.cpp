// ZX0 compression of what the raw exports write: the built-in font (1 KB)
// and a 64 KB map of a game's level (blank sky, ground, platforms and
// repeated decorations), plus 64 KB of noise, the case with no matches.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "document/Document.h"
#include "export/Zx0.h"

namespace {

std::vector<uint8_t> LevelMap(int width, int height) {
  std::mt19937 random(35);
  std::vector<uint8_t> cells(static_cast<size_t>(width) * height, 0);
  auto at = [&](int x, int y) -> uint8_t& { return cells[static_cast<size_t>(y) * width + x]; };
  for (int y = 0; y < height; ++y) {
    const int band = y % 24;
    for (int x = 0; x < width; ++x) {
      if (band >= 20) at(x, y) = static_cast<uint8_t>(0x40 + (band - 20) * 4 + x % 4);  // ground
      else if (band == 0 && random() % 9 == 0) at(x, y) = 0x21;  // a star now and then
    }
    if (band == 12 || band == 6) {  // platforms of random length
      for (int x = static_cast<int>(random() % 16); x < width; x += 20 + static_cast<int>(random() % 30))
        for (int i = 0; i < 6 && x + i < width; ++i) at(x + i, y) = static_cast<uint8_t>(0x50 + i);
    }
    if (band == 19) {  // trees on the ground, drawn from one shape
      for (int x = static_cast<int>(random() % 8); x + 3 < width; x += 12 + static_cast<int>(random() % 40))
        for (int i = 0; i < 3; ++i) at(x + i, y) = static_cast<uint8_t>(0x60 + i + random() % 2);
    }
  }
  return cells;
}

void Zx0Font(benchmark::State& state) {
  const std::span<const uint8_t> font(DefaultFont, kFontBytes);
  for (auto _ : state) benchmark::DoNotOptimize(CompressZx0(font));
}
BENCHMARK(Zx0Font)->Unit(benchmark::kMillisecond);

void Zx0Map64K(benchmark::State& state) {
  const std::vector<uint8_t> map = LevelMap(256, 256);
  for (auto _ : state) benchmark::DoNotOptimize(CompressZx0(map));
}
BENCHMARK(Zx0Map64K)->Unit(benchmark::kMillisecond)->Iterations(1);

void Zx0Noise64K(benchmark::State& state) {
  std::mt19937 random(64);
  std::vector<uint8_t> noise(65536);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
  for (auto _ : state) benchmark::DoNotOptimize(CompressZx0(noise));
}
BENCHMARK(Zx0Noise64K)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
