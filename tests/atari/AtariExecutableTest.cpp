// The Atari executable: its segments byte for byte, and the viewers' bytes
// against their sources.
#include <gtest/gtest.h>

#include <fstream>

#include "AtariTools.h"
#include "atari/AtariExecutable.h"
#include "atari/MapViewerProgram.h"
#include "atari/ViewerProgram.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Any two characters differ in their first byte, because 37 is odd and there are only 128 of them.
// The sum wraps at 256: character 7 starts with 259, stored as 3.
Font PatternFont() {
  Font font;
  for (int c = 0; c < kCharCount; ++c)
    for (int y = 0; y < 8; ++y) font[c].rows[y] = uint8_t(c * 37 + y * 11);
  return font;
}

// Indexed by column, then row. One column on adds 1 and one row on adds 3, so swapped columns and
// rows would show in the bytes.
MapCells PatternMap() {
  MapCells map;
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) map[c][r] = (c + 3 * r) % kCharCount;
  // The empty cells are the first and the last of the map, so both ends of the segment test the
  // blank code.
  map[0][0] = -1;
  map[59][39] = -1;
  map[17][5] = 500;  // what a damaged file may leave: shown as empty
  return map;
}

// Index 1 is LUM, 2 is BAK and 3 to 6 are PF0 to PF3. Their values all differ, so a register
// written to the wrong place is noticed.
Colors PatternColors() {
  Colors colors;
  colors.ColorRegisters = {0, 0x0A, 0x94, 0x28, 0xC6, 0x46, 0x1E};
  return colors;
}

TEST(AtariExecutable, SegmentsInOrderWithTheirAddresses) {
  for (const bool gfx : {false, true}) {
    std::vector<Segment> segments;
    ASSERT_TRUE(ReadSegments(BuildAtariExecutable(PatternFont(), PatternMap(), PatternColors(), gfx, 0),
                             segments));
    ASSERT_EQ(segments.size(), 4u);
    // A segment's last address is inclusive, hence the minus 1. In the same way 128 characters of
    // 8 bytes end at 0x43FF, and 60 x 40 = 2400 map bytes from 0x5000 end at 0x595F.
    const unsigned programEnd = 0x2000 + unsigned(ViewerProgram().size()) - 1;
    const unsigned expected[4][2] = {{0x2000, programEnd}, {0x4000, 0x43FF}, {0x5000, 0x595F},
                                     {0x02E0, 0x02E1}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(segments[i].first, expected[i][0]) << "segment " << i;
      EXPECT_EQ(segments[i].last, expected[i][1]) << "segment " << i;
    }
    // The address is stored low byte first, so 06 20 means 0x2006, just after the six bytes of
    // mode and colours that open the viewer's segment.
    EXPECT_EQ(segments[3].bytes, (Bytes{0x06, 0x20})) << "RUNAD: the viewer's entry";
  }
}

TEST(AtariExecutable, ViewerSegmentCarriesModeAndColourRegisters) {
  struct Case {
    bool gfx;
    Bytes head;  // mode, COLOR0..COLOR4
  };
  // Hi-res: COLOR1 = LUM, COLOR2 = COLOR4 = BAK. GFX: PF0..PF3, BAK.
  const Case cases[] = {{false, {0x02, 0x00, 0x0A, 0x94, 0x00, 0x94}},
                        {true, {0x04, 0x28, 0xC6, 0x46, 0x1E, 0x94}}};
  for (const Case& c : cases) {
    std::vector<Segment> segments;
    ASSERT_TRUE(ReadSegments(BuildAtariExecutable(PatternFont(), PatternMap(), PatternColors(), c.gfx, 0),
                             segments));
    const Bytes& program = segments[0].bytes;
    // Only these six bytes depend on the export; the check after it holds the rest to the embedded
    // program unchanged.
    EXPECT_EQ(Bytes(program.begin(), program.begin() + 6), c.head) << "gfx " << c.gfx;
    EXPECT_EQ(Bytes(program.begin() + 6, program.end()),
              Bytes(ViewerProgram().begin() + 6, ViewerProgram().end()));
  }
}

TEST(AtariExecutable, FontAndMapSegmentsHoldTheAtariBytes) {
  std::vector<Segment> segments;
  ASSERT_TRUE(ReadSegments(BuildAtariExecutable(PatternFont(), PatternMap(), PatternColors(), false, 9),
                           segments));
  const Bytes& font = segments[1].bytes;
  // Eight bytes a character, top row first: byte 1 is row 1 of character 0, so 11, and byte 8 is
  // row 0 of character 1, so 37.
  EXPECT_EQ((Bytes{font[0], font[1], font[8], font[8 * 127 + 7]}),
            (Bytes{0, 11, 37, uint8_t(127 * 37 + 77)}));
  const Bytes& map = segments[2].bytes;
  // Row by row, 60 a row; empty and out-of-range cells show as the blank code.
  EXPECT_EQ(map[0], 9);
  EXPECT_EQ(map[1], 1);
  // Byte 60 is column 0 of row 1, where the pattern gives 3. Stored by columns it would be another
  // cell.
  EXPECT_EQ(map[60], 3);
  // Column 17 of row 5 holds 500, which is no character code, so it becomes the blank code 9 too.
  EXPECT_EQ(map[5 * 60 + 17], 9);
  // Column 58 of row 39: 58 + 3 x 39 = 175, less 128 is 47.
  EXPECT_EQ(map[39 * 60 + 58], (58 + 117) % 128);
  EXPECT_EQ(map[2399], 9);
}

TEST(AtariExecutable, TheBlankCodeIsTheLowestEmptyGlyph) {
  struct Case {
    std::vector<int> empty;  // the characters left empty
    int code;
    bool emptyGlyph;
  };
  // The order of the list must not matter: 5, 3, 127 gives 3. With no empty character the code
  // falls back to 0, and emptyGlyph says that it is not really blank.
  const Case cases[] = {{{0, 5}, 0, true}, {{5, 3, 127}, 3, true}, {{127}, 127, true}, {{}, 0, false}};
  for (const Case& c : cases) {
    Font font;
    // One lit pixel in the bottom row makes every character non-empty, so only those cleared next
    // can be chosen.
    for (Glyph& glyph : font) glyph.rows[7] = 0x80;
    for (int code : c.empty) font[code] = Glyph{};
    const BlankCode blank = DefaultBlankCode(font);
    EXPECT_EQ(blank.code, c.code) << c.code;
    EXPECT_EQ(blank.emptyGlyph, c.emptyGlyph) << c.code;
  }
}

// ANTIC's memory counter wraps within 4K, so a line across such a border would show the wrong
// bytes, and a set of 128 characters has to start on a 1K border.
TEST(AtariExecutable, NoMapLineCrossesA4KBlockAndTheFontSitsOn1K) {
  EXPECT_EQ(kViewerFontAddress % 1024, 0);
  for (int r = 0; r < kMapRows; ++r) {
    const unsigned first = kViewerMapAddress + 60u * r, last = first + 59;
    EXPECT_EQ(first / 4096, last / 4096) << "row " << r;
  }
  // Nothing overlaps: the display list the viewer makes at $4400 fits
  // between the font and the map.
  EXPECT_LE(0x2000 + ViewerProgram().size(), 0x4000u);
}

TEST(AtariExecutable, AFontAloneShowsAll128CharactersInTheFirstScreen) {
  const MapCells map = FontShowcaseMap();
  std::vector<int> seen(kCharCount, 0);
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r) {
      // Cells without a character are skipped; their value could not index the counts.
      if (!IsCharCode(map[c][r])) continue;
      EXPECT_LT(c, 40);
      EXPECT_LT(r, 24);
      ++seen[map[c][r]];
    }
  // Counts the characters seen exactly once, so one that is missing or shown twice fails the test.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kCharCount);
}

TEST(ViewerSource, EachProgramReassemblesToItsEmbeddedBytes) {
  if (!HaveTool("ca65") || !HaveTool("ld65"))
    GTEST_SKIP() << "ca65/ld65 not installed (Debian package cc65): viewer sources not checked";
  struct Case {
    std::string name;
    const Bytes& embedded;
  };
  const Case cases[] = {{"viewer", ViewerProgram()}, {"mapviewer", MapViewerProgram()}};
  TempDir dir;
  const std::string source = GLYPH_ATARI_SOURCE;
  for (const Case& c : cases) {
    std::string output;
    const std::string object = dir.File(c.name + ".o"), binary = dir.File(c.name + ".bin");
    // The && keeps the linker from running when assembling failed, so the exit code covers both
    // steps. Both programs are linked with the same viewer.cfg.
    const std::string command = "ca65 " + Quoted(source + "/" + c.name + ".s") + " -o " + Quoted(object) +
                                " && ld65 -C " + Quoted(source + "/viewer.cfg") + " " + Quoted(object) +
                                " -o " + Quoted(binary);
    ASSERT_EQ(RunCommand(command, output), 0) << output;
    const std::vector<unsigned char> assembled = ReadBytes(binary);
    EXPECT_EQ(Bytes(assembled.begin(), assembled.end()), c.embedded)
        << "atari/" << c.name << ".s and its bytes in src/atari differ: run atari/embed.sh";
  }
}

}  // namespace
