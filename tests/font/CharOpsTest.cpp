#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "app/State.h"
#include "font/CharOps.h"
#include "font/FontBank.h"
#include "support/GlyphRows.h"
#include "support/ScriptedUi.h"

namespace {

constexpr int kCode = 40;
constexpr Rows kArrow = {0x10, 0x18, 0x1C, 0x1E, 0x1C, 0x18, 0x10, 0x00};
constexpr Rows kScatter = {0xC1, 0x22, 0x14, 0x0F, 0x81, 0x70, 0x03, 0xA5};
constexpr Rows kCorner = {0x80, 0, 0, 0, 0, 0, 0, 0};

class CharOpsTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;

  void Edit(const Rows& rows) {
    SetGlyph(CurrentFont, kCode, rows);
    CurrentChar = kCode;
    ui.painted.clear();
  }
  Rows Edited() const { return GlyphRows(CurrentFont, kCode); }
  bool Repainted() const {
    return std::find(ui.painted.begin(), ui.painted.end(), Canvas::FontStrip) != ui.painted.end();
  }
};

// Sequences of operations that give every glyph back as it was.
struct Cycle {
  const char* name;
  std::vector<int> ops;
};

class CharOpCycleTest : public CharOpsTest, public ::testing::WithParamInterface<Cycle> {};

TEST_P(CharOpCycleTest, GivesTheGlyphBack) {
  for (const Rows& glyph : {kArrow, kScatter, kCorner}) {
    Edit(glyph);
    for (int op : GetParam().ops) ApplyCharOp(op);
    EXPECT_EQ(Edited(), glyph);
  }
}

std::vector<int> Times(int op, int n) { return std::vector<int>(n, op); }

INSTANTIATE_TEST_SUITE_P(
    Algebra, CharOpCycleTest,
    ::testing::Values(Cycle{"FourRotates", Times(kOpRotate, 4)},
                      Cycle{"TwoHMirrors", Times(kOpHMirror, 2)},
                      Cycle{"TwoVMirrors", Times(kOpVMirror, 2)},
                      Cycle{"TwoInverses", Times(kOpInverse, 2)},
                      Cycle{"EightShiftsRight", Times(kOpShiftRight, 8)},
                      Cycle{"EightShiftsLeft", Times(kOpShiftLeft, 8)},
                      Cycle{"EightShiftsDown", Times(kOpShiftDown, 8)},
                      Cycle{"EightShiftsUp", Times(kOpShiftUp, 8)},
                      Cycle{"RightThenLeft", {kOpShiftRight, kOpShiftLeft}},
                      Cycle{"LeftThenRight", {kOpShiftLeft, kOpShiftRight}},
                      Cycle{"DownThenUp", {kOpShiftDown, kOpShiftUp}},
                      Cycle{"UpThenDown", {kOpShiftUp, kOpShiftDown}}),
    [](const auto& info) { return info.param.name; });

struct Step {
  const char* name;
  int op;
  Rows before, after;
};

class CharOpStepTest : public CharOpsTest, public ::testing::WithParamInterface<Step> {};

TEST_P(CharOpStepTest, MovesThePixelsAndRepaints) {
  Edit(GetParam().before);
  ApplyCharOp(GetParam().op);
  EXPECT_EQ(Edited(), GetParam().after);
  EXPECT_TRUE(Repainted());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CharOpStepTest,
    ::testing::Values(
        // The old top row, read left to right, becomes the right column, top to bottom.
        Step{"RotateTopRowToRightColumn", kOpRotate,
             {0xB2, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 1, 0, 0, 1, 0}},
        Step{"RotateCorner", kOpRotate, kCorner, {0x01, 0, 0, 0, 0, 0, 0, 0}},
        Step{"HMirror", kOpHMirror, {0xC1, 0x80, 0, 0, 0, 0, 0, 0x0F},
             {0x83, 0x01, 0, 0, 0, 0, 0, 0xF0}},
        Step{"VMirror", kOpVMirror, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
        Step{"Inverse", kOpInverse, {0x0F, 0, 0, 0, 0, 0, 0, 0xFF},
             {0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0}},
        Step{"Clear", kOpClear, kScatter, {}},
        Step{"ShiftRightWrapsColumn7", kOpShiftRight, {1, 1, 1, 1, 1, 1, 1, 0x81},
             {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xC0}},
        Step{"ShiftLeftWrapsColumn0", kOpShiftLeft, {0x81, 0x40, 0, 0, 0, 0, 0, 0},
             {0x03, 0x80, 0, 0, 0, 0, 0, 0}},
        Step{"ShiftUpWrapsRow0", kOpShiftUp, {0xFF, 0x10, 0, 0, 0, 0, 0, 0x01},
             {0x10, 0, 0, 0, 0, 0, 0x01, 0xFF}},
        Step{"ShiftDownWrapsRow7", kOpShiftDown, {0xFF, 0, 0, 0, 0, 0, 0x20, 0x01},
             {0x01, 0xFF, 0, 0, 0, 0, 0, 0x20}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CharOpsTest, PasteBeforeAnyCopyClears) {
  Edit(kScatter);
  ApplyCharOp(kOpPaste);
  EXPECT_EQ(Edited(), Rows{});
}

TEST_F(CharOpsTest, CopyChangesNoPixelAndDoesNotRepaint) {
  Edit(kScatter);
  ApplyCharOp(kOpCopy);
  EXPECT_EQ(Edited(), kScatter);
  EXPECT_TRUE(ui.painted.empty());
}

TEST_F(CharOpsTest, CopyThenPasteIntoAnotherCodeOfAnotherFont) {
  CurrentChar = 33;  // "A" of the built-in font
  const Rows a = GlyphRows(1, 33);
  const Rows own90 = GlyphRows(1, 90);
  ApplyCharOp(kOpCopy);
  CurrentFont = 2;
  CurrentChar = 90;
  ApplyCharOp(kOpPaste);
  EXPECT_EQ(GlyphRows(2, 90), a);
  EXPECT_EQ(GlyphRows(1, 90), own90) << "font 1 keeps its own character 90";
  EXPECT_NE(a, Rows{});
}

TEST_F(CharOpsTest, NothingAtAllWithoutACurrentCharacter) {
  ApplyCharOp(kOpCopy);  // a clipboard that Paste would show
  static uint8_t bank[sizeof FontBank];
  std::memcpy(bank, FontBank, sizeof FontBank);
  CurrentChar = -1;
  ui.painted.clear();
  for (int op = kOpPaste; op <= kOpShiftUp; ++op) ApplyCharOp(op);
  EXPECT_EQ(std::memcmp(bank, FontBank, sizeof FontBank), 0);
  EXPECT_TRUE(ui.painted.empty());
}

TEST_F(CharOpsTest, UnknownCodesDoNothing) {
  Edit(kScatter);
  for (int op : {0, 12, -1, 99}) ApplyCharOp(op);
  EXPECT_EQ(Edited(), kScatter);
  EXPECT_TRUE(ui.painted.empty());
}

// In GFX mode the operations still act on single pixels, so pairs change colour.
TEST_F(CharOpsTest, GfxHMirrorSwapsPf0AndPf1Pairs) {
  GfxMode = 1;
  Edit({0x55, 0xAA, 0x0F, 0, 0, 0, 0, 0});
  ApplyCharOp(kOpHMirror);
  EXPECT_EQ(Edited(), (Rows{0xAA, 0x55, 0xF0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(PairValue(CurrentFont, kCode, 0, 0), 2);
  EXPECT_EQ(PairValue(CurrentFont, kCode, 0, 1), 1);
}

TEST_F(CharOpsTest, GfxInverseTurnsBakIntoPf2AndPf0IntoPf1) {
  GfxMode = 1;
  Edit({0x00, 0x55, 0, 0, 0, 0, 0, 0});
  ApplyCharOp(kOpInverse);
  EXPECT_EQ(PairValue(CurrentFont, kCode, 0, 0), 3);
  EXPECT_EQ(PairValue(CurrentFont, kCode, 0, 1), 2);
}

TEST_F(CharOpsTest, GfxShiftRePairsThePixels) {
  GfxMode = 1;
  Edit({0x50, 0, 0, 0, 0, 0, 0, 0});  // PF0, PF0, BAK, BAK
  ApplyCharOp(kOpShiftRight);
  EXPECT_EQ(Edited()[0], 0x28);       // BAK, PF1, PF1, BAK
  EXPECT_EQ(PairValue(CurrentFont, kCode, 2, 0), 2);
}

struct Paint {
  const char* name;
  int gfxMode, leftColor, rightColor, button, column;
  uint8_t before, after;
};

class PaintPixelTest : public CharOpsTest, public ::testing::WithParamInterface<Paint> {};

TEST_P(PaintPixelTest, PaintsRow3) {
  const Paint& p = GetParam();
  GfxMode = p.gfxMode;
  LeftColor = p.leftColor;
  RightColor = p.rightColor;
  Rows rows = kScatter;
  rows[3] = p.before;
  Edit(rows);
  PaintPixel(kCode, p.column, 3, p.button);
  rows[3] = p.after;
  EXPECT_EQ(Edited(), rows);
  EXPECT_TRUE(ui.painted.empty()) << "the caller repaints";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PaintPixelTest,
    ::testing::Values(
        // Hi-res: left sets and right clears, whatever the indicators show.
        Paint{"HiresLeftSets", 0, 1, 2, 1, 2, 0x00, 0x20},
        Paint{"HiresLeftSetsWithBakOnLeft", 0, 2, 1, 1, 2, 0x00, 0x20},
        Paint{"HiresRightClears", 0, 1, 2, 2, 7, 0xFF, 0xFE},
        Paint{"HiresRightClearsWithLumOnRight", 0, 2, 1, 2, 0, 0xFF, 0x7F},
        // GFX: the pair holding the column takes the button colour's code.
        Paint{"GfxBakColumn5", 1, 2, 2, 1, 5, 0xFF, 0xF3},
        Paint{"GfxPf0Column5", 1, 3, 2, 1, 5, 0xFF, 0xF7},
        Paint{"GfxPf0Column4", 1, 3, 2, 1, 4, 0x00, 0x04},
        Paint{"GfxPf1Column5", 1, 4, 2, 1, 5, 0x00, 0x08},
        Paint{"GfxPf2Column5", 1, 5, 2, 1, 5, 0x00, 0x0C},
        Paint{"GfxPf2Column0", 1, 5, 2, 1, 0, 0x00, 0xC0},
        Paint{"GfxPf1Column7", 1, 4, 2, 1, 7, 0x00, 0x02},
        Paint{"GfxRightButtonUsesRightColor", 1, 2, 4, 2, 1, 0x00, 0x80},
        Paint{"GfxLumPaintsNothing", 1, 1, 2, 1, 5, 0x5A, 0x5A},
        Paint{"GfxPf3PaintsNothing", 1, 3, 6, 2, 5, 0x5A, 0x5A}),
    [](const auto& info) { return info.param.name; });

TEST_F(CharOpsTest, PaintPixelIgnoresPointsOutsideTheGlyph) {
  static uint8_t bank[sizeof FontBank];
  std::memcpy(bank, FontBank, sizeof FontBank);
  struct Call { int ch, x, y, button; };
  const Call calls[] = {{-1, 0, 0, 1}, {128, 0, 0, 1}, {5, 8, 0, 1}, {5, -1, 0, 1},
                        {5, 0, 8, 1}, {5, 0, -1, 1}, {5, 0, 0, 3}, {5, 0, 0, 0}};
  for (const Call& c : calls) PaintPixel(c.ch, c.x, c.y, c.button);
  EXPECT_EQ(std::memcmp(bank, FontBank, sizeof FontBank), 0);
}

}  // namespace
