// Pictures into characters: a font sheet comes back as the exported font in
// both modes and at every scale; a screen picture comes back as its cells;
// more than 128 different cells are refused or merged.
#include <gtest/gtest.h>

#include <set>

#include "export/ImageExport.h"
#include "picture/PictureImport.h"
#include "picture/PictureReaders.h"
#include "picture/PictureTestKit.h"

namespace {

// The start colours; LUM painted darker than BAK; GFX colours close together.
Colors DarkOnLight() {
  Colors c;
  c.DisplayColors[kLum] = ColorRef(20, 30, 40);
  c.DisplayColors[kBak] = ColorRef(230, 220, 200);
  return c;
}
Colors CloseColours() {
  Colors c;
  // Neighbouring colours differ by a single step in one channel, so a reader that rounds or allows
  // a tolerance would mix them up. PF2 and PF3 are exactly equal: a pixel of that colour cannot
  // tell which of the two drew it.
  c.DisplayColors[kBak] = ColorRef(100, 100, 100);
  c.DisplayColors[kPf0] = ColorRef(101, 100, 100);
  c.DisplayColors[kPf1] = ColorRef(100, 101, 100);
  c.DisplayColors[kPf2] = ColorRef(100, 100, 101);
  c.DisplayColors[kPf3] = ColorRef(100, 100, 101);
  return c;
}

struct SheetCase {
  bool gfx;
  int scale;
  bool upperHalfOnly;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << (c.gfx ? "GFX" : "hi-res") << " x" << c.scale << (c.upperHalfOnly ? " upper half" : "");
}

class SheetRoundTrip : public ::testing::TestWithParam<SheetCase> {
 protected:
  // Exports font as the picture export draws it and imports it back.
  Result<Font> RoundTrip(const Font& font, const Colors& colors) {
    const SheetCase& c = GetParam();
    PixelBuffer picture;
    // The exporter counts scales from 0, the test cases from 1: scale 4 is passed as 3 and gives a
    // picture of 1024 x 256 pixels.
    DrawExportImage(picture, font, colors, c.gfx, c.scale - 1);
    // At scale 1 the upper half is 256 x 32 pixels, which is 32 x 4 = 128 cells of 8 x 8: enough
    // for a whole font, so the same font is expected back from it.
    if (c.upperHalfOnly) {
      PixelBuffer upper(picture.Width(), picture.Height() / 2);
      for (int y = 0; y < upper.Height(); ++y)
        std::copy(picture.Row(y), picture.Row(y) + picture.Width(), upper.Row(y));
      picture = upper;
    }
    return FontOfSheet(picture, colors, c.gfx);
  }
};

TEST_P(SheetRoundTrip, GivesTheExportedFont) {
  std::vector<Font> fonts = {BuiltInFont(), Font{}};
  for (uint64_t seed = 1; seed <= 6; ++seed) fonts.push_back(RandomFont(seed));
  // The opposite extreme to the empty font. In an upper half alone it could not come back, since a
  // picture of one colour is read as an empty font, as OneColourIsAnEmptyFont below requires.
  Font full;
  full.fill(Glyph::FromBits(~0ull));
  if (!GetParam().upperHalfOnly) fonts.push_back(full);  // alone, the upper half is one colour
  for (const Colors& colors : {Colors{}, DarkOnLight(), CloseColours()})
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      const Result<Font> back = RoundTrip(fonts[i], colors);
      // The assertion has to stop the test here, because the next line reads the font out of the
      // result.
      ASSERT_TRUE(back.Ok()) << back.WhyNot();
      EXPECT_EQ(*back, fonts[i]) << "font " << i;
    }
}

// Two modes, four scales, and whole or half give 2 * 4 * 2 = 16 cases.
std::vector<SheetCase> AllSheets() {
  std::vector<SheetCase> cases;
  for (bool gfx : {false, true})
    for (int scale = 1; scale <= 4; ++scale)
      for (bool upper : {false, true}) cases.push_back({gfx, scale, upper});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ModesAndScales, SheetRoundTrip, ::testing::ValuesIn(AllSheets()),
                         [](const auto& info) {
                           // Builds names such as GfxX2UpperHalf. The text from PrintTo will not
                           // do here, as test names may not contain spaces or hyphens.
                           const SheetCase& c = info.param;
                           return std::string(c.gfx ? "Gfx" : "HiRes") + "X" +
                                  std::to_string(c.scale) + (c.upperHalfOnly ? "UpperHalf" : "");
                         });

TEST(FontOfSheet, RefusesOtherSizesNamingThoseAccepted) {
  const std::string sizes =
      " pixels; a font picture is 256 x 64, 512 x 128, 768 x 192 or 1024 x 256 pixels (scale 1 "
      "to 4), or the upper half of one: 256 x 32, 512 x 64, 768 x 96 or 1024 x 128.";
  // Near misses of several kinds: one pixel off in width or height, a fifth scale (1280 x 320),
  // and 768 x 128, whose width belongs to scale 3 but whose height does not. The buffers are
  // blank, which is no reason for refusal in itself, so only the size can be.
  for (const auto& [w, h] : {std::pair{255, 64}, {257, 64}, {256, 63}, {256, 128}, {1280, 320},
                            {768, 128}, {1, 1}}) {
    const Result<Font> result = FontOfSheet(PixelBuffer(w, h), Colors{}, false);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.WhyNot(), "The picture is " + std::to_string(w) + " x " + std::to_string(h) + sizes);
  }
}

TEST(FontOfSheet, OneColourIsAnEmptyFont) {
  // With a single colour there is nothing to tell set pixels from unset ones, so the result has to
  // be empty whichever colour it is, black and white included.
  for (const Pixel colour : {MakePixel(0, 0, 0), MakePixel(255, 255, 255), MakePixel(90, 10, 200)}) {
    const Result<Font> result = FontOfSheet(PixelBuffer(512, 128, colour), Colors{}, false);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(*result, Font{});
  }
}

// Scaled pictures are read at the centre of each scaled pixel: a one-pixel
// smudge on a scaled pixel's edge changes nothing.
TEST(FontOfSheet, ReadsTheCentreOfScaledPixels) {
  PixelBuffer picture;
  DrawExportImage(picture, BuiltInFont(), Colors{}, false, 3);
  // Touches the top left pixel of each 4 x 4 block in the upper half of the 1024 x 256 picture,
  // the half that holds the 128 characters.
  for (int y = 0; y < 128; y += 4)
    for (int x = 0; x < 1024; x += 4) picture.SetPixel(x, y, MakePixel(128, 0, 0));
  const Result<Font> result = FontOfSheet(picture, Colors{}, false);
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(*result, BuiltInFont());
}

// The same pictures written by a second encoder (Pillow), in other colour types.
TEST(FontOfSheet, PicturesOfASecondEncoderGiveTheSameFont) {
  const struct {
    const char* file;
    bool gfx;
  } cases[] = {{"sheet-hires-grey.png", false},       {"sheet-hires-1bit.png", false},
               {"sheet-hires-grey-alpha.png", false}, {"sheet-hires-grey16.png", false},
               {"sheet-hires-upper-1bit.bmp", false}, {"sheet-gfx-palette.png", true},
               {"sheet-gfx-rgba.png", true}};
  for (const auto& c : cases) {
    const Result<PixelBuffer> read = ReadPicture(FixtureBytes(c.file));
    ASSERT_TRUE(read.Ok()) << c.file << ": " << read.WhyNot();
    const Result<Font> result = FontOfSheet(*read, Colors{}, c.gfx);
    ASSERT_TRUE(result.Ok()) << c.file << ": " << result.WhyNot();
    EXPECT_EQ(*result, BuiltInFont()) << c.file;
  }
}

// ---- screens ----

struct ScreenCase {
  const char* name;
  bool gfx;
  // Picture pixels for one pixel pair of a GFX cell: 2 makes a cell 8 pixels wide, 1 makes it 4.
  // The hi-res cases have 1 here and cells of 8 pixels all the same.
  int pairWidth;
  int columns, rows;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ScreenRoundTrip : public ::testing::TestWithParam<ScreenCase> {};

// Cells of a known set of characters, some used many times, come back as
// the same pictures, each different cell one character in order of first use.
TEST_P(ScreenRoundTrip, CellsComeBackTheSame) {
  const ScreenCase& c = GetParam();
  const Font font = RandomFont(42);
  std::mt19937_64 random(7);
  std::vector<Glyph> cells;
  // Drawing from the first 100 characters keeps the number of different cells below the 128 a font
  // holds, so the import needs no merging even for 2400 cells.
  for (int i = 0; i < c.columns * c.rows; ++i) cells.push_back(font[random() % 100]);
  const PixelBuffer picture = ScreenPicture(cells, c.columns, Colors{}, c.gfx, c.pairWidth);
  const Result<ScreenImport> screen = ScreenOfPicture(picture, Colors{}, c.gfx, false);
  ASSERT_TRUE(screen.Ok()) << screen.WhyNot();
  EXPECT_EQ(screen->columns, c.columns);
  EXPECT_EQ(screen->rows, c.rows);
  std::vector<Glyph> firstUses;
  // A linear search instead of a set, because the order of first use is part of what is compared:
  // the import must number its characters in that order.
  for (const Glyph& g : cells)
    if (std::find(firstUses.begin(), firstUses.end(), g) == firstUses.end()) firstUses.push_back(g);
  EXPECT_EQ(screen->glyphs, firstUses);
  EXPECT_EQ(screen->differentCells, int(firstUses.size()));
  EXPECT_EQ(screen->changedCells, 0);

  Font placed{};
  MapCells map;
  // -1 stands for an empty map cell. PlaceScreen has to overwrite those the screen covers, as the
  // loop below uses the map's values as indices into the font.
  for (auto& column : map) column.fill(-1);
  PlaceScreen(*screen, placed, map);
  std::vector<Glyph> shown;
  // The map is indexed by column first, while the list of cells runs row by row; the row must be
  // the outer loop for the two to line up.
  for (int row = 0; row < c.rows; ++row)
    for (int column = 0; column < c.columns; ++column) shown.push_back(placed[map[column][row]]);
  EXPECT_EQ(shown, cells);
  EXPECT_TRUE(SamePixels(ScreenPicture(shown, c.columns, Colors{}, c.gfx, c.pairWidth), picture));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScreenRoundTrip,
    ::testing::Values(ScreenCase{"HiResWhole", false, 1, 60, 40}, ScreenCase{"HiResSmall", false, 1, 7, 3},
                      ScreenCase{"GfxTwoPixelsAPair", true, 2, 60, 40},
                      ScreenCase{"GfxOnePixelAPair", true, 1, 60, 40},
                      ScreenCase{"GfxOnePixelAPairNarrow", true, 1, 5, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Characters 33 to 48 of the built-in font, 8 x 2 cells, written by Pillow.
TEST(ScreenOfPicture, PicturesOfASecondEncoderGiveTheirCells) {
  const struct {
    const char* file;
    bool gfx;
  } cases[] = {{"screen-gfx-8bit.bmp", true},
               {"screen-gfx-24bit.bmp", true},
               {"screen-gfx-narrow-32bit.bmp", true},
               {"screen-hires-1bit.bmp", false},
               {"screen-hires-grey.png", false}};
  const Font builtIn = BuiltInFont();
  for (const auto& c : cases) {
    const Result<PixelBuffer> read = ReadPicture(FixtureBytes(c.file));
    ASSERT_TRUE(read.Ok()) << c.file << ": " << read.WhyNot();
    const Result<ScreenImport> screen = ScreenOfPicture(*read, Colors{}, c.gfx, false);
    ASSERT_TRUE(screen.Ok()) << c.file << ": " << screen.WhyNot();
    ASSERT_EQ(screen->columns, 8) << c.file;
    ASSERT_EQ(screen->rows, 2) << c.file;
    // The cells are numbered row by row and hold indices into glyphs, so going through both gives
    // the picture of cell i, wherever the import put that character.
    for (int i = 0; i < 16; ++i)
      EXPECT_EQ(screen->glyphs[screen->cells[i]], builtIn[33 + i]) << c.file << " cell " << i;
  }
}

TEST(ScreenOfPicture, RefusesSizesThatAreNoWholeCells) {
  const std::string hires =
      " pixels; a hi-res screen picture is cut into cells of 8 x 8 pixels: its width and height "
      "must be multiples of 8, at most 480 x 320 pixels (60 x 40 cells).";
  const std::string gfx =
      " pixels; a GFX screen picture is cut into cells of 4 x 8 pixels (one pixel a pixel pair) "
      "or 8 x 8 (two pixels a pair): its width must be a multiple of 4, at most 240, or of 8, at "
      "most 480, and its height a multiple of 8, at most 320 (60 x 40 cells).";
  // GFX sizes have two ways to fit: 12 x 8 is three cells of 4 pixels, and 480 x 8 is sixty of 8.
  // 244 fails both, being over 240 and no multiple of 8. For hi-res only multiples of 8 count, so
  // there 12 x 8 is refused.
  const struct {
    int w, h;
    bool gfx;
    bool ok;
  } cases[] = {{8, 8, false, true},     {480, 320, false, true}, {488, 320, false, false},
               {480, 328, false, false}, {12, 8, false, false},  {8, 12, false, false},
               {12, 8, true, true},     {240, 320, true, true},  {244, 8, true, false},
               {480, 8, true, true},    {6, 8, true, false},     {1, 1, false, false}};
  for (const auto& c : cases) {
    const Result<ScreenImport> screen = ScreenOfPicture(PixelBuffer(c.w, c.h), Colors{}, c.gfx, false);
    EXPECT_EQ(screen.Ok(), c.ok) << c.w << " x " << c.h;
    if (!c.ok) {
      EXPECT_EQ(screen.WhyNot(), "The picture is " + std::to_string(c.w) + " x " +
                                   std::to_string(c.h) + (c.gfx ? gfx : hires));
    }
  }
}

// A GFX picture whose width allows both readings is read as two pixels a pair
// when its pixels come in pairs, else as one.
TEST(ScreenOfPicture, GfxPixelsAPairFollowThePicture) {
  // Twenty cells in one row make a picture 160 or 80 pixels wide. Both are multiples of 8 within
  // 240, so the width alone cannot settle it: 160 could also be 40 narrow cells, and 80 could be
  // 10 wide ones.
  const Font font = RandomFont(3);
  const std::vector<Glyph> cells(font.begin(), font.begin() + 20);
  const Result<ScreenImport> wide = ScreenOfPicture(ScreenPicture(cells, 20, Colors{}, true, 2), Colors{}, true, false);
  EXPECT_EQ(wide->pixelsPerPair, 2);
  EXPECT_EQ(wide->columns, 20);
  const Result<ScreenImport> narrow = ScreenOfPicture(ScreenPicture(cells, 20, Colors{}, true, 1), Colors{}, true, false);
  EXPECT_EQ(narrow->pixelsPerPair, 1);
  EXPECT_EQ(narrow->columns, 20);
}

// n different characters, character i on uses(i) cells.
std::vector<Glyph> DistinctCells(int n, uint64_t seed) {
  std::mt19937_64 random(seed);
  std::set<uint64_t> seen;
  std::vector<Glyph> cells;
  // A pattern drawn twice is skipped, so the n glyphs really differ. The same seed gives the same
  // sequence, and a longer list begins with the shorter one.
  while (int(cells.size()) < n)
    if (const uint64_t bits = random(); seen.insert(bits).second) cells.push_back(Glyph::FromBits(bits));
  return cells;
}

TEST(ScreenOfPicture, UpTo128DifferentCellsAreTakenAndMoreRefusedWithTheirCount) {
  for (const bool gfx : {false, true}) {
    std::vector<Glyph> cells = DistinctCells(128, 9);
    // 128 + 32 = 160 cells fill 40 columns by 4 rows exactly.
    cells.insert(cells.end(), cells.begin(), cells.begin() + 32);  // used twice: still 128
    const Result<ScreenImport> fits = ScreenOfPicture(ScreenPicture(cells, 40, Colors{}, gfx), Colors{}, gfx, false);
    ASSERT_TRUE(fits.Ok()) << fits.WhyNot();
    EXPECT_EQ(fits->glyphs.size(), 128u);
    EXPECT_EQ(fits->TooManyCells(), "");

    cells = DistinctCells(129, 9);
    // Repeats the first cell once to fill 26 columns by 5 rows; the number of different cells
    // stays 129.
    cells.resize(130, cells[0]);
    const Result<ScreenImport> tooMany = ScreenOfPicture(ScreenPicture(cells, 26, Colors{}, gfx), Colors{}, gfx, false);
    // Too many cells do not make the import itself fail. The result is there with all its glyphs,
    // and the refusal is the text TooManyCells returns, which is empty when they fit.
    ASSERT_TRUE(tooMany.Ok()) << tooMany.WhyNot();
    EXPECT_EQ(tooMany->TooManyCells(), "The picture has 129 different cells; a font holds 128 characters.");
    Font font{};
    MapCells map{};
    PlaceScreen(*tooMany, font, map);  // is not placed unmerged
    EXPECT_EQ(font, Font{});
    EXPECT_EQ(map, MapCells{});
  }
}

// Two characters one pixel apart are the ones merged, the one on fewer cells
// into the other, and only the cells of the first change.
TEST(ScreenOfPicture, MergingJoinsTheMostAlikeCharacters) {
  for (const bool gfx : {false, true}) {
    std::vector<Glyph> cells = DistinctCells(128, 21);
    Glyph close = cells[5];
    close.rows[3] ^= 0xC0;  // one pixel pair, two hi-res pixels
    cells.push_back(close);
    // This makes 130 cells, 26 by 5. The glyph cells[5] is on cells 5 and 129 and its near copy on
    // cell 128 alone, so the copy is the one to give way and exactly one cell changes.
    cells.push_back(cells[5]);  // cells[5] on two cells, close on one
    const Result<ScreenImport> screen = ScreenOfPicture(ScreenPicture(cells, 26, Colors{}, gfx), Colors{}, gfx, true);
    ASSERT_TRUE(screen.Ok()) << screen.WhyNot();
    EXPECT_EQ(screen->differentCells, 129);
    EXPECT_EQ(screen->glyphs.size(), 128u);
    EXPECT_EQ(screen->changedCells, 1);
    // Cell 128 held the near copy; after merging it must point at the surviving character,
    // unaltered and not some blend of the two.
    EXPECT_EQ(screen->glyphs[screen->cells[128]], cells[5]);
    EXPECT_EQ(screen->MergeReport(),
              "The picture has 129 different cells; the most alike were merged into 128 "
              "characters, which changed 1 of its 130 cells.");
  }
}

// The largest screen, every cell different: 128 characters remain, each of
// them one of the picture's cells, and the count of changed cells is true.
TEST(ScreenOfPicture, MergingAWholeScreenOfDifferentCells) {
  for (const bool gfx : {false, true}) {
    // 60 * 40 = 2400 cells with no repeats, so each glyph begins on one cell only and nearly all
    // of them have to be merged away.
    const std::vector<Glyph> cells = DistinctCells(60 * 40, gfx ? 5 : 6);
    const PixelBuffer picture = ScreenPicture(cells, 60, Colors{}, gfx);
    const Result<ScreenImport> screen = ScreenOfPicture(picture, Colors{}, gfx, true);
    ASSERT_TRUE(screen.Ok()) << screen.WhyNot();
    EXPECT_EQ(screen->differentCells, 2400);
    ASSERT_EQ(screen->glyphs.size(), 128u);
    const std::set<uint64_t> kept = [&] {
      std::set<uint64_t> s;
      for (const Glyph& g : screen->glyphs) s.insert(g.Bits());
      return s;
    }();
    // A set drops duplicates, so its size shows that the 128 remaining characters all differ from
    // one another.
    EXPECT_EQ(kept.size(), 128u);
    int changed = 0;
    for (int i = 0; i < 2400; ++i) {
      // Checked before the index is used on the next line, since an index past the 128 glyphs
      // would read beyond the vector.
      ASSERT_LT(screen->cells[i], 128);
      changed += screen->glyphs[screen->cells[i]] != cells[i];
    }
    EXPECT_EQ(screen->changedCells, changed);
    // As no two cells of the picture are alike, a surviving character can match at most one of
    // them. Exactly 2400 - 128 = 2272 changed cells therefore means that all 128 survivors are
    // original cells; a blended character would match none and raise the count.
    EXPECT_EQ(changed, 2400 - 128);
  }
}

TEST(PlaceScreen, LeavesTheRestOfTheFontAndTheMapAlone) {
  const Font before = BuiltInFont();
  const std::vector<Glyph> cells = DistinctCells(6, 2);
  const Result<ScreenImport> screen = ScreenOfPicture(ScreenPicture(cells, 3, Colors{}, false), Colors{}, false, false);
  ASSERT_TRUE(screen.Ok());
  Font font = before;
  MapCells map;
  // 77 is a value the six placed characters, 0 to 5, cannot produce, so a map cell written by
  // mistake shows up.
  for (auto& column : map) column.fill(77);
  PlaceScreen(*screen, font, map);
  // Six cells in three columns make two rows. They take characters 0 to 5, and from 6 on the font
  // must be as before.
  for (int c = 0; c < kCharCount; ++c) EXPECT_EQ(font[c], c < 6 ? cells[c] : before[c]) << c;
  // Inside the 3 x 2 corner the cells are numbered row by row, so column 2 of row 1 holds 3 * 1 +
  // 2 = 5; outside it the filler must remain.
  for (int column = 0; column < kMapColumns; ++column)
    for (int row = 0; row < kMapRows; ++row)
      EXPECT_EQ(map[column][row], column < 3 && row < 2 ? 3 * row + column : 77);
}

}  // namespace
