/*
 * Drives the main window's canvases with scripted mouse and key events and checks what they leave
 * in the session, the document and the recorded user interface. The helpers turn a cell or pixel
 * number into a point inside it, Send passes the event to the editor, and the tests then compare
 * state, texts and the list of repainted canvases. Picked character, current cell and held digit
 * persist from one event to the next, so the order of the Send calls matters. Tests clear
 * ui.painted just before the event whose repaints they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "app/core/Keys.h"
#include "app/main/MainEvent.h"
#include "support/GlyphRows.h"
#include "support/ScriptedUi.h"

namespace {

using T = CanvasEventType;

// Points inside the cells of each canvas, in its drawing coordinates.
Event Strip(int code, T type, int buttons = 0) {
  // Cells lie 17 apart, 32 to a row: code 65 is column 1, row 2, so the point is (22, 39).
  return Event::Mouse(Gadget::FontStrip, type, 17 * (code % 32) + 5, 17 * (code / 32) + 5, buttons);
}
// The lower block repeats the codes of the upper one, four rows of 17 (68) further down: code 65
// is at (22, 107) here.
Event LowerStrip(int code, T type) {
  return Event::Mouse(Gadget::FontStrip, type, 17 * (code % 32) + 5, 68 + 17 * (code / 32) + 5, 0);
}
// Cells are 16 wide, five to a row: cell 7 is column 2, row 1, giving the point (37, 21).
Event Thumb(int cell, int buttons) {
  return Event::Mouse(Gadget::SetThumb, T::Press, 16 * (cell % 5) + 5, 16 * (cell / 5) + 5, buttons);
}
// Tiles are 80 wide and their pixels 10: pixel (7, 7) of cell 6 lies at 80 + 70 + 5 = 155 both
// ways. The default type is Move, so that a call with a button held acts as one step of a drag.
Event SetPixel(int cell, int x, int y, int buttons, T type = T::Move) {
  return Event::Mouse(Gadget::SetCanvas, type, 80 * (cell % 5) + 10 * x + 5,
                      80 * (cell / 5) + 10 * y + 5, buttons);
}
Event EditorPixel(int x, int y, int buttons, T type = T::Move) {
  return Event::Mouse(Gadget::CharCanvas, type, 30 * x + 15, 30 * y + 15, buttons);
}

bool Painted(const ScriptedUi& ui, Canvas c) {
  return std::find(ui.painted.begin(), ui.painted.end(), c) != ui.painted.end();
}

class CanvasEventTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;

  Document& doc = editor.doc;
  Session& session = editor.session;

  // Every event sent through here must be answered with 1.
  void Send(const Event& e) { EXPECT_EQ(editor.Main(e), 1); }
  // Returned by value, so a result kept in a variable is a snapshot that later events don't alter.
  SetCells Cells(int set) const { return doc.SetTable[set]; }
};

// The point is column 1 of the lower block's first row. PickedChar is 1 from the start, so it is
// CurrentChar, which starts at -1, that proves the pick.
TEST_F(CanvasEventTest, StripClickInTheLowerBlockPicksTheCharacterAbove) {
  ui.painted.clear();
  Send(Event::Mouse(Gadget::FontStrip, T::LeftClick, 20, 70, 0));
  EXPECT_EQ(session.PickedChar, 1);
  EXPECT_EQ(session.CurrentChar, 1);
  EXPECT_EQ(ui.texts[Gadget::CharCode], "$1 (1)");
  EXPECT_EQ(ui.status[0], "Char: $1 (1)");
  EXPECT_TRUE(Painted(ui, Canvas::CharPreview));
  EXPECT_TRUE(Painted(ui, Canvas::CharCanvas));
}

TEST_F(CanvasEventTest, StripCornersPickCharacters0And127) {
  Send(LowerStrip(0, T::LeftClick));
  EXPECT_EQ(session.CurrentChar, 0);
  EXPECT_EQ(ui.texts[Gadget::CharCode], "$0 (0)");
  Send(LowerStrip(127, T::LeftClick));
  EXPECT_EQ(session.CurrentChar, 127);
  EXPECT_EQ(ui.texts[Gadget::CharCode], "$7F (127)");
}

TEST_F(CanvasEventTest, MovingOverTheStripShowsTheCodeOnlyInTheStatusBar) {
  struct Hover { Event event; const char* status; };
  const Hover hovers[] = {{Strip(0, T::Move), "Char: $0 (0)"},
                          {Strip(65, T::Enter), "Char: $41 (65)"},
                          {LowerStrip(65, T::Move), "Char: $41 (65)"},
                          {Strip(100, T::Press, kLeftButton), "Char: $64 (100)"},
                          {Strip(100, T::RightClick), "Char: $64 (100)"}};
  for (const Hover& h : hovers) {
    Send(h.event);
    EXPECT_EQ(ui.status[0], h.status);
  }
  // Only a left click writes the code field or picks; a press, a right click and a hover stop at
  // the status bar.
  EXPECT_EQ(ui.texts.count(Gadget::CharCode), 0u);
  EXPECT_EQ(session.CurrentChar, -1);
  EXPECT_EQ(session.PickedChar, 1);
  Send(Event::Mouse(Gadget::FontStrip, T::Exit, 5, 140, 0));  // below the last row
  EXPECT_EQ(ui.status[0], "Char: $64 (100)") << "leaving the strip keeps the last text";
}

TEST_F(CanvasEventTest, HeldDigitFillsItsRowLeftToRightUntilFull) {
  // Digit 2 fills cells 5 to 9. Cell 7 is taken beforehand and must be skipped, so 10, 11, 12 and
  // 13 land in cells 5, 6, 8 and 9.
  doc.SetTable[1][7] = 99;
  Send(Event::KeyDown(kKey2));
  for (int code = 10; code < 16; ++code) Send(Strip(code, T::LeftClick));
  SetCells expected;
  expected.fill(-1);
  const int row[] = {10, 11, 99, 12, 13};  // 14 and 15 found the row full
  std::copy(std::begin(row), std::end(row), expected.begin() + 5);
  EXPECT_EQ(Cells(1), expected);
  // While a digit is held a click places instead of picking, yet the code field still follows the
  // click, even for 15, which found no room.
  EXPECT_EQ(session.PickedChar, 1);
  EXPECT_EQ(session.CurrentChar, -1);
  EXPECT_EQ(ui.texts[Gadget::CharCode], "$F (15)");
}

TEST_F(CanvasEventTest, FullRowClickStillRepaintsTheSet) {
  for (int c = 0; c < 5; ++c) doc.SetTable[1][c] = 50 + c;
  Send(Event::KeyDown(kKey1));
  ui.painted.clear();
  Send(Strip(3, T::LeftClick));
  EXPECT_TRUE(Painted(ui, Canvas::SetThumb));
  EXPECT_TRUE(Painted(ui, Canvas::SetCanvas));
  EXPECT_FALSE(Painted(ui, Canvas::FontStrip)) << "no character changed";
  EXPECT_EQ(doc.SetTable[1][0], 50);
}

TEST_F(CanvasEventTest, AnyKeyUpClearsTheHeldDigit) {
  Send(Event::KeyDown(kKey2));
  EXPECT_EQ(session.HeldDigit, kKey2);
  Send(Event::KeyDown(kKeyShift));
  EXPECT_EQ(session.HeldDigit, kKey2);
  // The release of any key ends the hold, not just that of the digit itself, while pressing
  // another key leaves it alone.
  Send(Event::KeyUp(kKeyShift));
  EXPECT_EQ(session.HeldDigit, 0);
  Send(Strip(12, T::LeftClick));
  EXPECT_EQ(session.PickedChar, 12) << "the click picks again";
  EXPECT_EQ(doc.SetTable[1][5], -1);
}

TEST_F(CanvasEventTest, EachDigitKeyIsHeldUntilTheNextRelease) {
  // No key is released in between, so each new digit replaces the one before. The loop needs the
  // codes from kKey1 to kKey5 to be consecutive.
  for (int key = kKey1; key <= kKey5; ++key) {
    Send(Event::KeyDown(key));
    EXPECT_EQ(session.HeldDigit, key);
  }
  Send(Event::KeyDown(0x36));  // 6 chooses no row
  EXPECT_EQ(session.HeldDigit, kKey5);
}

TEST_F(CanvasEventTest, DTogglesDrawingOnTheSetOnEveryKeyDown) {
  // DrawOnSet starts out true, so the first key down turns it off. The release changes nothing,
  // and the fourth key down turns it on again.
  const bool ticks[] = {false, true, false};  // three repeats of a held key
  for (bool tick : ticks) {
    Send(Event::KeyDown(kKeyD));
    EXPECT_EQ(ui.checks[Gadget::DrawOnSetCheck], tick);
    EXPECT_EQ(session.DrawOnSet, tick);
  }
  Send(Event::KeyUp(kKeyD));
  Send(Event::KeyDown(kKeyD));
  EXPECT_TRUE(ui.checks[Gadget::DrawOnSetCheck]);
  EXPECT_TRUE(session.DrawOnSet);
}

TEST_F(CanvasEventTest, PlacingOnTheThumbnailAtStartUpEmptiesTheEditor) {
  Send(Strip(65, T::LeftClick));
  EXPECT_EQ(session.CurrentChar, 65);
  ui.painted.clear();
  // Placing doesn't move the current cell. The editor then re-reads cell 0, and its -1 replaces
  // the 65 that was just picked.
  Send(Thumb(7, kLeftButton));
  EXPECT_EQ(doc.SetTable[1][7], 65);
  EXPECT_EQ(session.CurrentChar, -1) << "cell 0, the current cell, is still empty";
  for (Canvas c : {Canvas::SetThumb, Canvas::SetCanvas, Canvas::CharCanvas})
    EXPECT_TRUE(Painted(ui, c)) << int(c);
}

TEST_F(CanvasEventTest, ErasingOnTheThumbnailReReadsTheCurrentCell) {
  doc.SetTable[1][0] = 33;
  doc.SetTable[1][3] = 34;
  Send(SetPixel(3, 0, 0, kLeftButton, T::Press));
  ASSERT_EQ(session.CurrentCell, 3);
  ASSERT_EQ(session.CurrentChar, 34);
  // Read after the press above, because with DrawOnSet on that press paints into character 34 as
  // well.
  const Rows b = GlyphRows(doc, 1, 34);
  ui.painted.clear();
  Send(Thumb(3, kRightButton));
  EXPECT_EQ(doc.SetTable[1][3], -1);
  EXPECT_EQ(session.CurrentChar, -1);
  EXPECT_EQ(GlyphRows(doc, 1, 34), b) << "erasing leaves the pixels";
  // The whole list is compared, so an extra repaint or a different order fails too.
  EXPECT_EQ(ui.painted, (std::vector<Canvas>{Canvas::FontStrip, Canvas::SetThumb, Canvas::SetCanvas,
                                              Canvas::CharCanvas}))
      << "the strip for its frame";
  Send(Thumb(0, kRightButton));
  EXPECT_EQ(doc.SetTable[1][0], -1);
}

TEST_F(CanvasEventTest, DraggingOnTheSetCanvasPicksTilesAndPaints) {
  // Cells 0 and 6 show the same code, so strokes through either tile must end up in the one glyph
  // of font 1.
  doc.SetTable[1][0] = 0;   // blank space
  doc.SetTable[1][1] = 33;  // A
  doc.SetTable[1][6] = 0;
  Send(SetPixel(0, 2, 3, kLeftButton, T::Press));
  EXPECT_EQ(session.CurrentCell, 0);
  EXPECT_EQ(doc.FontBank[1][0].At(2, 3), true);
  Send(SetPixel(6, 7, 7, kLeftButton));
  EXPECT_EQ(session.CurrentCell, 6);
  EXPECT_EQ(doc.FontBank[1][0].At(7, 7), true) << "the same code painted through another tile";
  Send(SetPixel(1, 3, 1, kRightButton));
  EXPECT_EQ(session.CurrentChar, 33);
  EXPECT_EQ(ui.texts[Gadget::CharCode], "$21 (33)");
  EXPECT_EQ(session.PickedChar, 33) << "picked too: the preview shows it";
  EXPECT_EQ(doc.FontBank[1][33].At(3, 1), false);
  ui.painted.clear();
  Send(SetPixel(2, 0, 0, kLeftButton, T::Press));  // an empty tile
  EXPECT_EQ(session.CurrentChar, -1);
  EXPECT_EQ(session.CurrentCell, 2);
  EXPECT_EQ(ui.painted, (std::vector<Canvas>{Canvas::FontStrip, Canvas::CharCanvas}))
      << "the strip for its frame";
  EXPECT_EQ(ui.texts[Gadget::CharCode], "");
}

TEST_F(CanvasEventTest, WithoutDrawOnSetATilePressOnlyPicks) {
  doc.SetTable[1][4] = 0;
  Send(Event::KeyDown(kKeyD));
  ASSERT_FALSE(session.DrawOnSet);
  Send(SetPixel(4, 1, 1, kLeftButton, T::Press));
  EXPECT_EQ(session.CurrentCell, 4);
  EXPECT_EQ(session.CurrentChar, 0);
  // Character 0 is blank in the start font, so blank rows here mean the press drew nothing.
  EXPECT_EQ(GlyphRows(doc, 1, 0), Rows{});
}

TEST_F(CanvasEventTest, GfxPaintingOnTheSetUsesTheButtonColours) {
  doc.SetTable[1][0] = 0;
  Send(Event::Press(Gadget::GfxButton));  // left PF0, right BAK
  Send(SetPixel(0, 5, 2, kLeftButton, T::Press));
  // In this mode a pixel stands for its pair: x = 5 belongs to columns 4 and 5, bits 3 and 2 of
  // the row byte. PF0 writes 01 there, which is 0x04.
  EXPECT_EQ(GlyphRows(doc, 1, 0)[2], 0x04);
}

TEST_F(CanvasEventTest, DraggingOnTheEditorPaintsAndErases) {
  Send(Strip(0, T::LeftClick));
  for (int x = 0; x < 8; ++x) Send(EditorPixel(x, 4, kLeftButton));
  EXPECT_EQ(GlyphRows(doc, 1, 0)[4], 0xFF);
  ui.painted.clear();
  for (int x = 2; x < 6; ++x) Send(EditorPixel(x, 4, kRightButton));
  // Column 0 is the high bit, so erasing columns 2 to 5 takes 0x3C out of 0xFF and leaves 0xC3.
  EXPECT_EQ(GlyphRows(doc, 1, 0)[4], 0xC3);
  EXPECT_TRUE(Painted(ui, Canvas::FontStrip));
}

TEST_F(CanvasEventTest, EditorPaintsPairsInGfxMode) {
  Send(Strip(0, T::LeftClick));
  Send(Event::Press(Gadget::GfxButton));
  Send(Event::Mouse(Gadget::Pf2Swatch, T::LeftClick, 3, 3, 0));
  Send(EditorPixel(5, 0, kLeftButton, T::Press));
  // PF2 writes 11 into the pair of columns 4 and 5, giving 0x0C. The right button then clears both
  // bits through column 4, though the stroke was made at column 5.
  EXPECT_EQ(GlyphRows(doc, 1, 0)[0], 0x0C);
  Send(EditorPixel(4, 0, kRightButton, T::Press));
  EXPECT_EQ(GlyphRows(doc, 1, 0)[0], 0x00);
}

TEST_F(CanvasEventTest, EditorWithoutACharacterPaintsNothing) {
  const auto bank = doc.FontBank;
  ui.painted.clear();
  // No character has been picked yet, so CurrentChar is -1 and the stroke has no glyph to go to.
  Send(EditorPixel(3, 3, kLeftButton, T::Press));
  EXPECT_EQ(bank, doc.FontBank);
  EXPECT_TRUE(ui.painted.empty());
}

// With both buttons, or none, or the middle one, the drawing canvases do nothing.
TEST_F(CanvasEventTest, OnlyALoneLeftOrRightButtonActs) {
  doc.SetTable[1][0] = 33;
  // Cell 1 holds another code than the current cell, so a press that was wrongly accepted would
  // show in CurrentCell and CurrentChar.
  doc.SetTable[1][1] = 34;
  Send(Strip(33, T::LeftClick));
  const auto bank = doc.FontBank;
  const auto cells = Cells(1);
  ui.painted.clear();
  for (int buttons : {0, 3, 4, 5}) {
    Send(SetPixel(1, 1, 1, buttons, T::Press));
    Send(EditorPixel(0, 0, buttons));
    Send(Thumb(5, buttons));
  }
  EXPECT_EQ(bank, doc.FontBank);
  EXPECT_EQ(Cells(1), cells);
  EXPECT_EQ(session.CurrentChar, 33);
  EXPECT_EQ(session.CurrentCell, 0);
  EXPECT_TRUE(ui.painted.empty());
}

TEST_F(CanvasEventTest, PointsOutsideEveryCellDoNothing) {
  doc.SetTable[1][0] = 33;
  Send(Strip(33, T::LeftClick));
  ui.painted.clear();
  // Each point is one past an edge that still counts as inside: the editor is 8 x 30 = 240 wide,
  // the thumbnail 5 x 16 = 80 wide and the set canvas 5 x 80 = 400 high.
  Send(Event::Mouse(Gadget::CharCanvas, T::Move, 241, 5, kLeftButton));
  Send(Event::Mouse(Gadget::SetThumb, T::Press, 81, 5, kLeftButton));
  Send(Event::Mouse(Gadget::SetCanvas, T::Move, -3, 401, kLeftButton));
  EXPECT_EQ(doc.SetTable[1][0], 33);
  EXPECT_EQ(session.CurrentCell, 0);
  EXPECT_TRUE(ui.painted.empty());
}

// Only click events choose a colour; the indicators follow every click.
TEST_F(CanvasEventTest, SwatchesAnswerClicksNotPresses) {
  Send(Event::Press(Gadget::GfxButton));
  // Cleared after the mode switch, so that only what the swatch events set is counted.
  ui.backgrounds.clear();
  Send(Event::Mouse(Gadget::Pf1Swatch, T::Press, 4, 4, kLeftButton));
  Send(Event::Mouse(Gadget::Pf1Swatch, T::Release, 4, 4, 0));
  Send(Event::Mouse(Gadget::Pf1Swatch, T::Move, 4, 4, kRightButton));
  EXPECT_EQ(session.LeftColor, kPf0);
  EXPECT_EQ(session.RightColor, kBak);
  EXPECT_TRUE(ui.backgrounds.empty());

  Send(Event::Mouse(Gadget::Pf1Swatch, T::LeftClick, 4, 4, 0));
  EXPECT_EQ(session.LeftColor, kPf1);
  Send(Event::Mouse(Gadget::Pf2Swatch, T::RightClick, 4, 4, 0));
  EXPECT_EQ(session.RightColor, kPf2);
  EXPECT_EQ(ui.backgrounds[Gadget::LeftIndicator], doc.colors.DisplayPixel(kPf1));
  EXPECT_EQ(ui.backgrounds[Gadget::RightIndicator], doc.colors.DisplayPixel(kPf2));

  ui.backgrounds.clear();
  Send(Event::Mouse(Gadget::Pf3Swatch, T::LeftClick, 4, 4, 0));  // not a drawing colour
  EXPECT_EQ(session.LeftColor, kPf1);
  EXPECT_EQ(ui.backgrounds.count(Gadget::LeftIndicator), 1u) << "shown even without a change";
}

}  // namespace
