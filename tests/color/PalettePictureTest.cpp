/*
 * Checks the palette picture pixel by pixel: a grid of 8 luminance columns by 16 hue rows with
 * labels above and beside it. Each test draws a fresh picture and compares it with the colour
 * table or with rules about position. The small predicates sort pixels into cells, grid lines and
 * label bands, so that every remaining pixel can be required to be background. Labels are read
 * back as sets of black pixels and compared by shape, with no need for a font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "color/AtariPalette.h"
#include "color/PalettePicture.h"

namespace {

// The buffer starts without a size; drawing has to give it one, which HasItsSize checks.
PixelBuffer Picture() {
  PixelBuffer picture;
  DrawPalettePicture(picture);
  return picture;
}

// Cells and lines repeat every 16 pixels, so a multiple of 16 is a line and the 15 pixels between
// two lines are the cell. The first cell covers 17 to 31 both ways.
bool IsCellInterior(int x, int y) {
  return x > 16 && x < 144 && y > 16 && y < 272 && x % 16 != 0 && y % 16 != 0;
}
// Both ends count, so the grid includes its closing lines at x = 144 and y = 272.
bool IsGridPixel(int x, int y) {
  const bool vertical = x % 16 == 0 && x >= 16 && x <= 144 && y >= 16 && y <= 272;
  const bool horizontal = y % 16 == 0 && y >= 16 && y <= 272 && x >= 16 && x <= 144;
  return vertical || horizontal;
}
bool InTopBand(int x, int y) { return y >= 3 && y <= 11 && x > 16 && x < 144; }
bool InLeftBand(int x, int y) { return x >= 5 && x <= 11 && y > 16 && y < 272; }

TEST(PalettePicture, HasItsSize) {
  const PixelBuffer picture = Picture();
  // The last grid lines lie at 144 and 272. A margin of 16 pixels beyond them, counted from 0,
  // gives 161 by 289.
  EXPECT_EQ(picture.Width(), 161);
  EXPECT_EQ(picture.Height(), 289);
}

TEST(PalettePicture, EveryCellIsFilledWithItsTableColour) {
  const PixelBuffer picture = Picture();
  for (int r = 1; r <= 16; ++r) {
    for (int c = 1; c <= 8; ++c) {
      // Row and column 0 belong to the labels, so row r is hue r - 1 and column c is luminance 2(c
      // - 1). Row 9, column 4 is hue 8, luminance 6.
      const Pixel expected = AtariColor(r - 1, 2 * (c - 1));
      for (int y = 16 * r + 1; y <= 16 * r + 15; ++y) {
        for (int x = 16 * c + 1; x <= 16 * c + 15; ++x) {
          ASSERT_EQ(picture.At(x, y), expected) << "cell " << c << "," << r << " at " << x << "," << y;
        }
      }
    }
  }
}

struct KnownColor {
  int hue, luminance, r, g, b;
};

// Colours the users know by name, one from each corner of the table and the defaults.
constexpr KnownColor kKnown[] = {
    {0x0, 0x0, 0, 0, 0},        {0x0, 0xE, 238, 238, 238}, {0x1, 0x8, 194, 119, 31},
    {0xB, 0x8, 71, 183, 27},    {0x8, 0x6, 44, 119, 207},  {0x4, 0x4, 149, 20, 123},
    {0x7, 0x0, 0, 0, 137},      {0xD, 0x0, 1, 28, 0},      {0xE, 0xE, 255, 247, 101},
    {0xF, 0xE, 255, 226, 138},  {0x6, 0xA, 200, 125, 255}, {0x9, 0xC, 122, 233, 249},
};

TEST(PalettePicture, KnownCellsShowTheirAtariColours) {
  const PixelBuffer picture = Picture();
  for (const KnownColor& k : kKnown) {
    // Hue 1 with luminance 8 is sampled at 88, 40, the middle of its cell, and is number 24 in the
    // table.
    const int x = 16 * (k.luminance / 2 + 1) + 8, y = 16 * (k.hue + 1) + 8;
    EXPECT_EQ(picture.At(x, y), MakePixel(k.r, k.g, k.b)) << "hue " << k.hue << " lum " << k.luminance;
    EXPECT_EQ(AtariColorOfNumber(16 * k.hue + k.luminance), MakePixel(k.r, k.g, k.b));
  }
}

// There are 9 vertical and 17 horizontal lines, each checked from end to end, so cells and labels
// may not paint over them.
TEST(PalettePicture, GridLinesAreTheGridColour) {
  const PixelBuffer picture = Picture();
  for (int k = 16; k <= 144; k += 16) {
    for (int y = 16; y <= 272; ++y) ASSERT_EQ(picture.At(k, y), MakePixel(1, 1, 1)) << k << "," << y;
  }
  for (int k = 16; k <= 272; k += 16) {
    for (int x = 16; x <= 144; ++x) ASSERT_EQ(picture.At(x, k), MakePixel(1, 1, 1)) << x << "," << k;
  }
}

TEST(PalettePicture, RightAndBelowTheGridIsBackground) {
  const PixelBuffer picture = Picture();
  for (int y = 0; y < 289; ++y) {
    for (int x = 0; x < 161; ++x) {
      if (x <= 144 && y <= 272) continue;
      ASSERT_EQ(picture.At(x, y), MakePixel(240, 240, 240)) << x << "," << y;
    }
  }
}

TEST(PalettePicture, OutsideCellsGridAndLabelsIsBackground) {
  const PixelBuffer picture = Picture();
  for (int y = 0; y < 289; ++y) {
    for (int x = 0; x < 161; ++x) {
      if (IsCellInterior(x, y) || IsGridPixel(x, y)) continue;
      const Pixel p = picture.At(x, y);
      // Label text may be black or background and no shade between. ReadLabel relies on this, as
      // it counts pure black pixels alone.
      if (InTopBand(x, y) || InLeftBand(x, y)) {
        ASSERT_TRUE(p == MakePixel(0, 0, 0) || p == MakePixel(240, 240, 240)) << x << "," << y;
      } else {
        ASSERT_EQ(p, MakePixel(240, 240, 240)) << x << "," << y;
      }
    }
  }
}

// Black cells are 0, 0, 0, just one step from the grid's 1, 1, 1. Keeping the two apart lets a
// pixel's colour tell a line from a cell.
TEST(PalettePicture, NoCellHoldsTheGridColour) {
  for (int hue = 0; hue < 16; ++hue) {
    for (int lum = 0; lum < 16; lum += 2) EXPECT_NE(AtariColor(hue, lum), MakePixel(1, 1, 1));
  }
}

TEST(PalettePicture, HueFRepeatsHueOne) {
  const PixelBuffer picture = Picture();
  for (int x = 17; x < 144; ++x) {  // the labels differ, the cells do not
    // Hue F is row 16 and hue 1 is row 2, hence the two offsets. Starting at x = 17 leaves the
    // labels out.
    for (int dy = 1; dy <= 15; ++dy) ASSERT_EQ(picture.At(x, 16 * 16 + dy), picture.At(x, 16 * 2 + dy));
  }
}

// Positions are relative to the ink, so the same character gives the same shape wherever it is
// drawn.
struct Label {
  std::vector<std::pair<int, int>> shape;  // black pixels from the ink's top-left corner
  double centreX = 0, centreY = 0;
};

Label ReadLabel(const PixelBuffer& picture, int left, int top, int w, int h) {
  std::vector<std::pair<int, int>> ink;
  // The bounds start outside the area, so the first black pixel sets all four. With no ink the
  // centre means nothing, and callers must test shape for being empty first.
  int minX = left + w, minY = top + h, maxX = -1, maxY = -1;
  for (int y = top; y < top + h; ++y) {
    for (int x = left; x < left + w; ++x) {
      if (picture.At(x, y) != MakePixel(0, 0, 0)) continue;
      ink.emplace_back(x, y);
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  Label label;
  // Pixels were collected row by row, so equal characters give equal vectors without sorting.
  for (auto [x, y] : ink) label.shape.emplace_back(x - minX, y - minY);
  label.centreX = (minX + maxX) / 2.0;
  label.centreY = (minY + maxY) / 2.0;
  return label;
}

// The label over column c and the one beside row r, read from their whole bands.
Label TopLabel(const PixelBuffer& p, int c) { return ReadLabel(p, 16 * c + 1, 3, 15, 9); }
// Covers x from 5 to 11 and nine rows around the middle of the cell, 16r + 4 to 16r + 12, which
// keeps clear of the neighbouring labels.
Label SideLabel(const PixelBuffer& p, int r) { return ReadLabel(p, 5, 16 * r + 4, 7, 9); }

TEST(PalettePicture, LabelsAreCentredInTheirBands) {
  const PixelBuffer picture = Picture();
  for (int c = 1; c <= 8; ++c) {
    const Label label = TopLabel(picture, c);
    ASSERT_FALSE(label.shape.empty()) << "column " << c;
    // One pixel of play allows for glyphs whose width doesn't centre exactly.
    EXPECT_NEAR(label.centreX, 16 * c + 8, 1.0) << "column " << c;
    EXPECT_NEAR(label.centreY, 7, 1.0) << "column " << c;
  }
  for (int r = 1; r <= 16; ++r) {
    const Label label = SideLabel(picture, r);
    ASSERT_FALSE(label.shape.empty()) << "row " << r;
    EXPECT_NEAR(label.centreX, 8, 1.0) << "row " << r;
    EXPECT_NEAR(label.centreY, 16 * r + 8, 1.0) << "row " << r;
  }
}

TEST(PalettePicture, LabelsNameLuminancesAboveAndHuesBeside) {
  const PixelBuffer picture = Picture();
  // Rows are labelled 0..F, each with its own character.
  for (int r = 1; r <= 16; ++r) {
    for (int other = r + 1; other <= 16; ++other) {
      EXPECT_NE(SideLabel(picture, r).shape, SideLabel(picture, other).shape) << r << " vs " << other;
    }
  }
  // Luminance 2(c - 1) over column c is the digit that names hue 2(c - 1) beside row 2c - 1.
  for (int c = 1; c <= 8; ++c) {
    // Column 6 is luminance 10, so its label must match row 11, which is hue 10.
    EXPECT_EQ(TopLabel(picture, c).shape, SideLabel(picture, 2 * c - 1).shape) << "column " << c;
  }
}

}  // namespace
