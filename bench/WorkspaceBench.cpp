// The workspace file both ways: a project with 32 maps of 256 x 256 cells,
// as bytes and through the disk (an atomic write with its flush, a read).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <unistd.h>

#include "files/BinaryFile.h"
#include "files/FileKinds.h"
#include "files/WorkspaceCodec.h"

namespace {

constexpr int kMaps = 32, kSide = 256;

// Built on the first call and shared read-only by every benchmark here; the fixed seed gives each
// run the same cells, so figures can be compared.
const Workspace& BusyWorkspace() {
  static const Workspace w = [] {
    std::mt19937 random(7);
    Workspace ws{Document::StartUp(), {}};
    for (int m = 0; m < kMaps; ++m) {
      AtariMap map = AtariMap::Blank(kSide, kSide);
      // Mode and colour flag change on different cycles: row 3 is Multicolor with the flag false,
      // row 4 HiRes with it true. With 256 rows, uint8_t(r) gives each row its own first colour
      // without wrapping.
      for (int r = 0; r < kSide; ++r)
        map.rows[r] = MapRow{uint8_t(1 + r % kFontCount), r % 3 ? RowMode::HiRes : RowMode::Multicolor,
                             r % 2 == 0, {uint8_t(r), 24, 184, 134, 68}};
      for (uint8_t& cell : map.cells) cell = uint8_t(random());
      ws.maps.push_back({"level " + std::to_string(m + 1), std::move(map)});
    }
    return ws;
  }();
  return w;
}

// The process id keeps benchmark processes running at once from writing over each other's file.
std::string BenchFile() {
  return (std::filesystem::temp_directory_path() / ("glyphbench-bench-" + std::to_string(::getpid()) + ".gbw"))
      .string();
}

void BM_SaveWorkspace(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EncodeWorkspace(BusyWorkspace()));
}
BENCHMARK(BM_SaveWorkspace)->Unit(benchmark::kMillisecond);

void BM_OpenWorkspace(benchmark::State& state) {
  // Encoded once ahead of the loop, so only decoding is timed.
  const Bytes bytes = *EncodeWorkspace(BusyWorkspace());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeWorkspace(bytes));
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_OpenWorkspace)->Unit(benchmark::kMillisecond);

void BM_SaveWorkspaceToDisk(benchmark::State& state) {
  const std::string path = BenchFile();
  // Each turn encodes as well as writes, so the figure covers a whole save, replacing the same
  // file.
  for (auto _ : state) {
    const Result<Bytes> bytes = EncodeWorkspace(BusyWorkspace());
    if (!WriteFileAtomically(path, *bytes).Ok()) state.SkipWithError("cannot write the file");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveWorkspaceToDisk)->Unit(benchmark::kMillisecond);

void BM_OpenWorkspaceFromDisk(benchmark::State& state) {
  const std::string path = BenchFile();
  // Written once, untimed. A failure reported before the loop makes it run no turns, so the read
  // below is not reached.
  if (!WriteFileAtomically(path, *EncodeWorkspace(BusyWorkspace())).Ok()) state.SkipWithError("cannot write the file");
  for (auto _ : state) {
    const Result<FileHead> file = ReadInputFile(path, InfoOf(FileKind::Workspace).size);
    benchmark::DoNotOptimize(DecodeWorkspace(file->bytes));
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenWorkspaceFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
