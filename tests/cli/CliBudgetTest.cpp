// usage and dedupe on the command line: the table and its JSON, and a
// workspace whose fonts give characters back while every map stays the same.
#include <gtest/gtest.h>

#include "CliTestKit.h"
#include "files/Codecs.h"
#include "files/WorkspaceCodec.h"
#include "map/CharUsage.h"

namespace {

// Tests the commands that count characters and give them back. The fixture builds a document and a
// small map whose usage can be counted by hand, and writes them as a workspace, a project and a
// map file. usage is checked by pieces of its JSON and table; dedupe by its message and by
// decoding the file it wrote, where the cells must still show the right glyphs even though their
// codes may have changed. Two tests make documents of their own, where the pixels lost by merging
// can be worked out.
Bytes FileBytes(const std::vector<uint8_t>& b) { return Bytes(b.begin(), b.end()); }

class CliBudget : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = Document::StartUp();
    Font& font = doc.FontBank[2];
    // The first row holds the code and the second is never zero, so no two glyphs are alike and
    // none is empty. The next two lines then make the exceptions the tests need.
    for (int c = 0; c < kCharCount; ++c) font[c].rows = {uint8_t(c), 0x3C, 0, 0, 0, 0, 0, 0};
    font[0] = Glyph{};
    font[90] = font[10];  // a twin, used by the map
    level = AtariMap::Blank(3, 2);
    for (MapRow& row : level.rows) row.font = 2;
    // Of the six cells, two show code 90, one of them inverse, and two are left at 0. Font 2 thus
    // has four codes in use: 0, 10, 90 and 100.
    level.At(0, 0) = 10;
    level.At(1, 0) = 90;
    level.At(2, 0) = 90 | 0x80;
    level.At(0, 1) = 100;
    doc.ViewMap[0][0] = 7;  // font 1 unless --view-font
    const Result<Bytes> w = EncodeWorkspace(Workspace{doc, {{"level", level}}});
    WriteBytes(Path("game.gbw"), FileBytes(*w));
    WriteBytes(Path("game.proj"), FileBytes(EncodeProject(doc)));
    WriteBytes(Path("level.gbmap"), FileBytes(EncodeAtariMap(level)));
  }
  std::string Path(const std::string& name) const { return dir.File(name); }
  TempDir dir;
  Document doc;
  AtariMap level;
};

TEST_F(CliBudget, UsageAsJsonCountsEveryMapRowAndTheViewMap) {
  const CliRun run = Cli({"usage", Path("game.gbw"), "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Stops before the count of code 0, which depends on what the document starts with.
  EXPECT_EQ(run.out.rfind("{\"fonts\": [{\"font\": 1, \"chars\": [{\"code\": 0, \"count\": ", 0), 0u) << run.out;
  // Font 1: the view map's empty cells count nothing, its code 7 once (code
  // 0 counts the sets' and the view's zeros).
  EXPECT_NE(run.out.find("{\"code\": 7, \"count\": 1, \"inverse\": 0"), std::string::npos);
  const std::size_t font2 = run.out.find("{\"font\": 2");
  ASSERT_NE(font2, std::string::npos);
  // Cut off here so that a match below cannot come from font 1, which has the same codes.
  const std::string two = run.out.substr(font2);
  EXPECT_NE(two.find("{\"code\": 10, \"count\": 1, \"inverse\": 0, \"duplicateOf\": null}"), std::string::npos);
  // The count includes the inverse cell, so 2 with 1 inverse means one of each. The twin is
  // reported on the higher code and points to the lower.
  EXPECT_NE(two.find("{\"code\": 90, \"count\": 2, \"inverse\": 1, \"duplicateOf\": 10}"), std::string::npos);
  EXPECT_NE(two.find("{\"code\": 100, \"count\": 1, \"inverse\": 0, \"duplicateOf\": null}"), std::string::npos);
  EXPECT_EQ(run.out.find("{\"font\": 3"), std::string::npos) << "fonts nothing uses are left out";
  EXPECT_EQ(run.out.back(), '\n');

  // The view map's code 7 now has to turn up under font 2, and --font leaves the other fonts out
  // of the report.
  const CliRun viewIn2 = Cli({"usage", Path("game.gbw"), "--json", "--view-font", "2", "--font", "2"});
  ASSERT_EQ(viewIn2.status, 0) << viewIn2.err;
  EXPECT_NE(viewIn2.out.find("{\"code\": 7, \"count\": 1,"), std::string::npos);
  EXPECT_EQ(viewIn2.out.find("{\"font\": 1"), std::string::npos);

  // A map file holds no glyphs, so the duplicates can be found only with the fonts of a project.
  const CliRun ofMap = Cli({"usage", Path("level.gbmap"), "--project", Path("game.proj"), "--font", "2"});
  ASSERT_EQ(ofMap.status, 0) << ofMap.err;
  EXPECT_NE(ofMap.out.find("font 2: 4 of 128 characters used"), std::string::npos) << ofMap.out;
  // The columns are code, count, inverse and the code it duplicates.
  EXPECT_NE(ofMap.out.find("    90      2        1  10\n"), std::string::npos) << ofMap.out;
}

TEST_F(CliBudget, DedupeGivesTheTwinBackAndKeepsTheMap) {
  const CliRun run = Cli({"dedupe", Path("game.gbw"), "--font", "2", "--compact", "-o", Path("out.gbw")});
  ASSERT_EQ(run.status, 0) << run.err;
  // Character 90 goes; its cells move to 10.
  EXPECT_NE(run.err.find("font 2: 1 character freed"), std::string::npos) << run.err;
  const Result<DecodedWorkspace> out = DecodeWorkspace(ReadBytes(Path("out.gbw")));
  ASSERT_TRUE(out.Ok()) << out.WhyNot();
  const Workspace& w = out->workspace;
  const Font& font = w.doc.FontBank[2];
  const AtariMap& map = w.maps[0].map;
  // Each cell shows the glyph it showed, with its inverse bit.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      // Compares the glyphs and not the codes, because compacting renumbers them. The inverse bit
      // is masked off to get the index and checked on its own in the next line.
      EXPECT_EQ(font[map.At(c, r) & 0x7F], doc.FontBank[2][level.At(c, r) & 0x7F]) << c << ", " << r;
      EXPECT_EQ(map.At(c, r) & 0x80, level.At(c, r) & 0x80);
    }
  // Compacted: the used glyphs (10 and 100, and code 0) hold codes 0..2.
  const UsageTable usage = CountUsage(w.doc, std::vector<const AtariMap*>{&map}, 1);
  // Besides code 0 two glyphs remain in use, and they must have moved down to 1 and 2 with nothing
  // above them.
  for (int c = 1; c < kCharCount; ++c) EXPECT_EQ(usage[2].chars[c].count > 0, c <= 2) << c;
  EXPECT_EQ(w.doc.FontBank[1], doc.FontBank[1]) << "another font untouched";

  // A project without --font or --compact has to work too; here it is enough that the result can
  // be read again.
  const CliRun project = Cli({"dedupe", Path("game.proj"), "-o", Path("out.proj")});
  ASSERT_EQ(project.status, 0) << project.err;
  EXPECT_TRUE(DecodeProject(ReadBytes(Path("out.proj"))).Ok());
}

// A hand-made workspace fitted to three characters, then compacted around a
// kept range: which glyph each cell ends up showing, and what is said.
TEST_F(CliBudget, MaxMergesTheMostAlikeAndKeepHoldsItsRange) {
  Document small = Document::StartUp();
  Font& font = small.FontBank[2];
  // Clears the whole font, so that any code not set below is an empty glyph.
  font = Font{};
  font[5].rows = {0xFF, 0, 0, 0, 0, 0, 0, 0};
  font[6].rows = {0xFE, 0, 0, 0, 0, 0, 0, 0};     // one pixel off 5: goes first
  font[7].rows = {0xFF, 0x0F, 0, 0, 0, 0, 0, 0};  // 4 pixels off 5, on 4 cells: 16
  font[8] = font[7];                              // a twin: merged before any likeness
  font[40].rows = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
  AtariMap map = AtariMap::Blank(4, 3);
  for (MapRow& row : map.rows) row.font = 2;
  // Code 5 stands in four cells, 6 in one, 7 in three, 8 in one, 40 in two and 0 in one. Once 8
  // has joined 7, five codes are in use, two more than --max 3 allows.
  map.cells = {5, 5, 5 | 0x80, 6, 7, 7, 8, 7, 40, 40 | 0x80, 0, 5};
  const Result<Bytes> w = EncodeWorkspace(Workspace{small, {{"level", map}}});
  WriteBytes(Path("small.gbw"), FileBytes(*w));

  const CliRun run = Cli({"dedupe", Path("small.gbw"), "--font", "2", "--max", "3", "--compact", "--keep",
                          "40..45", "-o", Path("fit.gbw")});
  ASSERT_EQ(run.status, 0) << run.err;
  // The changed pixels are those of one glyph times the cells showing it: 1 for 6, and 4 pixels in
  // 4 cells for 7, which makes 17. The twin costs nothing and is counted apart.
  EXPECT_EQ(run.err,
            "glyphbench-cli: font 2: 1 character freed, 2 more merged into the most alike (17 pixels changed), "
            "3 used, 5 moved\n");
  const Result<DecodedWorkspace> out = DecodeWorkspace(ReadBytes(Path("fit.gbw")));
  ASSERT_TRUE(out.Ok()) << out.WhyNot();
  // 6 and 7 merged into 5, which moved to 1; 40 and code 0 stayed.
  const std::vector<uint8_t> cells{1, 1, 1 | 0x80, 1, 1, 1, 1, 1, 40, 40 | 0x80, 0, 1};
  // The third and tenth cells show that the inverse bit survives both merging and moving.
  EXPECT_EQ(out->workspace.maps[0].map.cells, cells);
  const Font& fitted = out->workspace.doc.FontBank[2];
  EXPECT_EQ(fitted[0], Glyph{});
  EXPECT_EQ(fitted[1], font[5]);
  EXPECT_EQ(fitted[40], font[40]);
  // Codes given up must be left as empty glyphs, not with their old pixels.
  for (int c = 2; c < kCharCount; ++c)
    if (c != 40) {
      EXPECT_EQ(fitted[c], Glyph{}) << c;
    }
  EXPECT_EQ(out->workspace.doc.FontBank[1], small.FontBank[1]) << "another font untouched";

  // A budget already met: the workspace comes out as it went in.
  const CliRun met = Cli({"dedupe", Path("small.gbw"), "--font", "2", "--max", "6", "-o", Path("met.gbw")});
  ASSERT_EQ(met.status, 0) << met.err;
  EXPECT_EQ(met.err, "glyphbench-cli: font 2: 1 character freed, 0 more merged into the most alike (0 pixels "
                     "changed), 5 used\n");
}

// The view map of a project counts as hi-res, or as multicolour with --gfx,
// where a pair that differs is two pixels however many of its bits differ.
TEST_F(CliBudget, MaxCountsTheViewMapInItsMode) {
  Document project;
  // The two glyphs differ in bit 0x40 alone. In hi-res that is one pixel; in multicolour it
  // changes the first pair from 10 to 11, a pixel two dots wide.
  project.FontBank[1][1].rows = {0x80, 0, 0, 0, 0, 0, 0, 0};
  project.FontBank[1][2].rows = {0xC0, 0, 0, 0, 0, 0, 0, 0};  // one bit, one pair off 1
  // Code 1 has two cells and code 2 has one, so it is cheaper to give up 2. The empty cells do not
  // count as use, which is why one character can be enough.
  project.ViewMap[0][0] = project.ViewMap[1][0] = 1;
  project.ViewMap[2][0] = 2;
  WriteBytes(Path("view.proj"), FileBytes(EncodeProject(project)));
  const struct { std::vector<std::string> mode; const char* says; } cases[] = {
      {{}, "font 1: 0 characters freed, 1 more merged into the most alike (1 pixel changed), 1 used\n"},
      {{"--gfx"}, "font 1: 0 characters freed, 1 more merged into the most alike (2 pixels changed), 1 used\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"dedupe", Path("view.proj"), "--max", "1", "-o", Path("fit.proj")};
    args.insert(args.end(), c.mode.begin(), c.mode.end());
    const CliRun run = Cli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, std::string("glyphbench-cli: ") + c.says);
    const Result<Document> out = DecodeProject(ReadBytes(Path("fit.proj")));
    ASSERT_TRUE(out.Ok());
    // The cell that showed 2 has gone over to 1, and glyph 2 is cleared.
    EXPECT_EQ(out->ViewMap[2][0], 1);
    EXPECT_EQ(out->FontBank[1][2], Glyph{});
  }
}

TEST_F(CliBudget, Refusals) {
  // IN and OUT stand for paths in the temporary directory, which is not known until the test runs.
  // The bounds are tried just outside: 0 and 129 for --max, and for --keep a range from 0, one up
  // to 128, one backwards and a single number.
  const struct { std::vector<std::string> args; int status; const char* says; } cases[] = {
      {{"dedupe", "IN", "-o", "OUT"}, 2, "pack them into a workspace first"},
      {{"usage", "IN", "-o", "OUT"}, 2, "usage writes to standard output only"},
      {{"usage", "IN", "--view-font", "11"}, 2, "font number must be 1 to 10"},
      {{"dedupe", "IN"}, 2, "missing -o OUT"},
      {{"dedupe", "IN", "--max", "0", "-o", "OUT"}, 2, "max must be 1 to 128 characters, not '0'"},
      {{"dedupe", "IN", "--max", "129", "-o", "OUT"}, 2, "max must be 1 to 128 characters, not '129'"},
      {{"dedupe", "IN", "--max", "ten", "-o", "OUT"}, 2, "max must be 1 to 128 characters"},
      {{"dedupe", "IN", "--keep", "33..58", "-o", "OUT"}, 2, "--keep goes with --compact"},
      {{"dedupe", "IN", "--compact", "--keep", "0..5", "-o", "OUT"}, 2, "keep must be codes A..B"},
      {{"dedupe", "IN", "--compact", "--keep", "9..3", "-o", "OUT"}, 2, "keep must be codes A..B"},
      {{"dedupe", "IN", "--compact", "--keep", "12", "-o", "OUT"}, 2, "keep must be codes A..B"},
      {{"dedupe", "IN", "--compact", "--keep", "1..128", "-o", "OUT"}, 2, "<= 127, not '1..128'"},
      {{"usage", "IN", "--max", "3"}, 2, "unknown option '--max'"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    for (std::string& a : args) {
      if (a == "IN") a = Path("level.gbmap");
      if (a == "OUT") a = Path("x.gbw");
    }
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, c.status) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // Looked at once after the loop, as the refused commands all name the same output.
  EXPECT_FALSE(std::filesystem::exists(Path("x.gbw")));
}

}  // namespace
