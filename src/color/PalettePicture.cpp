/*
 * Draws the palette picture over a plain background: grid lines, the cells between them, then
 * hexadecimal labels in the margins. Positions follow from the cell pitch. Label shapes come from
 * DefaultFont and are centred by their inked pixels, not by their 8 x 8 box.
 */
#include "color/PalettePicture.h"

#include "color/AtariPalette.h"
#include "document/Document.h"

namespace {

constexpr int kGridEnd = kPaletteCellPitch * (kPaletteColumns + 1);   // x = 144
constexpr int kGridBottom = kPaletteCellPitch * (kPaletteRows + 1);   // y = 272

// The label bands: the top one over the columns, the left one beside the rows.
constexpr int kTopBandY = 3, kTopBandHeight = 9;
constexpr int kLeftBandX = 5, kLeftBandWidth = 7;
constexpr int kRowBandOffset = 4, kRowBandHeight = 9;

// Internal codes of the built-in font's digits and capital letters.
int GlyphCode(int digit) { return digit < 10 ? 16 + digit : 33 + digit - 10; }

// Starts inside out, so the first inked pixel sets all four sides; a glyph without ink keeps right
// below left, and loops over the box do nothing.
struct InkBox {
  int left = 8, top = 8, right = -1, bottom = -1;
};

InkBox FindInk(int code) {
  InkBox box;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (!(DefaultFont[8 * code + y] & (0x80 >> x))) continue;
      box.left = x < box.left ? x : box.left;
      box.right = x > box.right ? x : box.right;
      box.top = y < box.top ? y : box.top;
      box.bottom = y > box.bottom ? y : box.bottom;
    }
  }
  return box;
}

// Draws hexadecimal digit 0..15 centred in the band; bit 7 is the leftmost pixel.
void DrawLabel(PixelBuffer& picture, int digit, int bandX, int bandY, int bandW, int bandH) {
  const int code = GlyphCode(digit);
  const InkBox ink = FindInk(code);
  // Centres the ink, then takes off its offset within the glyph. Ink in columns 1 to 6, in a band
  // 15 wide at x = 17, begins at 17 + (15 - 6) / 2 = 21, so left is 20.
  const int left = bandX + (bandW - (ink.right - ink.left + 1)) / 2 - ink.left;
  const int top = bandY + (bandH - (ink.bottom - ink.top + 1)) / 2 - ink.top;
  for (int y = ink.top; y <= ink.bottom; ++y) {
    for (int x = ink.left; x <= ink.right; ++x) {
      if (DefaultFont[8 * code + y] & (0x80 >> x)) picture.SetPixel(left + x, top + y, kPaletteLabelColor);
    }
  }
}

void DrawGrid(PixelBuffer& picture) {
  // The + 1 takes in the closing line: 272 - 16 + 1 = 257 pixels, y = 16 to 272.
  const int length = kGridBottom - kPaletteCellPitch + 1;
  for (int c = 1; c <= kPaletteColumns + 1; ++c) {
    picture.VLine(kPaletteCellPitch * c, kPaletteCellPitch, length, kPaletteGridColor);
  }
  const int width = kGridEnd - kPaletteCellPitch + 1;
  for (int r = 1; r <= kPaletteRows + 1; ++r) {
    picture.HLine(kPaletteCellPitch, kPaletteCellPitch * r, width, kPaletteGridColor);
  }
}

void DrawCells(PixelBuffer& picture, const Palette& palette) {
  // One less than the pitch, to spare the grid: column 1 fills x = 17 to 31, between the lines at
  // 16 and 32.
  const int inner = kPaletteCellPitch - 1;
  for (int r = 1; r <= kPaletteRows; ++r) {
    for (int c = 1; c <= kPaletteColumns; ++c) {
      // Row 9, column 4 shows number 16 * 8 + 2 * 3 = 134.
      picture.Fill(kPaletteCellPitch * c + 1, kPaletteCellPitch * r + 1, inner, inner,
                   palette.Of(16 * (r - 1) + 2 * (c - 1)));
    }
  }
}

void DrawLabels(PixelBuffer& picture) {
  for (int c = 1; c <= kPaletteColumns; ++c) {
    // Columns are labelled with the even luminances 0 to E, rows with the hues 0 to F.
    DrawLabel(picture, 2 * (c - 1), kPaletteCellPitch * c + 1, kTopBandY, kPaletteCellPitch - 1,
              kTopBandHeight);
  }
  for (int r = 1; r <= kPaletteRows; ++r) {
    DrawLabel(picture, r - 1, kLeftBandX, kPaletteCellPitch * r + kRowBandOffset, kLeftBandWidth,
              kRowBandHeight);
  }
}

}  // namespace

void DrawPalettePicture(PixelBuffer& picture, const Palette& palette) {
  picture.Resize(kPalettePictureWidth, kPalettePictureHeight, kPaletteBackground);
  DrawGrid(picture);
  DrawCells(picture, palette);
  DrawLabels(picture);
}
