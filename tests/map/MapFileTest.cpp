// The map file alone: bytes in, map or reason out, and back.
#include <gtest/gtest.h>

#include <random>

#include "MapTestKit.h"
#include "files/Codecs.h"
#include "files/FileKinds.h"
#include "files/FileLayout.h"

namespace {

// Three cells by two rows: a hi-res row in font 1 with the document's colours
// (its registers stored all the same) and a multicolour row in font 10 with
// colours of its own, cells with and without bit 7.
AtariMap SmallMap() {
  // Blank supplies row 0 as it stands: font 1, hi-res, no colours of its own, yet with five
  // register values. The encoder writes those too, so changing Blank's defaults breaks the golden
  // bytes.
  AtariMap map = AtariMap::Blank(3, 2);
  map.rows[1] = MapRow{10, RowMode::Multicolor, true, {1, 2, 3, 4, 5}};
  map.cells = {0x00, 0x41, 0x80, 0x7F, 0xFF, 0x01};
  return map;
}

// Ten bytes of head come first: the signature, then version, width and height as two bytes each,
// low byte first. Eight bytes a row follow (font, mode, flags, five registers), row 0 at offset 10
// and row 1 at 18. The cells start at 26, row by row. That makes 10 + 2 * 8 + 3 * 2 = 32 bytes,
// and the offsets used in the tests below count on it.
const Bytes kSmallMapBytes = {'G', 'B', 'M', 'P', 1, 0, 3, 0, 2, 0,
                              1, 2, 0, 0, 24, 184, 134, 68,
                              10, 4, 1, 1, 2, 3, 4, 5,
                              0x00, 0x41, 0x80, 0x7F, 0xFF, 0x01};

// Fixed bytes catch what a round trip cannot: encoder and decoder changed together would still
// agree with each other while files already saved became unreadable.
TEST(MapFile, GoldenBytes) { EXPECT_EQ(EncodeAtariMap(SmallMap()), kSmallMapBytes); }

TEST(MapFile, ComesBackAsItWasAtEverySize) {
  // The sizes take both ends of the range 1..1024 on either side, alone and together, with one
  // ordinary screen size between them.
  const struct { int width, height; } sizes[] = {{1, 1}, {40, 24}, {1024, 1}, {1, 1024}, {1024, 1024}};
  std::mt19937 random(1);
  for (const auto& size : sizes) {
    const AtariMap map = RandomMap(random, size.width, size.height);
    const Bytes bytes = EncodeAtariMap(map);
    EXPECT_EQ(bytes.size(), AtariMapFileSize(size.width, size.height));
    const Result<AtariMap> back = DecodeAtariMap(bytes);
    ASSERT_TRUE(back.Ok()) << back.WhyNot();
    EXPECT_TRUE(*back == map) << size.width << " x " << size.height;
  }
}

// Works on its own copy, so the shared golden bytes stay as they are. It overwrites and never
// grows the vector: at plus the number of values must stay within the size of b.
Bytes With(Bytes b, std::size_t at, std::initializer_list<uint8_t> values) {
  for (uint8_t v : values) b[at++] = v;
  return b;
}
// count may be at most the size of b, or the end iterator would lie before the beginning.
Bytes Without(Bytes b, std::size_t count) { return Bytes(b.begin(), b.end() - count); }
Bytes Plus(Bytes b, std::size_t count) { return b.insert(b.end(), count, 0), b; }

struct RefusedCase {
  const char* name;
  Bytes bytes;
  std::string reason;
};

const std::string kNoMap = "it is no map file: it does not start with GBMP";

// Built during static initialisation from kSmallMapBytes and kNoMap, so it must stay below both in
// this file. The reasons also fix the order of the checks: an empty file is told about its
// signature and not its length, and a width of 65535 is refused for its side although 32 bytes
// would also be far too few. Two-byte values are low byte first: {1, 4} is 1 + 4 * 256 = 1025.
const RefusedCase kRefused[] = {
    {"Empty", {}, kNoMap},
    {"Font", Bytes(DefaultFont, DefaultFont + kFontBytes), kNoMap},
    {"Project", EncodeProject(Document::StartUp()), kNoMap},
    {"ViewMap", EncodeViewMap(Document().ViewMap), kNoMap},
    {"Colors", EncodeColors(Colors()), kNoMap},
    {"LowerCaseSignature", With(kSmallMapBytes, 0, {'g', 'b', 'm', 'p'}), kNoMap},
    {"OnlyTheSignature", Bytes{'G', 'B', 'M', 'P'}, "it is cut short: 4 bytes, not even the map's size"},
    {"CutInTheHead", Without(kSmallMapBytes, 23), "it is cut short: 9 bytes, not even the map's size"},
    {"CutInTheRows", Without(kSmallMapBytes, 10),
     "it is cut short: 22 of the 32 bytes of a map of 3 x 2 cells"},
    {"LastCellMissing", Without(kSmallMapBytes, 1),
     "it is cut short: 31 of the 32 bytes of a map of 3 x 2 cells"},
    {"OneByteTooMany", Plus(kSmallMapBytes, 1),
     "it is too long: 33 bytes where a map of 3 x 2 cells takes 32"},
    {"Version0", With(kSmallMapBytes, 4, {0, 0}), "it is a map file of version 0; this program reads version 1"},
    {"Version2", With(kSmallMapBytes, 4, {2, 0}), "it is a map file of version 2; this program reads version 1"},
    {"Version257", With(kSmallMapBytes, 4, {1, 1}), "it is a map file of version 257; this program reads version 1"},
    {"Width0", With(kSmallMapBytes, 6, {0, 0}), "the map is 0 x 2 cells; each side must be 1..1024"},
    {"Height1025", With(kSmallMapBytes, 8, {1, 4}), "the map is 3 x 1025 cells; each side must be 1..1024"},
    {"Width65535", With(kSmallMapBytes, 6, {255, 255}), "the map is 65535 x 2 cells; each side must be 1..1024"},
    {"SizeOfOtherCells", With(kSmallMapBytes, 6, {2, 0}),
     "it is too long: 32 bytes where a map of 2 x 2 cells takes 30"},
    {"Font0", With(kSmallMapBytes, 10, {0}), "row 0 has font 0; a row's font is 1..10"},
    {"Font11", With(kSmallMapBytes, 18, {11}), "row 1 has font 11; a row's font is 1..10"},
    {"Mode0", With(kSmallMapBytes, 11, {0}), "row 0 has mode 0; a row is in mode 2 (hi-res) or 4 (multicolour)"},
    {"Mode3", With(kSmallMapBytes, 19, {3}), "row 1 has mode 3; a row is in mode 2 (hi-res) or 4 (multicolour)"},
    {"Flags2", With(kSmallMapBytes, 12, {2}),
     "row 0 has flags 2; only bit 0 (the row's own colours) may be set"},
    {"Flags129", With(kSmallMapBytes, 20, {129}),
     "row 1 has flags 129; only bit 0 (the row's own colours) may be set"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusedCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedMapFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMapFile, SaysWhy) {
  const Result<AtariMap> map = DecodeAtariMap(GetParam().bytes);
  ASSERT_FALSE(map.Ok());
  EXPECT_EQ(map.WhyNot(), GetParam().reason);
}

// The case name becomes part of the test name, so names in the table must be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Damaged, RefusedMapFile, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// Any colour byte is a colour, in a row of the document's colours too, and
// any cell byte a cell.
TEST(MapFile, TakesEveryRegisterAndCellByte) {
  Bytes bytes = kSmallMapBytes;
  for (int v = 0; v < 256; ++v) {
    // These offsets are the first and last register of row 0 (13, 17), the same of row 1 (21, 25),
    // and the first and last cell (26, 31).
    for (std::size_t at : {13u, 17u, 21u, 25u, 26u, 31u}) bytes[at] = uint8_t(v);
    const Result<AtariMap> map = DecodeAtariMap(bytes);
    ASSERT_TRUE(map.Ok()) << v << ": " << map.WhyNot();
    // Encoding again shows that nothing was normalised on the way in: row 0 has its colour flag
    // clear, and still its registers must come back byte for byte.
    EXPECT_EQ(EncodeAtariMap(*map), bytes);
  }
}

TEST(MapFileKind, IsKnownBySignatureAndByName) {
  EXPECT_EQ(DetectFileKind(kSmallMapBytes), FileKind::Map);
  EXPECT_EQ(DetectFileKind(Without(kSmallMapBytes, 1), "cut.gbmap"), FileKind::Map);
  // Three bytes cannot hold the four-byte signature, so here the name alone decides, and its case
  // does not matter.
  EXPECT_EQ(DetectFileKind(Bytes{1, 2, 3}, "odd.GBMAP"), FileKind::Map);
  const FileKindInfo& info = InfoOf(FileKind::Map);
  EXPECT_STREQ(info.extension, ".gbmap");
  // The size listed for the kind is that of the largest map, 10 + 1024 * 8 + 1024 * 1024 = 1056778
  // bytes, not one exact size for all maps.
  EXPECT_EQ(info.size, AtariMapFileSize(1024, 1024));
  EXPECT_GE(LargestFileSize(), info.size);
  EXPECT_EQ(SavedName(info, "level", 0), "level.gbmap");
}

// A map is not part of the document: given where one is wanted, it changes
// nothing and says where it belongs.
TEST(MapFileKind, LeavesTheDocumentAlone) {
  Document doc = Document::StartUp();
  const Result<void> loaded = InfoOf(FileKind::Map).decode(kSmallMapBytes, FilePart{}, doc);
  EXPECT_EQ(loaded.WhyNot(), "it is a map; it opens in the map editor");
  EXPECT_EQ(doc, Document::StartUp());
}

TEST(MapFileKind, DescribesTheSizeAndTheRuns) {
  AtariMap map = AtariMap::Blank(40, 5);
  // Two equal neighbours have to be reported as one run, "rows 3-4". Rows 0 and 2 are equal as
  // well, but row 1 lies between them, so they stay separate lines.
  map.rows[3] = map.rows[4] = MapRow{2, RowMode::Multicolor, true, {}};
  map.rows[1].ownColors = true;
  const Bytes bytes = EncodeAtariMap(map);
  const FileReport report = DescribeFile(bytes, bytes.size());
  EXPECT_EQ(report.kind, FileKind::Map);
  EXPECT_EQ(report.figures, (std::vector<std::string>{
                                "40 x 5 cells",
                                "row 0: font 1, hi-res, the document's colours",
                                "row 1: font 1, hi-res, colours of their own",
                                "row 2: font 1, hi-res, the document's colours",
                                "rows 3-4: font 2, multicolour, colours of their own",
                            }));
  EXPECT_TRUE(report.problems.empty());

  // The whole file takes 10 + 5 * 8 + 40 * 5 = 250 bytes, hence 249 of 250 once the last cell is
  // gone.
  const FileReport damaged = DescribeFile(Without(bytes, 1), bytes.size() - 1);
  EXPECT_EQ(damaged.problems, (std::vector<std::string>{
                                  "it is cut short: 249 of the 250 bytes of a map of 40 x 5 cells"}));
}

}  // namespace
