/*
 * Checks the editing operations on one 8 x 8 glyph: turning, mirroring, shifting, inverting,
 * clearing, copy and paste, and painting single pixels. The fixture puts known rows into one
 * character of the current font, runs an operation on the document and session, and compares the
 * rows that come out. Round trips show that operations undo each other, and before-and-after
 * tables fix the direction in which each one moves pixels. Other cases fix what must stay
 * untouched when a character, font, point or code is out of range. The last group presses the
 * editor's buttons and looks at which canvases were painted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/main/MainActions.h"
#include "app/core/Repaint.h"
#include "document/Document.h"
#include "document/Session.h"
#include "font/CharOps.h"
#include "support/ScriptedUi.h"

namespace {

using Rows = std::array<uint8_t, 8>;

constexpr int kCode = 40;
constexpr Rows kArrow = {0x10, 0x18, 0x1C, 0x1E, 0x1C, 0x18, 0x10, 0x00};
// An uneven pattern whose rows all differ, so a lost, swapped or reversed row shows up. The arrow
// alone could hide a top-to-bottom flip of its first seven rows, because those read the same both
// ways.
constexpr Rows kScatter = {0xC1, 0x22, 0x14, 0x0F, 0x81, 0x70, 0x03, 0xA5};
constexpr Rows kCorner = {0x80, 0, 0, 0, 0, 0, 0, 0};

class CharOpsTest : public ::testing::Test {
 protected:
  Document doc = Document::StartUp();
  Session session;

  // Writes to whichever font is current at the time of the call, so a test that wants another font
  // must set CurrentFont first. It also makes kCode the current character, which ApplyCharOp needs
  // before it will do anything.
  void Edit(const Rows& rows) {
    doc.FontBank[session.CurrentFont][kCode].rows = rows;
    session.CurrentChar = kCode;
  }
  // Reads kCode whatever CurrentChar says, but does follow CurrentFont.
  Rows Edited() const { return doc.FontBank[session.CurrentFont][kCode].rows; }
  // Whether the operation says the caller must repaint.
  bool Apply(CharOp op) { return ApplyCharOp(doc, session, op); }
  // The two-bit value of the pair that holds column x, which is how GFX mode reads a row: 0 to 3,
  // left pixel as the high bit.
  int PairAt(int x, int y) const { return doc.FontBank[session.CurrentFont][kCode].Pair(x, y); }
};

// Sequences of operations that give every glyph back as it was.
struct Cycle {
  // Becomes the last part of the test's name, so it must be unique in its list and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<CharOp> ops;
};

class CharOpCycleTest : public CharOpsTest, public ::testing::WithParamInterface<Cycle> {};

// An operation that did nothing would pass here too. The Step table below closes that gap by
// giving the exact result of a single application.
TEST_P(CharOpCycleTest, GivesTheGlyphBack) {
  for (const Rows& glyph : {kArrow, kScatter, kCorner}) {
    Edit(glyph);
    for (CharOp op : GetParam().ops) Apply(op);
    EXPECT_EQ(Edited(), glyph);
  }
}

std::vector<CharOp> Times(CharOp op, int n) { return std::vector<CharOp>(n, op); }

INSTANTIATE_TEST_SUITE_P(
    Algebra, CharOpCycleTest,
    ::testing::Values(Cycle{"FourRotates", Times(CharOp::Rotate, 4)},
                      Cycle{"TwoHMirrors", Times(CharOp::HMirror, 2)},
                      Cycle{"TwoVMirrors", Times(CharOp::VMirror, 2)},
                      Cycle{"TwoInverses", Times(CharOp::Inverse, 2)},
                      Cycle{"EightShiftsRight", Times(CharOp::ShiftRight, 8)},
                      Cycle{"EightShiftsLeft", Times(CharOp::ShiftLeft, 8)},
                      Cycle{"EightShiftsDown", Times(CharOp::ShiftDown, 8)},
                      Cycle{"EightShiftsUp", Times(CharOp::ShiftUp, 8)},
                      Cycle{"RightThenLeft", {CharOp::ShiftRight, CharOp::ShiftLeft}},
                      Cycle{"LeftThenRight", {CharOp::ShiftLeft, CharOp::ShiftRight}},
                      Cycle{"DownThenUp", {CharOp::ShiftDown, CharOp::ShiftUp}},
                      Cycle{"UpThenDown", {CharOp::ShiftUp, CharOp::ShiftDown}}),
    [](const auto& info) { return info.param.name; });

struct Step {
  const char* name;
  CharOp op;
  // Row 0 is the top, and bit 7 of a row is its leftmost pixel. Rows left out of an initialiser
  // are zero, so {} is a blank glyph.
  Rows before, after;
};

class CharOpStepTest : public CharOpsTest, public ::testing::WithParamInterface<Step> {};

// Copy can't be listed as a Step, since it returns false; it has its own test.
TEST_P(CharOpStepTest, MovesThePixelsAndAsksForARepaint) {
  Edit(GetParam().before);
  EXPECT_TRUE(Apply(GetParam().op));
  EXPECT_EQ(Edited(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CharOpStepTest,
    ::testing::Values(
        // The old top row, read left to right, becomes the right column, top to bottom.
        Step{"RotateTopRowToRightColumn", CharOp::Rotate,
             {0xB2, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 1, 0, 0, 1, 0}},
        Step{"RotateCorner", CharOp::Rotate, kCorner, {0x01, 0, 0, 0, 0, 0, 0, 0}},
        Step{"HMirror", CharOp::HMirror, {0xC1, 0x80, 0, 0, 0, 0, 0, 0x0F},
             {0x83, 0x01, 0, 0, 0, 0, 0, 0xF0}},
        Step{"VMirror", CharOp::VMirror, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
        Step{"Inverse", CharOp::Inverse, {0x0F, 0, 0, 0, 0, 0, 0, 0xFF},
             {0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0}},
        Step{"Clear", CharOp::Clear, kScatter, {}},
        Step{"ShiftRightWrapsColumn7", CharOp::ShiftRight, {1, 1, 1, 1, 1, 1, 1, 0x81},
             {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xC0}},
        Step{"ShiftLeftWrapsColumn0", CharOp::ShiftLeft, {0x81, 0x40, 0, 0, 0, 0, 0, 0},
             {0x03, 0x80, 0, 0, 0, 0, 0, 0}},
        Step{"ShiftUpWrapsRow0", CharOp::ShiftUp, {0xFF, 0x10, 0, 0, 0, 0, 0, 0x01},
             {0x10, 0, 0, 0, 0, 0, 0x01, 0xFF}},
        Step{"ShiftDownWrapsRow7", CharOp::ShiftDown, {0xFF, 0, 0, 0, 0, 0, 0x20, 0x01},
             {0x01, 0xFF, 0, 0, 0, 0, 0, 0x20}}),
    [](const auto& info) { return info.param.name; });

// The clipboard of a new session is blank, and Paste writes it like any other glyph. The answer is
// therefore true: the pixels change and must be redrawn.
TEST_F(CharOpsTest, PasteBeforeAnyCopyClears) {
  Edit(kScatter);
  EXPECT_TRUE(Apply(CharOp::Paste));
  EXPECT_EQ(Edited(), Rows{});
}

// The whole document is compared, not just the edited glyph, so a stray write to another character
// or font would fail as well.
TEST_F(CharOpsTest, CopyChangesNoPixelAndAsksForNoRepaint) {
  Edit(kScatter);
  const Document before = doc;
  EXPECT_FALSE(Apply(CharOp::Copy));
  EXPECT_EQ(doc, before);
  EXPECT_EQ(session.CharClipboard.rows, kScatter);
}

TEST_F(CharOpsTest, CopyThenPasteIntoAnotherCodeOfAnotherFont) {
  session.CurrentChar = 33;  // "A" of the built-in font
  const Rows a = doc.FontBank[1][33].rows;
  // Character 90 of the source font is watched because a Paste that used the new code with the old
  // font would land there.
  const Rows own90 = doc.FontBank[1][90].rows;
  Apply(CharOp::Copy);
  session.CurrentFont = 2;
  session.CurrentChar = 90;
  Apply(CharOp::Paste);
  EXPECT_EQ(doc.FontBank[2][90].rows, a);
  EXPECT_EQ(doc.FontBank[1][90].rows, own90) << "font 1 keeps its own character 90";
  // Font 2 starts out blank, so a blank "A" would make the comparison above pass without any
  // paste.
  EXPECT_NE(a, Rows{});
}

TEST_F(CharOpsTest, NothingAtAllWithoutACurrentCharacter) {
  session.CurrentChar = 33;
  Apply(CharOp::Copy);  // a clipboard that Paste would show
  const Document before = doc;
  // -1 stands for no current character.
  session.CurrentChar = -1;
  // Walks the numeric values of the enum from Paste to ShiftUp, so an operation numbered outside
  // that span would not be tried here.
  for (int op = int(CharOp::Paste); op <= int(CharOp::ShiftUp); ++op)
    EXPECT_FALSE(Apply(CharOp(op))) << op;
  EXPECT_EQ(doc, before);
}

TEST_F(CharOpsTest, NothingAtAllWithACodeOrFontOutOfRange) {
  session.CurrentChar = 33;
  Apply(CharOp::Copy);
  const Document before = doc;
  const Session held = session;
  // The first element spells out std::pair so that the list has a type; the others are converted
  // to it. Codes 128 and -2 lie outside 0..127, and fonts 0 and 11 are the neighbours of the valid
  // range 1..10.
  for (auto [font, ch] : {std::pair{1, 128}, {1, -2}, {0, 33}, {11, 33}}) {
    session.CurrentFont = font;
    session.CurrentChar = ch;
    for (int op = int(CharOp::Paste); op <= int(CharOp::ShiftUp); ++op)
      EXPECT_FALSE(Apply(CharOp(op))) << font << " " << ch << " " << op;
  }
  EXPECT_EQ(doc, before);
  // A Copy that was refused must not overwrite the clipboard either, and comparing documents would
  // not reveal that.
  EXPECT_EQ(session.CharClipboard, held.CharClipboard);
}

// CharOp values can be made from any int by a cast, so ApplyCharOp has to answer false for numbers
// that name no operation.
TEST_F(CharOpsTest, UnknownCodesDoNothing) {
  Edit(kScatter);
  for (int op : {0, 12, -1, 99}) EXPECT_FALSE(Apply(CharOp(op))) << op;
  EXPECT_EQ(Edited(), kScatter);
}

// In GFX mode the operations still act on single pixels, so pairs change colour.
TEST_F(CharOpsTest, GfxHMirrorSwapsPf0AndPf1Pairs) {
  session.GfxMode = true;
  // 0x55 is 01 01 01 01, four pairs of value 1. Reversing its bits gives 10 10 10 10, or 0xAA,
  // four pairs of value 2. Pairs 0 and 3 read the same in both directions, so 0x0F only changes
  // sides.
  Edit({0x55, 0xAA, 0x0F, 0, 0, 0, 0, 0});
  Apply(CharOp::HMirror);
  EXPECT_EQ(Edited(), (Rows{0xAA, 0x55, 0xF0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(PairAt(0, 0), 2);
  EXPECT_EQ(PairAt(0, 1), 1);
}

// Inverting both bits of a pair turns value v into 3 - v: 0 becomes 3 and 1 becomes 2.
TEST_F(CharOpsTest, GfxInverseTurnsBakIntoPf2AndPf0IntoPf1) {
  session.GfxMode = true;
  Edit({0x00, 0x55, 0, 0, 0, 0, 0, 0});
  Apply(CharOp::Inverse);
  EXPECT_EQ(PairAt(0, 0), 3);
  EXPECT_EQ(PairAt(0, 1), 2);
}

// A shift moves one pixel, half a pair. 01 01 00 00 moves to 00 10 10 00, so the pairs are cut at
// new places and value 1 turns into 2.
TEST_F(CharOpsTest, GfxShiftRePairsThePixels) {
  session.GfxMode = true;
  Edit({0x50, 0, 0, 0, 0, 0, 0, 0});  // PF0, PF0, BAK, BAK
  Apply(CharOp::ShiftRight);
  EXPECT_EQ(Edited()[0], 0x28);       // BAK, PF1, PF1, BAK
  EXPECT_EQ(PairAt(2, 0), 2);
}

struct Paint {
  const char* name;
  bool gfxMode;
  // Colours are indicator numbers, not pair values. In the GFX rows below 2, 3, 4 and 5 paint pair
  // values 0, 1, 2 and 3, while 1 and 6 paint nothing. Button 1 takes leftColor and button 2
  // rightColor.
  int leftColor, rightColor, button, column;
  uint8_t before, after;
};

class PaintPixelTest : public CharOpsTest, public ::testing::WithParamInterface<Paint> {};

// Only row 3 is given the values under test. The other rows keep the scatter pattern, so paint
// that spills into a neighbouring row fails the comparison.
TEST_P(PaintPixelTest, PaintsRow3) {
  const Paint& p = GetParam();
  session.GfxMode = p.gfxMode;
  session.LeftColor = p.leftColor;
  session.RightColor = p.rightColor;
  Rows rows = kScatter;
  rows[3] = p.before;
  Edit(rows);
  PaintPixel(doc, session, kCode, p.column, 3, p.button);
  rows[3] = p.after;
  EXPECT_EQ(Edited(), rows);
}

// In GFX mode column 5 belongs to the pair of columns 4 and 5, bits 3 and 2. Painting value 1 over
// 0xFF clears that pair to get 0xF3, then adds 0x04 to get 0xF7.
INSTANTIATE_TEST_SUITE_P(
    Modes, PaintPixelTest,
    ::testing::Values(
        // Hi-res: left sets and right clears, whatever the indicators show.
        Paint{"HiresLeftSets", false, 1, 2, 1, 2, 0x00, 0x20},
        Paint{"HiresLeftSetsWithBakOnLeft", false, 2, 1, 1, 2, 0x00, 0x20},
        Paint{"HiresRightClears", false, 1, 2, 2, 7, 0xFF, 0xFE},
        Paint{"HiresRightClearsWithLumOnRight", false, 2, 1, 2, 0, 0xFF, 0x7F},
        // GFX: the pair holding the column takes the button colour's code.
        Paint{"GfxBakColumn5", true, 2, 2, 1, 5, 0xFF, 0xF3},
        Paint{"GfxPf0Column5", true, 3, 2, 1, 5, 0xFF, 0xF7},
        Paint{"GfxPf0Column4", true, 3, 2, 1, 4, 0x00, 0x04},
        Paint{"GfxPf1Column5", true, 4, 2, 1, 5, 0x00, 0x08},
        Paint{"GfxPf2Column5", true, 5, 2, 1, 5, 0x00, 0x0C},
        Paint{"GfxPf2Column0", true, 5, 2, 1, 0, 0x00, 0xC0},
        Paint{"GfxPf1Column7", true, 4, 2, 1, 7, 0x00, 0x02},
        Paint{"GfxRightButtonUsesRightColor", true, 2, 4, 2, 1, 0x00, 0x80},
        Paint{"GfxLumPaintsNothing", true, 1, 2, 1, 5, 0x5A, 0x5A},
        Paint{"GfxPf3PaintsNothing", true, 3, 6, 2, 5, 0x5A, 0x5A}),
    [](const auto& info) { return info.param.name; });

// The editor repaints after every operation that may change the glyph, and not after Copy.
struct Button {
  Gadget button;
  bool repaints;
};

class CharOpButtonTest : public ::testing::TestWithParam<Button> {};

TEST_P(CharOpButtonTest, RepaintsAfterEveryOperationButCopy) {
  FreshEditor editor;
  editor.doc.FontBank[1][kCode].rows = kScatter;
  MakeCharCurrent(editor.ed, kCode);
  // Selecting a character can call for painting of its own. Doing that now and then emptying the
  // list leaves only what the button press causes.
  PaintChanges(editor.ed);
  editor.ui.painted.clear();
  editor.Main(Event::Press(GetParam().button));
  const auto& painted = editor.ui.painted;
  EXPECT_EQ(std::find(painted.begin(), painted.end(), Canvas::FontStrip) != painted.end(),
            GetParam().repaints);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, CharOpButtonTest,
    ::testing::Values(Button{Gadget::CopyCharButton, false}, Button{Gadget::PasteCharButton, true},
                      Button{Gadget::ClearCharButton, true}, Button{Gadget::InverseButton, true},
                      Button{Gadget::HMirrorButton, true}, Button{Gadget::VMirrorButton, true},
                      Button{Gadget::RotateButton, true}, Button{Gadget::ShiftRightButton, true},
                      Button{Gadget::ShiftLeftButton, true}, Button{Gadget::ShiftUpButton, true},
                      Button{Gadget::ShiftDownButton, true}));

// Relies on a fresh editor having no current character. The check is stricter than the one above:
// no canvas at all may be painted, not just the font strip.
TEST(CharOpButtons, NothingIsRepaintedWithoutACurrentCharacter) {
  FreshEditor editor;
  editor.ui.painted.clear();
  for (Gadget g : {Gadget::PasteCharButton, Gadget::ClearCharButton, Gadget::RotateButton})
    editor.Main(Event::Press(g));
  EXPECT_TRUE(editor.ui.painted.empty());
}

TEST_F(CharOpsTest, PaintPixelIgnoresPointsOutsideTheGlyph) {
  const Document before = doc;
  struct Call { int ch, x, y, button; };
  // Each call breaks one argument by the smallest step: character, column, row, and lastly a
  // button other than 1 or 2 on a valid point.
  const Call calls[] = {{-1, 0, 0, 1}, {128, 0, 0, 1}, {5, 8, 0, 1}, {5, -1, 0, 1},
                        {5, 0, 8, 1}, {5, 0, -1, 1}, {5, 0, 0, 3}, {5, 0, 0, 0}};
  for (const Call& c : calls) PaintPixel(doc, session, c.ch, c.x, c.y, c.button);
  EXPECT_EQ(doc, before);
}

TEST_F(CharOpsTest, PaintPixelIgnoresAFontOutOfRange) {
  const Document before = doc;
  for (int font : {0, 11, -1}) {
    session.CurrentFont = font;
    PaintPixel(doc, session, 5, 0, 0, 1);
  }
  EXPECT_EQ(doc, before);
}

}  // namespace
