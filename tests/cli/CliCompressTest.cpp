// --compress zx0 of the raw exports: the font's bytes and a map's cells and
// row table come out as the compressor packs them; without it, as they are.
#include <gtest/gtest.h>

#include "CliTestKit.h"
#include "atari/MapExport.h"
#include "export/Zx0.h"
#include "files/Codecs.h"
#include "map/MapRowTable.h"

namespace {

// Tests --compress zx0 by packing the expected bytes with the same compressor and comparing. The
// bytes come from the font, from the map exporter, or from the same command without the option, so
// a failure points to what was packed or how it was written, not to the packing itself.
Bytes Packed(const Bytes& bytes) {
  const std::vector<uint8_t> packed = CompressZx0(bytes);
  return Bytes(packed.begin(), packed.end());
}

AtariMap LevelMap() {
  AtariMap map = AtariMap::Blank(40, 24);
  // The first three columns hold 0x41, the rest of row 20 holds 0x80 and everything else 0. Cell
  // 802, column 2 of row 20, is thus 0x41, and cell 803 is 0x80.
  for (size_t i = 0; i < map.cells.size(); ++i) map.cells[i] = i % 40 < 3 ? 0x41 : (i / 40 == 20 ? 0x80 : 0);
  // One row that differs from the others, so that the row table is not the same entry throughout.
  map.rows[5] = {2, RowMode::Multicolor, false, {0, 0, 0, 0, 0}};
  return map;
}

class CliCompress : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(font, PatternFontFile(5));
    WriteBytes(gbmap, EncodeAtariMap(LevelMap()));
  }
  TempDir dir;
  // Initialised from dir, which therefore has to be declared before them.
  const std::string font = dir.File("game.fnt"), gbmap = dir.File("level.gbmap");
};

TEST_F(CliCompress, RawFontIsItsBytesPackedOrNot) {
  const CliRun plain = Cli({"text", font, "--format", "raw"});
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.OutBytes(), PatternFontFile(5));
  const CliRun packed = Cli({"text", font, "--format", "raw", "--compress", "zx0", "-o", dir.File("font.zx0")});
  EXPECT_EQ(packed.status, 0) << packed.err;
  EXPECT_EQ(packed.err, "");
  EXPECT_EQ(ReadBytes(dir.File("font.zx0")), Packed(PatternFontFile(5)));
}

TEST_F(CliCompress, MapCellsAndRowTablePacked) {
  // The map is given without a project, so the command has to use the colours the editor starts
  // with.
  const Colors colors = Document::StartUp().colors;
  for (const bool rows : {false, true}) {
    std::vector<std::string> args = {"map", gbmap, "--format", "raw", "--compress=zx0", "-o", "-"};
    if (rows) args.push_back("--rows");
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    // The first map format is raw, the one named on the command line.
    const Result<std::vector<uint8_t>> raw =
        ExportAtariMap(LevelMap(), colors, rows ? MapExportPart::Rows : MapExportPart::Cells, MapFormats()[0]);
    ASSERT_TRUE(raw.Ok());
    const Bytes expected = Packed(Bytes(raw->begin(), raw->end()));
    EXPECT_EQ(run.OutBytes(), expected) << (rows ? "rows" : "cells");
    // Makes sure the data shrinks to less than a quarter: the 960 cells must pack into fewer than
    // 240 bytes.
    EXPECT_LT(expected.size(), raw->size() / 4) << (rows ? "rows" : "cells");
  }
}

TEST_F(CliCompress, ViewMapOfAProjectPacked) {
  WriteBytes(dir.File("work.proj"), EditorProjectFile(PatternFontFile(3)));
  const CliRun plain = Cli({"map", dir.File("work.proj"), "--format", "raw", "-o", "-"});
  const CliRun packed = Cli({"map", dir.File("work.proj"), "--format", "raw", "--compress", "zx0", "-o", "-"});
  // Has to hold first, because the plain output is what the expected bytes are made from.
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(packed.status, 0) << packed.err;
  EXPECT_EQ(packed.OutBytes(), Packed(plain.OutBytes()));
}

}  // namespace
