// The two ways of building a character row, 16 lanes at a time and colour by
// colour, must give the same pixels in every mode and at every scale: which
// one runs depends on the processor.
#include <gtest/gtest.h>

#include <vector>

#include "render/RowLanes.h"

namespace {

constexpr Pixel kLine = MakePixel(1, 2, 3);

RowTable TableFor(bool gfx, bool mask) {
  GlyphColors colors;
  colors.gfx = gfx;
  for (int k = 0; k < 4; ++k) colors.pal[k] = MakePixel(10 + k, 20 * k, 200 - k);
  MaskPalette palette(Colors{}, 1);
  for (int v = 0; v < 4; ++v)
    for (int c = 0; c < 4; ++c) palette.onBlack[v][c] = MakePixel(v, c, 99);
  return RowTable(colors, palette, mask);
}

// The row cur, next as ColorRowPainter builds it, and its expected pixels.
std::vector<Pixel> ByColor(const RowTable& t, const RowSpread& s, uint8_t cur, uint8_t next,
                           const Pixel* first) {
  alignas(64) Pixel out[8 * 32 + kRowSlack];
  ColorRowPainter(t, s).Character(cur, next, out, first);
  return std::vector<Pixel>(out, out + 8 * s.scale);
}

#if defined(WIDE_LANES)
WIDE_LANES std::vector<Pixel> ByLanes(const RowTable& t, const RowSpread& s, uint8_t cur,
                                      uint8_t next, const Pixel* first) {
  alignas(64) Pixel out[8 * 32 + kRowSlack];
  LaneRowPainter(t, s).Character(cur, next, out, first);
  return std::vector<Pixel>(out, out + 8 * s.scale);
}
#endif

TEST(RowPaintersTest, ColourByColourShowsEachPixelScaleWide) {
  const RowTable t = TableFor(true, true);
  const RowSpread s(3);
  const std::vector<Pixel> row = ByColor(t, s, 0b00011011, 0b11100100, nullptr);
  // Pairs of the current row 0,1,2,3 over next-font pairs 3,2,1,0.
  for (int x = 0; x < 24; ++x) {
    const int pair = x / 6;
    EXPECT_EQ(row[std::size_t(x)], t.colors[4 * (3 - pair) + pair]) << "pixel " << x;
  }
}

TEST(RowPaintersTest, LanesMatchColourByColour) {
#if defined(WIDE_LANES)
  if (!WideLanes()) GTEST_SKIP() << "this processor has no 16-lane vectors";
  const bool modes[][2] = {{false, false}, {true, false}, {true, true}};
  for (const auto& mode : modes) {
    const RowTable t = TableFor(mode[0], mode[1]);
    for (int scale : {1, 3, 8, 10, 17, 30, 32}) {
      const RowSpread s(scale);
      for (int cur = 0; cur < 256; ++cur)
        for (int next : {0x00, 0x1B, 0xE4, 0xFF}) {
          const Pixel* first = cur % 3 == 0 ? &kLine : nullptr;
          ASSERT_EQ(ByLanes(t, s, uint8_t(cur), uint8_t(next), first),
                    ByColor(t, s, uint8_t(cur), uint8_t(next), first))
              << "gfx " << mode[0] << " mask " << mode[1] << " scale " << scale << " row " << cur
              << " next " << next;
        }
    }
  }
#else
  GTEST_SKIP() << "built without 16-lane vectors";
#endif
}

}  // namespace
