#include <gtest/gtest.h>

#include <random>

#include "ViewTestKit.h"
#include "app/core/Repaint.h"
#include "color/AtariPalette.h"
#include "support/ScriptedUi.h"
#include "view/ViewMapPaint.h"

namespace {

constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kGrey = MakePixel(48, 48, 48);

// Glyph 5: row 0 holds the four pair codes 00 01 10 11, row 7 its corner pixels.
constexpr Glyph kPairs{{0x1B, 0, 0, 0, 0, 0, 0, 0x81}};

class MapPainting : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDistinctColors(doc.colors);
    doc.FontBank[1][5] = kPairs;
    doc.ViewMap[3][2] = 5;  // canvas origin (48, 32)
  }
  void Draw(int previewX, int previewY) { DrawViewMap(editor.ed, previewX, previewY); }
  const PixelBuffer& Map() { return MapPicture(editor.ed); }
  Pixel At(int x, int y) { return Map().At(x, y); }
  Pixel DisplayPixel(int colorIndex) const { return doc.colors.DisplayPixel(colorIndex); }

  FreshEditor editor;
  Document& doc = editor.doc;
  Session& session = editor.session;
};

TEST_F(MapPainting, HiResCellIsTwoByTwoBoxesOfLumAndBak) {
  Draw(-1, -1);
  const PixelBuffer& map = Map();
  ASSERT_EQ(map.Width(), 960);
  ASSERT_EQ(map.Height(), 640);
  // Row 0 = 0x1B = 00011011: pixels 3, 4, 6 and 7 are set.
  const bool set[8] = {false, false, false, true, true, false, true, true};
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 2; ++y)
      EXPECT_EQ(At(48 + x, 32 + y), DisplayPixel(set[x / 2] ? kLum : kBak)) << x << "," << y;
  EXPECT_EQ(At(48, 46), DisplayPixel(kLum));
  EXPECT_EQ(At(49, 47), DisplayPixel(kLum));
  EXPECT_EQ(At(50, 46), DisplayPixel(kBak));
  EXPECT_EQ(At(63, 47), DisplayPixel(kLum));
  EXPECT_EQ(At(55, 40), DisplayPixel(kBak));
  EXPECT_EQ(editor.ui.painted.back(), Canvas::ViewMap);
}

TEST_F(MapPainting, GfxCellIsFourByTwoBoxesInThePairColours) {
  session.GfxMode = true;
  Draw(-1, -1);
  const int colour[4] = {kBak, kPf0, kPf1, kPf2};
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 2; ++y)
      EXPECT_EQ(At(48 + x, 32 + y), DisplayPixel(colour[x / 4])) << x << "," << y;
  // Row 7 = 10000001: pairs 10 and 01.
  EXPECT_EQ(At(48, 46), DisplayPixel(kPf1));
  EXPECT_EQ(At(51, 47), DisplayPixel(kPf1));
  EXPECT_EQ(At(52, 46), DisplayPixel(kBak));
  EXPECT_EQ(At(60, 47), DisplayPixel(kPf0));
}

TEST_F(MapPainting, EmptyCellsAreBlackNotBak) {
  Draw(-1, -1);
  for (int x : {0, 15, 47, 64, 959})
    for (int y : {0, 31, 48, 639}) EXPECT_EQ(At(x, y), kBlack) << x << "," << y;
}

TEST_F(MapPainting, FollowsTheCurrentFontAndColours) {
  doc.FontBank[1][5] = kPairs;
  doc.FontBank[2][5] = Glyph::FromBits(~uint64_t(0));
  session.CurrentFont = 2;
  doc.colors.DisplayColors[kLum] = ColorRef(1, 2, 3);
  Draw(-1, -1);
  EXPECT_EQ(At(48, 32), MakePixel(1, 2, 3));
  EXPECT_EQ(At(63, 47), MakePixel(1, 2, 3));
}

TEST_F(MapPainting, GridLinesEverySixteenPixelsOverEverything) {
  session.ViewGrid = true;
  Draw(-1, -1);
  for (int i = 1; i < 40; ++i) {
    EXPECT_EQ(At(0, 16 * i), kGrey) << i;
    EXPECT_EQ(At(959, 16 * i), kGrey) << i;
  }
  for (int j = 1; j < 60; ++j) {
    EXPECT_EQ(At(16 * j, 0), kGrey) << j;
    EXPECT_EQ(At(16 * j, 639), kGrey) << j;
  }
  EXPECT_EQ(At(0, 0), kBlack);        // no line along the top or left edge
  EXPECT_EQ(At(5, 5), kBlack);
  EXPECT_EQ(At(55, 32), kGrey);       // over the cell at (48, 32)
  EXPECT_EQ(At(48, 40), kGrey);
  EXPECT_EQ(At(49, 46), DisplayPixel(kLum));
}

// A current font out of range (a damaged project) shows no glyphs, and no
// preview, but the grid still.
TEST_F(MapPainting, WithoutAFontOnlyTheGridShows) {
  for (int font : {0, 11, -3}) {
    session.CurrentFont = font;
    session.GfxMode = true;
    session.ViewGrid = true;
    Draw(32, 16);
    for (int y = 0; y < 640; y += 3)
      for (int x = 0; x < 960; x += 5)
        ASSERT_EQ(At(x, y), (x % 16 == 0 && x > 0) || (y % 16 == 0 && y > 0) ? kGrey : kBlack)
            << "font " << font << " at " << x << "," << y;
  }
}

TEST_F(MapPainting, NoGridWhileItIsOff) {
  session.ViewGrid = false;
  Draw(-1, -1);
  EXPECT_EQ(At(16, 16), kBlack);
  EXPECT_EQ(At(480, 320), kBlack);
}

// "Atari colours": every colour from the registers through the palette, hi-res
// set pixels in BAK's hue, and empty cells as the blank code shows them.
struct AtariCase {
  const char* what;
  bool gfx;
  int lum, bak;
  // Colour numbers of glyph 5's row 0 (00011011), pixel by pixel.
  int row0[8];
};

class AtariColours : public MapPainting, public ::testing::WithParamInterface<AtariCase> {};

TEST_P(AtariColours, PaintTheRegistersAsTheAtariShowsThem) {
  const AtariCase c = GetParam();
  doc.colors.ColorRegisters = {0, c.lum, c.bak, 0x18, 0xC6, 0x76, 0x44};
  session.GfxMode = c.gfx;
  session.ViewAtariColors = true;
  Draw(-1, -1);
  for (int x = 0; x < 16; ++x)
    EXPECT_EQ(At(48 + x, 33), AtariColorOfNumber(c.row0[x / 2])) << c.what << ", pixel " << x;
  // The built-in font's character 0 is empty: an empty cell shows BAK, not black.
  EXPECT_EQ(At(5, 5), AtariColorOfNumber(c.bak)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Registers, AtariColours,
    ::testing::Values(
        AtariCase{"pink LUM on blue BAK shows blue", false, 0x4A, 0x88,
                  {0x88, 0x88, 0x88, 0x8A, 0x8A, 0x88, 0x8A, 0x8A}},
        AtariCase{"LUM of BAK's luminance disappears", false, 0x46, 0x86,
                  {0x86, 0x86, 0x86, 0x86, 0x86, 0x86, 0x86, 0x86}},
        AtariCase{"GFX pairs in BAK, PF0, PF1, PF2", true, 0x0E, 0x94,
                  {0x94, 0x94, 0x18, 0x18, 0xC6, 0xC6, 0x76, 0x76}}));

TEST_F(MapPainting, AtariColoursShowTheBlankGlyphInEmptyCells) {
  session.ViewAtariColors = true;
  doc.colors.ColorRegisters = {0, 0x0E, 0x94, 0x18, 0xC6, 0x76, 0x44};
  const Pixel bak = AtariColorOfNumber(0x94), set = AtariColorOfNumber(0x9E);
  // A font whose character 0 is drawn, its first empty glyph 9: the blank.
  Font& font = doc.FontBank[1];
  font[0] = Glyph::FromBits(~uint64_t(0));
  for (int code = 1; code < kCharCount; ++code) font[code] = code == 9 ? Glyph{} : kPairs;
  Draw(-1, -1);
  EXPECT_EQ(At(5, 5), bak);
  EXPECT_EQ(At(959, 639), bak);
  // No glyph empty: the blank is code 0, drawn in every empty cell.
  font[9] = kPairs;
  Draw(-1, -1);
  EXPECT_EQ(At(5, 5), set);
  EXPECT_EQ(At(959, 639), set);
  EXPECT_EQ(At(48, 32), bak);  // cell (3, 2) still shows its own glyph 5
  // Off again: empty cells are black, the colours the display colours.
  session.ViewAtariColors = false;
  Draw(-1, -1);
  EXPECT_EQ(At(5, 5), kBlack);
  EXPECT_EQ(At(54, 32), DisplayPixel(kLum));
}

class SetPreview : public MapPainting {
 protected:
  void SetUp() override {
    MapPainting::SetUp();
    for (int n = 0; n < 25; ++n) doc.SetTable[session.CurrentSet][n] = -1;
    doc.SetTable[session.CurrentSet][0] = 5;
    doc.SetTable[session.CurrentSet][6] = 5;  // column 1, row 1 of the set
  }
};

TEST_F(SetPreview, DrawnInGfxModeAtTheGivenCorner) {
  session.GfxMode = true;
  Draw(32, 16);
  EXPECT_EQ(At(32 + 4, 16), DisplayPixel(kPf0));
  EXPECT_EQ(At(48 + 12, 32 + 1), DisplayPixel(kPf2));   // set cell 6 covers map cell (3, 2)
  EXPECT_EQ(At(48 + 4, 16), kBlack);                     // empty set cell 1 leaves the map
}

TEST_F(SetPreview, EmptySetCellsLeaveTheMapVisible) {
  session.GfxMode = true;
  doc.SetTable[session.CurrentSet][6] = -1;
  Draw(32, 16);                                   // set cell 6 would lie on map cell (3, 2)
  EXPECT_EQ(At(48 + 4, 32), DisplayPixel(kPf0));
  EXPECT_EQ(At(48 + 8, 32), DisplayPixel(kPf1));
}

TEST_F(SetPreview, NotDrawnInHiRes) {
  Draw(32, 16);
  for (int x = 32; x < 48; ++x)
    for (int y = 16; y < 32; ++y) ASSERT_EQ(At(x, y), kBlack);
}

TEST_F(SetPreview, CutByTheCanvas) {
  session.GfxMode = true;
  for (int n = 0; n < 25; ++n) doc.SetTable[session.CurrentSet][n] = 5;
  Draw(944, 624);                                  // last cell: only set cell 0 shows
  EXPECT_EQ(At(944 + 4, 624), DisplayPixel(kPf0));
  EXPECT_EQ(At(959, 625), DisplayPixel(kPf2));
  EXPECT_EQ(At(959, 639), DisplayPixel(kPf0));
  EXPECT_EQ(editor.ui.painted.back(), Canvas::ViewMap);
}

TEST_F(SetPreview, CutAtTheTopAndLeftToo) {
  session.GfxMode = true;
  Draw(-8, -6);                   // set cell 0 shows only its right half, rows 3 to 7
  EXPECT_EQ(At(0, 0), DisplayPixel(kBak));   // glyph row 3
  EXPECT_EQ(At(0, 8), DisplayPixel(kBak));   // glyph row 7, pair 00
  EXPECT_EQ(At(7, 9), DisplayPixel(kPf0));   // glyph row 7, pair 01
  EXPECT_EQ(At(0, 10), kBlack);              // below it: empty set cell 5 over an empty map cell
}

// The map as the rules describe it, box by box, to hold the painting to.
PixelBuffer ReferencePicture(const Document& doc, const Session& session, int previewX,
                             int previewY) {
  PixelBuffer ref(960, 640);
  const Colors& colors = doc.colors;
  auto glyph = [&](int code, int left, int top) {
    const Glyph& g = doc.FontBank[session.CurrentFont][code];
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        if (session.GfxMode) {
          if (x % 2 == 0) ref.Fill(left + 2 * x, top + 2 * y, 4, 2, colors.DisplayPixel(kBak + g.Pair(x, y)));
        } else {
          ref.Fill(left + 2 * x, top + 2 * y, 2, 2, colors.DisplayPixel(g.At(x, y) ? kLum : kBak));
        }
      }
  };
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r)
      if (doc.ViewMap[c][r] != -1) glyph(doc.ViewMap[c][r], 16 * c, 16 * r);
  if (session.GfxMode && previewX != -1)
    for (int n = 0; n < 25; ++n)
      if (doc.SetTable[session.CurrentSet][n] != -1)
        glyph(doc.SetTable[session.CurrentSet][n], previewX + 16 * (n % 5), previewY + 16 * (n / 5));
  if (session.ViewGrid) {
    for (int i = 1; i < 40; ++i) ref.HLine(0, 16 * i, 960, kGrey);
    for (int j = 1; j < 60; ++j) ref.VLine(16 * j, 0, 640, kGrey);
  }
  return ref;
}

struct PaintCase {
  bool gfx, grid;
  int previewX, previewY;
};

class PaintedLikeTheRules : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PaintedLikeTheRules, EveryPixel) {
  const PaintCase p = GetParam();
  Document doc = Document::StartUp();
  Session session;
  UseDistinctColors(doc.colors);
  std::mt19937 random(7);
  session.CurrentFont = 3;
  for (int code = 0; code < 128; ++code)
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) doc.FontBank[3][code].Set(x, y, random() % 2);
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) doc.ViewMap[c][r] = int(random() % 160) - 32 < 0 ? -1 : int(random() % 128);
  for (int n = 0; n < 25; ++n) doc.SetTable[session.CurrentSet][n] = n % 4 == 1 ? -1 : int(random() % 128);
  session.GfxMode = p.gfx;
  session.ViewGrid = p.grid;
  PixelBuffer map(kViewMapWidth, kViewMapHeight);
  PaintViewMap(doc, session, map, p.previewX, p.previewY);
  const PixelBuffer ref = ReferencePicture(doc, session, p.previewX, p.previewY);
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 960; ++x)
      ASSERT_EQ(map.At(x, y), ref.At(x, y)) << "pixel " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Modes, PaintedLikeTheRules,
                         ::testing::Values(PaintCase{false, false, -1, -1}, PaintCase{false, true, 32, 48},
                                           PaintCase{true, false, -1, -1}, PaintCase{true, true, 464, 320},
                                           PaintCase{true, false, 912, 592}, PaintCase{true, true, -20, -30},
                                           PaintCase{true, true, 37, 101}, PaintCase{true, true, 900, 7}));

}  // namespace
