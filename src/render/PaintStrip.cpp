#include <cstring>

#include "render/Canvases.h"
#include "render/GlyphRows.h"

namespace {

constexpr int kPitch = 17;  // a 16 x 16 character and a one-pixel gap
constexpr int kColumns = 32;
constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kGridLine = MakePixel(48, 48, 48);

// Every possible character row as it shows in the strip: the grid line over
// its first pixel, then pixels 1..15, 64 bytes. In the first column the first
// pixel shows instead. Kept while the colours stay the same.
struct StripRows {
  void Use(const GlyphColors& colors) {
    if (built && colors.gfx == key.gfx && std::memcmp(colors.pal, key.pal, sizeof key.pal) == 0)
      return;
    Pixel eight[8];
    for (int b = 0; b < 256; ++b) {
      RowColors(uint8_t(b), colors, eight);
      entry[b][0] = kGridLine;
      for (int x = 1; x < 16; ++x) entry[b][x] = eight[x / 2];
    }
    key = colors;
    built = true;
  }
  Pixel FirstPixel(uint8_t row) const { return entry[row][1]; }  // pixel 0 repeats pixel 1
  alignas(64) Pixel entry[256][16];
  GlyphColors key;
  bool built = false;
};

// Character row bytes[c] of the 32 characters of a strip row into a row
// buffer: one 64-byte store each, which leaves the black gaps after the
// characters alone.
void BuildCharacterRow(Pixel* row, const uint8_t bytes[kColumns], const StripRows& rows) {
  for (int c = 0; c < kColumns; ++c) std::memcpy(row + kPitch * c, rows.entry[bytes[c]], 64);
  row[0] = rows.FirstPixel(bytes[0]);
}

}  // namespace

// Rows 0..3 the characters, rows 4..7 the same characters inverse; a
// character pixel is two screen rows high, and the horizontal grid line
// covers the first screen row of strip rows 1..7.
void PaintFontStrip(const Document& doc, const Session& session, PixelBuffer& buf) {
  if (!GlyphExists(session.CurrentFont, 0)) {
    buf.Fill(0, 0, kStripWidth, kStripHeight, kBlack);
    return;
  }
  static StripRows normal, inverse;
  normal.Use(CurrentGlyphColors(doc.colors, session.GfxMode, false));
  inverse.Use(CurrentGlyphColors(doc.colors, session.GfxMode, true));
  const Font& font = doc.FontBank[session.CurrentFont];
  Pixel gridRow[kStripWidth], gapRow[kStripWidth];
  FillPixels(gridRow, kStripWidth, kGridLine);
  FillPixels(gapRow, kStripWidth, kBlack);
  for (int c = 1; c < kColumns; ++c) gapRow[kPitch * c] = kGridLine;
  alignas(64) Pixel row[kStripWidth + kRowSlack];
  for (int c = 0; c < kColumns - 1; ++c) row[kPitch * c + 16] = kBlack;
  for (int r = 0; r < 8; ++r) {
    for (int y = 0; y < 8; ++y) {
      uint8_t bytes[kColumns];
      for (int c = 0; c < kColumns; ++c) bytes[c] = font[kColumns * (r % 4) + c].rows[y];
      BuildCharacterRow(row, bytes, r < 4 ? normal : inverse);
      PutPixelRows(buf, kPitch * r + 2 * y, row, r > 0 && y == 0 ? gridRow : nullptr);
    }
    PutRows(buf, kPitch * r + 16, 1, gapRow);
  }
}
