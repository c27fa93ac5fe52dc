// The edits of a map's cells and rows, on small maps drawn as text: each
// character a cell's code, '.' code 0.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "map/MapEdits.h"

namespace {

using Picture = std::vector<std::string>;

// The first line sets the width, so a picture needs at least one line and none shorter than the
// first. Bytes from 0x80 up become inverse cells through the cast to uint8_t.
AtariMap MapOf(const Picture& p) {
  AtariMap map = AtariMap::Blank(int(p[0].size()), int(p.size()));
  for (int r = 0; r < map.height; ++r)
    for (int c = 0; c < map.width; ++c) map.At(c, r) = p[r][c] == '.' ? 0 : uint8_t(p[r][c]);
  return map;
}

// Code 0 and code 0x2E both come out as '.', so a picture can't tell these two apart; the cases
// here keep to other codes.
Picture PictureOf(const AtariMap& map) {
  Picture p(map.height, std::string(map.width, '.'));
  for (int r = 0; r < map.height; ++r)
    for (int c = 0; c < map.width; ++c)
      if (map.At(c, r)) p[r][c] = char(map.At(c, r));
  return p;
}

// Every cell the edit changed lies in an area it reported, and undoing the
// changes gives back the map as it was.
void ExpectReportedAndUndone(const AtariMap& before, AtariMap after, const MapChanges& changes) {
  // The check runs one way only: a changed cell has to be reported, but a reported area may also
  // hold cells that kept their code.
  for (int r = 0; r < before.height; ++r)
    for (int c = 0; c < before.width; ++c)
      if (before.At(c, r) != after.At(c, r)) {
        bool reported = false;
        for (const CellChange& change : changes) reported |= change.area.Holds(c, r);
        EXPECT_TRUE(reported) << "cell " << c << ", " << r << " changed unreported";
      }
  for (const CellChange& change : changes) {
    // An area that reached past the map would shrink in Intersect and fail here. The saved codes
    // must number one for each cell of the area, since undoing has only these to write back.
    EXPECT_EQ(Intersect(change.area, WholeMap(before)), change.area);
    EXPECT_EQ(change.before.size(), std::size_t(change.area.columns) * change.area.rows);
  }
  // The map came in by value, so undoing here leaves the caller's map as the edit made it.
  UndoCellChanges(after, changes);
  EXPECT_EQ(PictureOf(after), PictureOf(before));
}

// One row of the table: edit works on the map built from before, in place, and returns what it
// changed; the map must then look like after. The name also becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct EditCase {
  const char* name;
  Picture before;
  std::function<MapChanges(AtariMap&)> edit;
  Picture after;
};

SetCells SetOf(const Picture& p) {
  SetCells set;
  for (int i = 0; i < kSetCells; ++i) set[i] = p[i / 5][i % 5] == ' ' ? -1 : p[i / 5][i % 5];
  return set;
}
// The middle column and the middle line are empty, and no letter comes twice, so a stamp that
// overwrites under an empty cell or puts a cell in the wrong place shows in the picture.
const SetCells kTile = SetOf({"ab cd", "e   f", "     ", "g   h", "ij kl"});

// kEdits copies these pictures when it is built, and the objects of one source file are built from
// top to bottom, so they have to stand above it.
const Picture kFive = {"......", "......", "......", "......", "......"};
const Picture kLetters = {"abcdef", "ghijkl", "mnopqr", "stuvwx"};

// StrokeSteep goes one column over in four rows, so row 2 falls at column 1.5 and takes column 2.
// TileInverse sets bit 7: 'a' is 0x61 and becomes 0xE1. TileClippedLeftAndTop starts at -3, -3,
// which brings the set's cell in column 4, row 3, 'h', to column 1, row 0. In MoveOntoItself the
// block must be read before its old place is cleared, and the cleared cells must not wipe the new
// ones: 'h' lands where 'o' was, and 'o' goes on to row 3. A cell moved off the map is lost, as
// 'b' is in MovePastTheEdge.
const EditCase kEdits[] = {
    {"StampCell", kFive, [](AtariMap& m) { return StampCell(m, 2, 3, 'x'); },
     {"......", "......", "......", "..x...", "......"}},
    {"StampOffTheMap", kFive, [](AtariMap& m) { return StampCell(m, 6, 0, 'x'); }, kFive},
    {"StrokeAcross", kFive, [](AtariMap& m) { return StrokeCells(m, 0, 1, 5, 1, 'x'); },
     {"......", "xxxxxx", "......", "......", "......"}},
    {"StrokeDiagonal", kFive, [](AtariMap& m) { return StrokeCells(m, 4, 4, 0, 0, 'x'); },
     {"x.....", ".x....", "..x...", "...x..", "....x."}},
    {"StrokeSteep", kFive, [](AtariMap& m) { return StrokeCells(m, 1, 0, 2, 4, 'x'); },
     {".x....", ".x....", "..x...", "..x...", "..x..."}},
    {"StrokeFromOffTheMap", kFive, [](AtariMap& m) { return StrokeCells(m, -3, 2, 2, 2, 'x'); },
     {"......", "......", "xxx...", "......", "......"}},
    {"StrokeOneCell", kFive, [](AtariMap& m) { return StrokeCells(m, 5, 4, 5, 4, 'x'); },
     {"......", "......", "......", "......", ".....x"}},
    {"TileLeavesEmptySetCells", {"zzzzzz", "zzzzzz", "zzzzzz", "zzzzzz", "zzzzzz"},
     [](AtariMap& m) { return StampSetTile(m, kTile, 0, 0, false); },
     {"abzcdz", "ezzzfz", "zzzzzz", "gzzzhz", "ijzklz"}},
    {"TileInverse", kFive, [](AtariMap& m) { return StampSetTile(m, kTile, 1, 0, true); },
     {".\xE1\xE2.\xE3\xE4", ".\xE5...\xE6", "......", ".\xE7...\xE8", ".\xE9\xEA.\xEB\xEC"}},
    {"TileClippedRightAndBottom", kFive, [](AtariMap& m) { return StampSetTile(m, kTile, 3, 2, false); },
     {"......", "......", "...ab.", "...e..", "......"}},
    {"TileClippedLeftAndTop", kFive, [](AtariMap& m) { return StampSetTile(m, kTile, -3, -3, false); },
     {".h....", "kl....", "......", "......", "......"}},
    {"TileAllOff", kFive, [](AtariMap& m) { return StampSetTile(m, kTile, 6, 0, false); }, kFive},
    {"Fill", kLetters, [](AtariMap& m) { return FillRect(m, {1, 1, 3, 2}, 'z'); },
     {"abcdef", "gzzzkl", "mzzzqr", "stuvwx"}},
    {"FillPastTheEdges", kLetters, [](AtariMap& m) { return FillRect(m, {-2, 2, 100, 100}, '.' - '.'); },
     {"abcdef", "ghijkl", "......", "......"}},
    {"Paste", kLetters, [](AtariMap& m) { return PasteBlock(m, MapBlock{2, 2, {'1', '2', '3', '4'}}, 2, 1); },
     {"abcdef", "gh12kl", "mn34qr", "stuvwx"}},
    {"PasteClipped", kLetters, [](AtariMap& m) { return PasteBlock(m, MapBlock{2, 2, {'1', '2', '3', '4'}}, 5, -1); },
     {"abcde3", "ghijkl", "mnopqr", "stuvwx"}},
    {"PasteCodeZero", kLetters, [](AtariMap& m) { return PasteBlock(m, MapBlock{2, 1, {0, '9'}}, 0, 0); },
     {".9cdef", "ghijkl", "mnopqr", "stuvwx"}},
    {"Move", kLetters, [](AtariMap& m) { return MoveBlock(m, {0, 0, 2, 2}, 3, 2); },
     {"..cdef", "..ijkl", "mnoabr", "stughx"}},
    {"MoveOntoItself", kLetters, [](AtariMap& m) { return MoveBlock(m, {1, 1, 3, 2}, 2, 2); },
     {"abcdef", "g...kl", "m.hijr", "stnopx"}},
    {"MovePastTheEdge", kLetters, [](AtariMap& m) { return MoveBlock(m, {0, 0, 2, 1}, 5, 3); },
     {"..cdef", "ghijkl", "mnopqr", "stuvwa"}},
    {"FloodFill", {"aab...", "abb.a.", "bbb.aa", "a..b.a"}, [](AtariMap& m) { return FloodFill(m, 1, 1, 'x'); },
     {"aax...", "axx.a.", "xxx.aa", "a..b.a"}},
    {"FloodFillNotAcrossCorners", {"a.....", ".a....", "..a...", "......"},
     [](AtariMap& m) { return FloodFill(m, 0, 0, 'x'); }, {"x.....", ".a....", "..a...", "......"}},
    {"FloodFillAroundAHole", {"......", ".aaaa.", ".a..a.", ".aaaa."}, [](AtariMap& m) { return FloodFill(m, 5, 0, 'x'); },
     {"xxxxxx", "xaaaax", "xa..ax", "xaaaax"}},
    {"FloodFillWithItsOwnCode", kLetters, [](AtariMap& m) { return FloodFill(m, 0, 0, 'a'); }, kLetters},
    {"FloodFillOffTheMap", kLetters, [](AtariMap& m) { return FloodFill(m, 0, 4, 'z'); }, kLetters},
};

// GoogleTest finds this by argument type and prints the name of a failing case instead of its raw
// bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// The table's cases run under Cells/MapEdit. The plain TESTs below share the suite name but not
// this fixture, as TEST derives from testing::Test.
class MapEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(MapEdit, ChangesTheCellsItShouldAndCanBeUndone) {
  const EditCase& c = GetParam();
  AtariMap map = MapOf(c.before);
  const MapChanges changes = c.edit(map);
  EXPECT_EQ(PictureOf(map), c.after);
  ExpectReportedAndUndone(MapOf(c.before), map, changes);
  // An edit without effect, such as a stamp off the map or a flood fill with the code already
  // there, must report no change at all, not an area whose codes stayed the same.
  if (c.before == c.after) EXPECT_TRUE(changes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cells, MapEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// The map has 6 columns and 4 rows, so a copy of 5 by 5 from column 4, row 2 keeps only columns 4
// and 5 of rows 2 and 3. Column 6 is the first one off the map and gives an empty block.
TEST(MapEdit, CopyTakesTheCellsOnTheMapAndCutLeavesCodeZero) {
  AtariMap map = MapOf(kLetters);
  EXPECT_EQ(CopyBlock(map, {4, 2, 5, 5}), (MapBlock{2, 2, {'q', 'r', 'w', 'x'}}));
  EXPECT_TRUE(CopyBlock(map, {6, 0, 2, 2}).Empty());
  const MapBlock cut = CopyBlock(map, {1, 0, 2, 2});
  // The fill has to follow the copy, or the block would hold zeros; the block keeps its own codes
  // when the map changes under it.
  FillRect(map, {1, 0, 2, 2}, 0);
  EXPECT_EQ(cut, (MapBlock{2, 2, {'b', 'c', 'h', 'i'}}));
  EXPECT_EQ(PictureOf(map), (Picture{"a..def", "g..jkl", "mnopqr", "stuvwx"}));
}

// A drag's stroke has no gaps: each cell touches the one before it.
TEST(MapEdit, StrokesHaveNoGaps) {
  std::mt19937 random(17);
  for (int i = 0; i < 200; ++i) {
    AtariMap map = AtariMap::Blank(64, 48);
    const int c0 = int(random() % 64), r0 = int(random() % 48), c1 = int(random() % 64), r1 = int(random() % 48);
    const MapChanges changes = StrokeCells(map, c0, r0, c1, r1, 1);
    // This has to stop the test, as front() and back() are undefined on an empty vector.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().area, (CellRect{c0, r0, 1, 1}));
    EXPECT_EQ(changes.back().area, (CellRect{c1, r1, 1, 1}));
    for (std::size_t k = 1; k < changes.size(); ++k) {
      const CellRect& a = changes[k - 1].area;
      const CellRect& b = changes[k].area;
      // Both differences may be 1 at once, so a diagonal step counts as touching.
      EXPECT_LE(std::abs(a.column - b.column), 1);
      EXPECT_LE(std::abs(a.row - b.row), 1);
    }
  }
}

// Random edits of every kind, some overlapping, undone all together in reverse.
TEST(MapEdit, ManyEditsUndoneInReverseGiveBackTheMap) {
  std::mt19937 random(19);
  AtariMap map = AtariMap::Blank(23, 17);
  // With just three codes, neighbouring cells often match, so flood fills spread over more than
  // one cell.
  for (uint8_t& cell : map.cells) cell = uint8_t(random() % 3);
  const AtariMap start = map;
  std::vector<MapChanges> steps;
  // Gives -3 to 25 for a map of 23 by 17, so edits also start, end or lie wholly outside it. C++
  // leaves open in which order the arguments of a call are worked out, so compilers may make
  // different edits from the same seed; the test holds for any of them.
  auto cell = [&] { return int(random() % 29) - 3; };
  for (int i = 0; i < 300; ++i) {
    const uint8_t code = uint8_t(random() % 4);
    switch (random() % 6) {
      case 0: steps.push_back(StrokeCells(map, cell(), cell(), cell(), cell(), code)); break;
      case 1: steps.push_back(StampSetTile(map, kTile, cell(), cell(), random() % 2)); break;
      case 2: steps.push_back(FillRect(map, RectBetween(cell(), cell(), cell(), cell()), code)); break;
      case 3: steps.push_back(MoveBlock(map, RectBetween(cell(), cell(), cell(), cell()), cell(), cell())); break;
      case 4: steps.push_back(PasteBlock(map, MapBlock{2, 3, {1, 2, 3, 0, 1, 2}}, cell(), cell())); break;
      default: steps.push_back(FloodFill(map, cell(), cell(), code)); break;
    }
  }
  // Each step saved the codes it met, which may come from an earlier step. A cell taken from 0 to
  // 1 and then to 2 has 0 and 1 saved: undone last step first it ends at 0, the other way round at
  // 1.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) UndoCellChanges(map, *step);
  EXPECT_TRUE(map == start);
}

// The largest map of one code fills in one go, without running out of stack;
// each row reports its filled cells.
TEST(MapEdit, FloodFillsTheLargestMap) {
  AtariMap map = AtariMap::Blank(kAtariMapMaxSide, kAtariMapMaxSide);
  // A winding wall, so that the fill runs back and forth along every row.
  for (int r = 1; r < map.height; r += 2)
    for (int c = 0; c < map.width - 1; ++c) map.At(r % 4 == 1 ? c : c + 1, r) = 1;
  // Row 1 is open only at its last column and row 3 only at column 0, so the fill must cross each
  // open row to get further down. Every wall row has that one gap to fill, which is why there are
  // as many changes as rows.
  const MapChanges changes = FloodFill(map, 0, 0, 2);
  EXPECT_EQ(changes.size(), std::size_t(kAtariMapMaxSide));
  // Only wall cells of 1 and filled cells of 2 may be left. ASSERT ends the test at the first
  // miss, where EXPECT could print a line for each cell of the map.
  for (int r = 0; r < map.height; ++r)
    for (int c = 0; c < map.width; ++c) ASSERT_NE(map.At(c, r), 0) << c << ", " << r;
  UndoCellChanges(map, changes);
  EXPECT_EQ(map.At(0, 0), 0);
  EXPECT_EQ(map.At(5, 1), 1);
}

// Both first and last are included, may come in either order and may lie off the map; settings
// that a case leaves out keep the row's values.
struct RowsCase {
  const char* name;
  int first, last;
  RowSettings settings;
  std::vector<MapRow> expected;  // the map's four rows after
};

// A row as AtariMap::Blank makes it: font 1, hi-res, no colours of its own.
constexpr MapRow kPlain{};
const std::array<uint8_t, kMapRegisterCount> kOwn{1, 2, 3, 4, 5};

// Rows -5 to 1 clip to 0 and 1, and 2 to 9 to rows 2 and 3. Font 10 is taken, while 11 leaves the
// rows as they were.
const RowsCase kRows[] = {
    {"Font", 1, 2, {.font = 7}, {kPlain, {7}, {7}, kPlain}},
    {"ModeInAnyOrder", 3, 2, {.mode = RowMode::Multicolor},
     {kPlain, kPlain, {1, RowMode::Multicolor}, {1, RowMode::Multicolor}}},
    {"OwnColours", 0, 0, {.ownColors = true, .registers = kOwn}, {{1, RowMode::HiRes, true, kOwn}, kPlain, kPlain, kPlain}},
    {"ClippedToTheMap", -5, 1, {.font = 2}, {{2}, {2}, kPlain, kPlain}},
    {"FontOutOfRangeIgnored", 0, 3, {.font = 11}, {kPlain, kPlain, kPlain, kPlain}},
    {"AllAtOnce", 2, 9, {.font = 10, .mode = RowMode::Multicolor, .ownColors = true, .registers = kOwn},
     {kPlain, kPlain, {10, RowMode::Multicolor, true, kOwn}, {10, RowMode::Multicolor, true, kOwn}}},
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class RowEdit : public ::testing::TestWithParam<RowsCase> {};

TEST_P(RowEdit, SetsTheRowsAndCanBeUndone) {
  const RowsCase& c = GetParam();
  AtariMap map = AtariMap::Blank(3, 4);
  const RowChange change = SetRows(map, c.first, c.last, c.settings);
  EXPECT_EQ(map.rows, c.expected);
  UndoRowChange(map, change);
  // Comparing whole maps also catches a cell or a colour register that the undo left different.
  EXPECT_TRUE(map == AtariMap::Blank(3, 4));
}

INSTANTIATE_TEST_SUITE_P(Rows, RowEdit, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
