// The map as the Atari shows it: the rules on known cells, the fast painter
// against its literal twin on random maps, and repaints of changed cells.
#include <gtest/gtest.h>

#include <random>

#include "MapTestKit.h"
#include "color/AtariPalette.h"
#include "map/MapPaint.h"
#include "map/MapRegisters.h"

namespace {

// Glyph 1 of font 2 has the row 0b00011011 everywhere: hi-res ...XX.XX,
// multicolour pairs 00 01 10 11.
Document OneGlyphDocument() {
  Document doc;
  doc.FontBank[2][1].rows.fill(0b00011011);
  return doc;
}

struct RuleCase {
  const char* name;
  RowMode mode;
  uint8_t code;
  int expected[8];  // colour numbers of the eight hi-res pixels, registers 10, 20, 30, 40, 50
};

// Registers: COLBK 0x10, COLPF0 0x20, COLPF1 0x36, COLPF2 0x48, COLPF3 0x5A;
// a hi-res set pixel is COLPF2's hue with COLPF1's luminance, 0x46.
const RuleCase kRules[] = {
    {"HiRes", RowMode::HiRes, 1, {0x48, 0x48, 0x48, 0x46, 0x46, 0x48, 0x46, 0x46}},
    {"HiResInverse", RowMode::HiRes, 0x81, {0x46, 0x46, 0x46, 0x48, 0x48, 0x46, 0x48, 0x48}},
    {"HiResBlankGlyph", RowMode::HiRes, 0, {0x48, 0x48, 0x48, 0x48, 0x48, 0x48, 0x48, 0x48}},
    {"Multicolour", RowMode::Multicolor, 1, {0x10, 0x10, 0x20, 0x20, 0x36, 0x36, 0x48, 0x48}},
    {"MulticolourBit7", RowMode::Multicolor, 0x81, {0x10, 0x10, 0x20, 0x20, 0x36, 0x36, 0x5A, 0x5A}},
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class PaintedCell : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PaintedCell, FollowsTheAtarisRules) {
  const RuleCase& c = GetParam();
  AtariMap map = AtariMap::Blank(1, 1);
  map.rows[0] = MapRow{2, c.mode, true, {0x10, 0x20, 0x36, 0x48, 0x5A}};
  map.At(0, 0) = c.code;
  for (const PaletteChoice& palette : PaletteChoices())
    for (int zoom : {1, 3}) {
      SCOPED_TRACE(palette.label);
      PixelBuffer fast(8 * zoom, 8 * zoom), literal(8 * zoom, 8 * zoom);
      MapPaintOptions o;
      o.zoom = zoom;
      o.palette = &palette.palette();
      PaintAtariMap(map, OneGlyphDocument(), o, fast);
      PaintAtariMapLiterally(map, OneGlyphDocument(), o, literal);
      for (int y = 0; y < 8 * zoom; ++y)
        for (int x = 0; x < 8 * zoom; ++x) {
          EXPECT_EQ(fast.Row(y)[x], o.palette->Of(c.expected[x / zoom])) << x << ", " << y;
          EXPECT_EQ(literal.Row(y)[x], o.palette->Of(c.expected[x / zoom])) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, PaintedCell, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// A row of the document's colours follows the document when it changes.
TEST(PaintedMap, TakesTheDocumentsColoursWhereTheRowHasNone) {
  Document doc = OneGlyphDocument();
  doc.colors.ColorRegisters[kLum] = 0x0C;
  doc.colors.ColorRegisters[kBak] = 0x94;
  AtariMap map = AtariMap::Blank(1, 1);
  map.rows[0].font = 2;
  map.At(0, 0) = 1;
  PixelBuffer buf(8, 8);
  PaintAtariMap(map, doc, MapPaintOptions{.zoom = 1}, buf);
  EXPECT_EQ(buf.Row(0)[0], AtariColorOfNumber(0x94));
  EXPECT_EQ(buf.Row(0)[3], AtariColorOfNumber(0x9C));
}

// Another palette is another picture: the scroll that keeps what it can of
// the old one paints it all anew.
TEST(ScrolledPicture, InAnotherPaletteIsPaintedWhole) {
  std::mt19937 random(17);
  const Document doc = RandomDocument(random);
  const AtariMap map = RandomMap(random, 30, 20);
  const MapPaintOptions before{.zoom = 2, .firstColumn = 3};
  MapPaintOptions after = before;
  after.firstColumn = 4;
  after.palette = &PalPalette();
  PixelBuffer shown(150, 100), full(150, 100);
  PaintAtariMap(map, doc, before, shown);
  ScrollAtariMapPicture(map, doc, before, after, shown);
  PaintAtariMap(map, doc, after, full);
  EXPECT_TRUE(SamePixels(shown, full));
}

// GTIA ignores bit 0 of a colour register, and so does the painter: a row
// whose registers are one off another's looks the same, in either mode, as
// the Atari shows it.
TEST(PaintedMap, RegistersThatDifferOnlyInBit0PaintAlike) {
  for (const RowMode mode : {RowMode::HiRes, RowMode::Multicolor}) {
    AtariMap even = AtariMap::Blank(2, 1), odd = even;
    even.rows[0] = MapRow{2, mode, true, {0x10, 0x20, 0x36, 0x48, 0x5A}};
    odd.rows[0] = MapRow{2, mode, true, {0x11, 0x21, 0x37, 0x49, 0x5B}};
    for (AtariMap* map : {&even, &odd}) {
      map->At(0, 0) = 1;
      map->At(1, 0) = 0x81;
    }
    PixelBuffer a(16, 8), b(16, 8), literal(16, 8);
    PaintAtariMap(even, OneGlyphDocument(), MapPaintOptions{.zoom = 1}, a);
    PaintAtariMap(odd, OneGlyphDocument(), MapPaintOptions{.zoom = 1}, b);
    PaintAtariMapLiterally(odd, OneGlyphDocument(), MapPaintOptions{.zoom = 1}, literal);
    EXPECT_TRUE(SamePixels(a, b)) << (mode == RowMode::HiRes ? "hi-res" : "multicolour");
    EXPECT_TRUE(SamePixels(a, literal)) << (mode == RowMode::HiRes ? "hi-res" : "multicolour");
  }
}

struct WindowCase {
  const char* name;
  int mapWidth, mapHeight;
  int bufWidth, bufHeight;
  MapPaintOptions options;
};

const MapBlock kFloating{3, 2, {0x41, 0xC1, 0x00, 0x7F, 0x80, 0xFF}};

const WindowCase kWindows[] = {
    {"WholeSmallMapAtZoom1", 12, 9, 96, 72, {.zoom = 1}},
    {"PartCellsAtTheEdges", 30, 30, 101, 77, {.zoom = 2, .firstColumn = 3, .firstRow = 4}},
    {"BeyondTheRightAndBottom", 10, 6, 200, 150, {.zoom = 3, .firstColumn = 4, .firstRow = 2}},
    {"BeforeTheLeftAndTop", 10, 6, 120, 90, {.zoom = 2, .firstColumn = -3, .firstRow = -2}},
    {"GridAndFrame", 50, 30, 170, 130,
     {.zoom = 1, .firstColumn = 1, .firstRow = 2, .grid = true, .frame = true, .frameColumn = 3, .frameRow = 4}},
    {"FrameOverTheEdge", 20, 10, 190, 110, {.zoom = 1, .frame = true, .frameColumn = 0, .frameRow = 0}},
    {"SelectionAndFloatingBlock", 20, 20, 170, 170,
     {.zoom = 4, .firstColumn = 2, .firstRow = 2, .grid = true, .selection = {3, 3, 2, 3},
      .floating = &kFloating, .floatingColumn = 4, .floatingRow = 5}},
    {"FloatingBlockPastTheEdge", 8, 5, 70, 50,
     {.zoom = 1, .floating = &kFloating, .floatingColumn = 6, .floatingRow = 4}},
    {"Zoom5", 9, 5, 333, 210, {.zoom = 5, .grid = true}},
    {"Zoom6", 9, 5, 300, 200, {.zoom = 6, .firstColumn = 1}},
    {"Zoom7", 9, 5, 280, 170, {.zoom = 7, .selection = {0, 0, 9, 5}}},
    {"Zoom8", 9, 5, 400, 200, {.zoom = 8, .grid = true, .frame = true, .frameColumn = 1, .frameRow = 1}},
    {"TextCursorUnderGridFrameAndSelection", 20, 12, 170, 130,
     {.zoom = 3, .firstColumn = 1, .grid = true, .frame = true, .frameColumn = 2, .frameRow = 0,
      .selection = {2, 1, 3, 2}, .cursorColumn = 3, .cursorRow = 2}},
    {"TextCursorInACellCutByTheEdge", 30, 20, 101, 77, {.zoom = 2, .cursorColumn = 6, .cursorRow = 4}},
    {"TextCursorOffTheMapIsNotShown", 5, 4, 100, 80, {.zoom = 2, .cursorColumn = 5, .cursorRow = 1}},
    {"FarCornerOfTheLargestMap", 1024, 1024, 130, 90, {.zoom = 2, .firstColumn = 1020, .firstRow = 1019}},
    {"InPalColours", 20, 12, 170, 100, {.zoom = 1, .grid = true, .palette = &PalPalette()}},
    {"InNtscColours", 20, 12, 170, 100, {.zoom = 3, .firstColumn = 2, .palette = &NtscPalette()}},
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class PaintedWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PaintedWindow, IsTheLiteralPicture) {
  const WindowCase& c = GetParam();
  std::mt19937 random(7);
  for (int round = 0; round < 3; ++round) {
    const Document doc = RandomDocument(random);
    const AtariMap map = RandomMap(random, c.mapWidth, c.mapHeight);
    PixelBuffer fast(c.bufWidth, c.bufHeight, MakePixel(1, 2, 3)), literal(c.bufWidth, c.bufHeight);
    PaintAtariMap(map, doc, c.options, fast);
    PaintAtariMapLiterally(map, doc, c.options, literal);
    EXPECT_TRUE(SamePixels(fast, literal)) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, PaintedWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// Cells changed one after another, each repainted alone, leave the picture a
// full repaint gives.
TEST(RepaintedCells, AreWhatAFullRepaintShows) {
  std::mt19937 random(11);
  const Document doc = RandomDocument(random);
  AtariMap map = RandomMap(random, 40, 30);
  const MapPaintOptions o{.zoom = 2, .firstColumn = 5, .firstRow = 3, .grid = true, .frame = true,
                          .frameColumn = 6, .frameRow = 4, .selection = {8, 8, 4, 4}};
  PixelBuffer shown(250, 190), full(250, 190);
  PaintAtariMap(map, doc, o, shown);
  for (int step = 0; step < 200; ++step) {
    const CellRect area{int(random() % 44) - 2, int(random() % 34) - 2, 1 + int(random() % 4), 1 + int(random() % 3)};
    for (int r = area.row; r < area.row + area.rows; ++r)
      for (int c = area.column; c < area.column + area.columns; ++c)
        if (map.Holds(c, r)) map.At(c, r) = uint8_t(random());
    PaintAtariMapCells(map, doc, o, area, shown);
    PaintAtariMap(map, doc, o, full);
    ASSERT_TRUE(SamePixels(shown, full)) << "step " << step;
  }
}

}  // namespace

namespace {

// Scrolls one way and another, by a cell, by several, past the map's edges
// and by more than the window, each compared with a full repaint.
TEST(ScrolledPicture, IsWhatAFullRepaintShows) {
  std::mt19937 random(13);
  const Document doc = RandomDocument(random);
  const AtariMap map = RandomMap(random, 60, 40);
  for (int zoom : {1, 2, 3}) {
    MapPaintOptions o{.zoom = zoom, .firstColumn = 10, .firstRow = 10, .grid = true, .frame = true,
                      .frameColumn = 12, .frameRow = 11, .selection = {14, 12, 3, 2}};
    PixelBuffer shown(203, 131), full(203, 131);
    PaintAtariMap(map, doc, o, shown);
    const int moves[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {3, -2}, {-4, 5}, {-30, 0}, {0, -30}, {40, 0}, {1, 1}};
    for (const auto& move : moves) {
      const MapPaintOptions before = o;
      o.firstColumn += move[0];
      o.firstRow += move[1];
      ScrollAtariMapPicture(map, doc, before, o, shown);
      PaintAtariMap(map, doc, o, full);
      ASSERT_TRUE(SamePixels(shown, full)) << "zoom " << zoom << " by " << move[0] << ", " << move[1];
    }
    // Another mark as well: nothing of the old picture can stay.
    const MapPaintOptions before = o;
    o.grid = false;
    ++o.firstColumn;
    ScrollAtariMapPicture(map, doc, before, o, shown);
    PaintAtariMap(map, doc, o, full);
    EXPECT_TRUE(SamePixels(shown, full)) << "zoom " << zoom;
  }
}

}  // namespace
