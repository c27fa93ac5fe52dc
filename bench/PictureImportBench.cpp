// Importing the largest screen picture: 480 x 320 pixels, 60 x 40 cells all
// different, read from its PNG, cut into cells and merged down to 128
// characters, hi-res and GFX.
#include <benchmark/benchmark.h>

#include <random>

#include "export/ImageEncoders.h"
#include "picture/PictureImport.h"
#include "picture/PictureReaders.h"

namespace {

// Every cell a character of random pixels, in the start colours; GFX two
// picture pixels a pixel pair.
PixelBuffer BusyScreen(bool gfx) {
  const Colors colors;
  std::mt19937_64 random(2400);
  PixelBuffer picture(8 * kMapColumns, 8 * kMapRows);
  const int registers[4] = {kBak, kPf0, kPf1, kPf2};
  for (int row = 0; row < kMapRows; ++row)
    for (int column = 0; column < kMapColumns; ++column) {
      const Glyph g = Glyph::FromBits(random());
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          picture.SetPixel(8 * column + x, 8 * row + y,
                           colors.DisplayPixel(gfx ? registers[g.Pair(x, y)] : g.At(x, y) ? kLum : kBak));
    }
  return picture;
}

void BM_ImportBusyScreen(benchmark::State& state) {
  const bool gfx = state.range(0) != 0;
  const std::vector<uint8_t> png = *EncodePng(BusyScreen(gfx));
  const Colors colors;
  for (auto _ : state) {
    const Result<PixelBuffer> picture = ReadPicture(png);
    const Result<ScreenImport> screen = ScreenOfPicture(*picture, colors, gfx, true);
    if (!screen.Ok() || screen->glyphs.size() != 128) state.SkipWithError("not merged down to 128");
    benchmark::DoNotOptimize(screen->cells.data());
  }
  state.SetLabel(gfx ? "GFX" : "hi-res");
}
BENCHMARK(BM_ImportBusyScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The merge alone, the part that grows fastest with the number of cells.
void BM_MergeBusyScreen(benchmark::State& state) {
  const bool gfx = state.range(0) != 0;
  const PixelBuffer picture = BusyScreen(gfx);
  const Colors colors;
  for (auto _ : state) {
    const Result<ScreenImport> screen = ScreenOfPicture(picture, colors, gfx, true);
    benchmark::DoNotOptimize(screen->cells.data());
  }
  state.SetLabel(gfx ? "GFX" : "hi-res");
}
BENCHMARK(BM_MergeBusyScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
