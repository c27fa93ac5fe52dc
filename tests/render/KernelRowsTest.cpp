// Each set of kernels this processor runs, at the level of its rows: cells at
// every scale the painters could ask for, row copies at any start and width,
// view map cells; what the canvases do not reach is checked here.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "render/kernels/Kernels.h"

namespace {

constexpr Pixel kLine = MakePixel(1, 2, 3);
constexpr Pixel kPlain = MakePixel(4, 5, 6);

class KernelRows : public ::testing::TestWithParam<const Kernels*> {
 protected:
  const Kernels& k = *GetParam();
};

// Pixel x of a row of cells as the kernels define it.
Pixel Expected(const CellRow& cells, int x) {
  // A cell is eight character pixels of scale canvas pixels each: at scale 3, x = 31 is in cell 1,
  // character pixel 2.
  const int c = x / (8 * cells.scale), px = x % (8 * cells.scale) / cells.scale;
  // The line comes before the plain test, so it shows on plain cells too. The first cell has no
  // line at its left.
  if (c > 0 && x % (8 * cells.scale) == 0 && cells.line != nullptr) return *cells.line;
  if (cells.plain >> c & 1) return cells.plainColor;
  // Both pixels of a pair share one shift: px 4 and 5 give 2, which picks bits 3 and 2.
  const int shift = 6 - (px & ~1), pair = (cells.cur[c] >> shift) & 3;
  switch (cells.kind) {
    case CellRow::kHires: return cells.colors[(cells.cur[c] >> (7 - px)) & 1];
    case CellRow::kGfx: return cells.colors[pair];
    // Mask looks up both fonts at once: a next pair of 1 over a current pair of 2 takes colour 4 *
    // 1 + 2 = 6.
    default: return cells.colors[4 * ((cells.next[c] >> shift) & 3) + pair];
  }
}

TEST_P(KernelRows, CellsAtEveryScaleInEveryMode) {
  Pixel colors[16];
  // This k hides the fixture's k in the loop only; buildCells below is called on the kernels.
  for (int k = 0; k < 16; ++k) colors[k] = MakePixel(10 + k, 20 * k, 200 - k);
  std::mt19937 random(7);
  for (CellRow::Kind kind : {CellRow::kHires, CellRow::kGfx, CellRow::kMask})
    for (int scale = 1; scale <= 32; ++scale)
      for (int trial = 0; trial < 40; ++trial) {
        CellRow cells{colors, kind, scale, 1 + trial % CellRow::kMaxCells};
        for (int c = 0; c < cells.count; ++c) {
          cells.cur[c] = uint8_t(random());
          cells.next[c] = uint8_t(random());
        }
        // Plain cells come every third trial and lines every second, so any six trials in a row
        // cover both, either and neither.
        cells.plain = trial % 3 == 0 ? uint32_t(random()) & 31 : 0;
        cells.plainColor = kPlain;
        cells.line = trial % 2 == 0 ? &kLine : nullptr;
        const int width = 8 * scale * cells.count;
        // The slack gives the kernel room past the last cell. Only the first width pixels are
        // compared, so what it leaves in the slack does not matter.
        std::vector<Pixel> row(std::size_t(width + kRowSlack), 0);
        k.buildCells(row.data(), cells);
        for (int x = 0; x < width; ++x)
          ASSERT_EQ(row[std::size_t(x)], Expected(cells, x))
              << "mode " << kind << " scale " << scale << " trial " << trial << " pixel " << x;
      }
}

TEST_P(KernelRows, RowCopiesCoverExactlyTheirRows) {
  for (int width : {16, 17, 31, 33, 80, 97, 240, 400, 543, 960})
    for (int start = 0; start < 16; start += 5) {
      // Each canvas row has start pixels before the copy and three after it, and whole rows 0 and
      // 5 stay free, so a write outside the target shows as a nonzero pixel.
      const std::size_t stride = std::size_t(width + start + 3);
      std::vector<Pixel> canvas(stride * 6, 0);
      // Exactly width pixels with no slack, unlike the rows built from cells: the copy may not
      // count on more to read.
      std::vector<Pixel> row(std::size_t(width), 0);
      for (int x = 0; x < width; ++x) row[std::size_t(x)] = MakePixel(x % 256, x / 256, 9);
      k.copyRows(canvas.data() + stride + std::size_t(start), stride, 4, row.data(), std::size_t(width));
      for (std::size_t i = 0; i < canvas.size(); ++i) {
        // With width 16 and start 5 the stride is 24, so index 29 is row 1, x = 0, the first pixel
        // copied.
        const int y = int(i / stride), x = int(i % stride) - start;
        const bool inside = y >= 1 && y <= 4 && x >= 0 && x < width;
        ASSERT_EQ(canvas[i], inside ? row[std::size_t(x)] : 0u)
            << "width " << width << " start " << start << " at " << x << "," << y;
      }
    }
}

TEST_P(KernelRows, MapCellsGoToBothRows) {
  Pixel halves[16][8];
  for (int n = 0; n < 16; ++n)
    for (int x = 0; x < 8; ++x) halves[n][x] = MakePixel(n, x, 77);
  int16_t rows[60];
  // Every seventh cell, from cell 3 on, is -1 and must come out plain. The others spread over 0 to
  // 255 to vary both halves.
  for (int c = 0; c < 60; ++c) rows[c] = int16_t(c % 7 == 3 ? -1 : (37 * c) % 256);
  for (const Pixel* line : {static_cast<const Pixel*>(nullptr), &kLine}) {
    std::vector<Pixel> first(960 + kRowSlack, 0), second(960 + kRowSlack, 0);
    k.mapRow(first.data(), second.data(), MapCellRow{rows, 60, halves, kPlain, line});
    for (int x = 0; x < 960; ++x) {
      const int c = x / 16, row = rows[c];
      // A cell is two runs of eight pixels, high four bits first: cell 4 holds 148, or 0x94, so it
      // shows halves[9] and then halves[4].
      Pixel want = row < 0 ? kPlain : halves[x % 16 < 8 ? row >> 4 : row & 15][x % 8];
      if (line != nullptr && c > 0 && x % 16 == 0) want = kLine;
      ASSERT_EQ(first[std::size_t(x)], want) << "pixel " << x;
      ASSERT_EQ(second[std::size_t(x)], want) << "pixel " << x;
    }
    // The slack is there, yet the pixel right after the last cell must stay untouched.
    EXPECT_EQ(first[960], 0u) << "past the row";
  }
}

// The set's name becomes part of the test name, so it must be unique and hold only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(SupportedSets, KernelRows, ::testing::ValuesIn(SupportedKernels()),
                         [](const auto& info) { return std::string(info.param->name); });

// The benchmark's yardstick writes exactly its pixels too.
TEST(FillAtFullSpeed, CoversExactlyItsPixels) {
  // Zero must write nothing; the sizes around 8 and 16 and the shifted starts try uneven
  // beginnings and ends.
  for (std::size_t n : {0, 1, 7, 8, 15, 16, 17, 100, 543})
    for (std::size_t start = 0; start < 3; ++start) {
      std::vector<Pixel> buf(n + 8, 0);
      FillAtFullSpeed(buf.data() + start, n, kPlain);
      for (std::size_t i = 0; i < buf.size(); ++i)
        ASSERT_EQ(buf[i], i >= start && i < start + n ? kPlain : 0u) << n << " from " << start << " at " << i;
    }
}

// A set that is asked for but cannot run, or does not exist, gives way to
// the best one there is, with a warning.
TEST(KernelChoice, NamedSetOrTheBestWithAWarning) {
  // Relies on the list being non-empty with the best set last.
  const Kernels& best = *SupportedKernels().back();
  std::string warning;
  // A null and an empty name both count as no request, so the best set comes without a warning.
  EXPECT_EQ(&ChooseKernels(nullptr, &warning), &best);
  EXPECT_EQ(&ChooseKernels("", &warning), &best);
  EXPECT_EQ(warning, "");
  for (const Kernels* set : SupportedKernels()) {
    // Compares addresses: the choice must be the very set in the list, not an equal one.
    EXPECT_EQ(&ChooseKernels(set->name, &warning), set);
    EXPECT_EQ(warning, "");
  }
  EXPECT_EQ(&ChooseKernels("sse9", &warning), &best);
  // The warning must name both the set asked for and the one used in its place.
  EXPECT_NE(warning.find("sse9"), std::string::npos) << warning;
  EXPECT_NE(warning.find(best.name), std::string::npos) << warning;
}

}  // namespace
