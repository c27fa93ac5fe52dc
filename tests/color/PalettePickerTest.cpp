/*
 * Drives the palette picker without a window: tests send canvas events to a PalettePicker and read
 * its hover text, picked text and preview. A pointer event updates the hover field and, under the
 * right conditions, the pick; Ok then writes the pick to the document's register and display
 * colour, while Close drops it. Some tests build the picker directly, others open it through the
 * main window, where a script stored in the scripted UI plays the user. That script has to be
 * stored before the event that opens the dialog. Results are then read from the document, the
 * canvas buffers and the UI's record of what was painted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/core/Events.h"
#include "app/dialogs/PalettePicker.h"
#include "app/core/Repaint.h"
#include "support/ScriptedUi.h"

namespace {

// The middle of the cell of hue 0..15 and even luminance 0..14.
constexpr int CellX(int luminance) { return 16 * (luminance / 2 + 1) + 8; }
// Cells are 16 pixels apart, and row and column 0 hold the labels. Hue 8 with luminance 6 lies at
// x = 16 * 4 + 8 = 72 and y = 16 * 9 + 8 = 152.
constexpr int CellY(int hue) { return 16 * (hue + 1) + 8; }

struct OpeningCase {
  int colorIndex;
  const char* text;
  Pixel preview;
};

class PaletteOpening : public ::testing::TestWithParam<OpeningCase> {};

// On opening, the hover and picked fields both show the current register, yet HasPick is false
// until a cell is pressed.
TEST_P(PaletteOpening, ShowsTheRegisterInShortFormAndTheDisplayColour) {
  FreshEditor editor;
  const PalettePicker picker(editor.ed, GetParam().colorIndex);
  EXPECT_EQ(picker.HoverText(), GetParam().text);
  EXPECT_EQ(picker.PickedText(), GetParam().text);
  // The preview comes from the display colour, not from the table: LUM opens with 255, 255, 255,
  // though the table cell for its register 14 is 238, 238, 238.
  EXPECT_EQ(picker.PreviewColor(), GetParam().preview);
  EXPECT_FALSE(picker.HasPick());
  EXPECT_FALSE(picker.IsClosed());
}

INSTANTIATE_TEST_SUITE_P(Defaults, PaletteOpening,
                         ::testing::Values(OpeningCase{1, "14, $E", MakePixel(255, 255, 255)},
                                           OpeningCase{2, "0, $0", MakePixel(0, 0, 0)},
                                           OpeningCase{3, "24, $18", MakePixel(194, 119, 31)},
                                           OpeningCase{5, "134, $86", MakePixel(44, 119, 207)},
                                           OpeningCase{6, "68, $44", MakePixel(149, 20, 123)}));

// The hex part tells the two forms apart: 14 is $E in the short form used for a register on
// opening, and $0E in the form used for a cell under the pointer.
TEST(PaletteValueText, ShortFormDropsLeadingZerosCellFormKeepsBothDigits) {
  EXPECT_EQ(ShortValueText(14), "14, $E");
  EXPECT_EQ(ShortValueText(0), "0, $0");
  EXPECT_EQ(ShortValueText(255), "255, $FF");
  EXPECT_EQ(CellValueText(14), "14, $0E");
  EXPECT_EQ(CellValueText(0), "0, $00");
  EXPECT_EQ(CellValueText(184), "184, $B8");
}

struct PointerCase {
  const char* where;
  int x, y, buttons;
  const char* hover;  // nullptr: the hover field keeps its text
  bool picks;
};

// Hovering divides the position by 16, so a grid line counts for the cell to its right or below: x
// = 32 is column 2, luminance 2, and in hue 3 that gives 0x32 = 50. A pick also needs a point
// inside the cell and the left button alone. The closing lines at x = 144 and y = 272 have no cell
// after them and leave the hover text as it was.
constexpr PointerCase kPointerCases[] = {
    {"top-left cell", 24, 24, 0, "0, $00", false},
    {"hue 8 lum 6", CellX(6), CellY(8), 0, "134, $86", false},
    {"hue F lum E", CellX(14), CellY(15), 0, "254, $FE", false},
    {"first pixel of a cell", 17, 17, 1, "0, $00", true},
    {"last pixel of a cell", 143, 271, 1, "254, $FE", true},
    {"left press on hue 8 lum 6", CellX(6), CellY(8), kLeftButton, "134, $86", true},
    {"vertical grid line", 32, CellY(3), kLeftButton, "50, $32", false},
    {"horizontal grid line", CellX(4), 48, kLeftButton, "36, $24", false},
    {"grid crossing", 16, 16, kLeftButton, "0, $00", false},
    {"both buttons", CellX(6), CellY(8), kLeftButton | kRightButton, "134, $86", false},
    {"right button", CellX(6), CellY(8), kRightButton, "134, $86", false},
    {"left and middle", CellX(6), CellY(8), kLeftButton | kMiddleButton, "134, $86", false},
    {"top label band", CellX(4), 7, kLeftButton, nullptr, false},
    {"left label band", 8, CellY(4), kLeftButton, nullptr, false},
    {"top-left corner", 5, 5, kLeftButton, nullptr, false},
    {"right grid edge", 144, CellY(4), kLeftButton, nullptr, false},
    {"right of the grid", 150, CellY(4), kLeftButton, nullptr, false},
    {"bottom grid edge", CellX(4), 272, kLeftButton, nullptr, false},
    {"below the grid", CellX(4), 280, kLeftButton, nullptr, false},
    {"left of the canvas", -20, CellY(4), kLeftButton, nullptr, false},
    {"above the canvas", CellX(4), -20, kLeftButton, nullptr, false},
    {"far outside", 5000, 5000, kLeftButton, nullptr, false},
};

class PalettePointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PalettePointer, HoversAndPicksOnlyWhereItShould) {
  const PointerCase& c = GetParam();
  FreshEditor editor;
  // PF2 opens with register 134, so "134, $86" and its colour are what the fields must still show
  // wherever nothing is hovered or picked.
  PalettePicker picker(editor.ed, kPf2);
  picker.CanvasEvent(c.x, c.y, c.buttons);
  EXPECT_EQ(picker.HoverText(), c.hover ? c.hover : "134, $86") << c.where;
  EXPECT_EQ(picker.HasPick(), c.picks) << c.where;
  if (c.picks) {
    EXPECT_EQ(picker.PickedText(), c.hover) << c.where;
    // A pick lies inside a cell, so the picture's pixel under the pointer is the colour of that
    // cell.
    EXPECT_EQ(picker.PreviewColor(), picker.Picture().At(c.x, c.y)) << c.where;
  } else {
    EXPECT_EQ(picker.PickedText(), "134, $86") << c.where;
    EXPECT_EQ(picker.PreviewColor(), MakePixel(44, 119, 207)) << c.where;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PalettePointer, ::testing::ValuesIn(kPointerCases));

// The pick goes from 0x42 to 0x44 while the left button is held. The line at x = 64, the second
// button and the release leave it there, while the hover text moves on to 0xA6 = 166.
TEST(PalettePicker, DraggingWithTheLeftButtonKeepsTheLastCell) {
  FreshEditor editor;
  PalettePicker picker(editor.ed, kBak);
  picker.CanvasEvent(CellX(2), CellY(4), kLeftButton);
  picker.CanvasEvent(CellX(4), CellY(4), kLeftButton);
  picker.CanvasEvent(64, CellY(4), kLeftButton);  // a grid line on the way keeps the pick
  picker.CanvasEvent(CellX(6), CellY(10), kLeftButton | kRightButton);
  picker.CanvasEvent(CellX(6), CellY(10), 0);      // the release
  EXPECT_EQ(picker.PickedNumber(), 0x44);
  EXPECT_EQ(picker.PickedText(), "68, $44");
  EXPECT_EQ(picker.PreviewColor(), MakePixel(149, 20, 123));
  EXPECT_EQ(picker.HoverText(), "166, $A6");
}

// Runs the picker opened by a "<" button of the main window with the given script.
void PressPick(FreshEditor& editor, Gadget button, std::function<void(PalettePicker&)> script) {
  // The dialog runs inside the Main call below, so the script must be in place first. It has
  // finished when PressPick returns, and callers can then read what it captured by reference.
  editor.ui.onPalettePicker = std::move(script);
  editor.Main(Event::Press(button));
}

// The expected register is 16 * hue + luminance, so hue 0xF with luminance 8 gives 248.
struct ApplyCase {
  Gadget button;
  int colorIndex, hue, luminance, reg;
  Pixel color;
};

class PaletteApply : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(PaletteApply, OkWritesRegisterAndDisplayColour) {
  const ApplyCase& c = GetParam();
  FreshEditor editor;
  int openedFor = 0;
  PressPick(editor, c.button, [&](PalettePicker& picker) {
    // Recorded here and checked after the run, which also proves that the script ran: without a
    // dialog it would stay 0.
    openedFor = picker.ColorIndex();
    picker.CanvasEvent(CellX(c.luminance), CellY(c.hue), kLeftButton);
    picker.Ok();
    EXPECT_TRUE(picker.IsClosed());
  });
  EXPECT_EQ(openedFor, c.colorIndex);
  EXPECT_EQ(editor.doc.colors.ColorRegisters[c.colorIndex], c.reg);
  EXPECT_EQ(editor.doc.colors.DisplayColors[c.colorIndex], ColorRefOfPixel(c.color));
  // Counts on the swatch canvases following each other in the order of the colour indices, from
  // LUM at 1. PF0 is index 3, two places after LumSwatch.
  const Canvas swatch = static_cast<Canvas>(static_cast<int>(Canvas::LumSwatch) + c.colorIndex - 1);
  EXPECT_EQ(editor.ed.CanvasBuffer(swatch).At(5, 5), c.color);
}

// Hues 1 and F give the same colour but must store 24 and 248, so the register has to come from
// the cell and not from its colour. The LUM case picks the register value it already had and still
// changes the display colour from 255 to 238.
INSTANTIATE_TEST_SUITE_P(
    Picks, PaletteApply,
    ::testing::Values(ApplyCase{Gadget::Pf0Pick, kPf0, 0x1, 0x8, 24, MakePixel(194, 119, 31)},
                      ApplyCase{Gadget::Pf0Pick, kPf0, 0xF, 0x8, 248, MakePixel(194, 119, 31)},
                      ApplyCase{Gadget::LumPick, kLum, 0x0, 0xE, 14, MakePixel(238, 238, 238)},
                      ApplyCase{Gadget::BakPick, kBak, 0x8, 0x6, 134, MakePixel(44, 119, 207)},
                      ApplyCase{Gadget::Pf1Pick, kPf1, 0x3, 0x0, 48, MakePixel(84, 0, 3)},
                      ApplyCase{Gadget::Pf2Pick, kPf2, 0xE, 0xE, 238, MakePixel(255, 247, 101)},
                      ApplyCase{Gadget::Pf3Pick, kPf3, 0x0, 0x0, 0, MakePixel(0, 0, 0)}));

TEST(PalettePicker, OkWithoutAPickChangesNothingButRepaints) {
  FreshEditor editor;
  // Start-up has painted already, so both records are emptied to leave just what the dialog
  // causes.
  editor.ui.painted.clear();
  editor.ui.backgrounds.clear();
  // Hovering with no button and pressing on the grid line at x = 32 both leave the picker without
  // a pick.
  PressPick(editor, Gadget::Pf2Pick, [](PalettePicker& picker) {
    picker.CanvasEvent(CellX(4), CellY(4), 0);
    picker.CanvasEvent(32, CellY(4), kLeftButton);
    picker.Ok();
  });
  EXPECT_EQ(editor.doc.colors.ColorRegisters[kPf2], 134);
  EXPECT_EQ(editor.doc.colors.DisplayColors[kPf2], ColorRef(44, 119, 207));
  for (Canvas swatch : {Canvas::LumSwatch, Canvas::BakSwatch, Canvas::Pf0Swatch, Canvas::Pf1Swatch,
                        Canvas::Pf2Swatch, Canvas::Pf3Swatch}) {
    EXPECT_NE(std::find(editor.ui.painted.begin(), editor.ui.painted.end(), swatch), editor.ui.painted.end());
  }
  // The lookup with at() throws for a missing key, so this also proves that the indicators were
  // set again after the clearing.
  EXPECT_EQ(editor.ui.backgrounds.at(Gadget::LeftIndicator), MakePixel(255, 255, 255));
  EXPECT_EQ(editor.ui.backgrounds.at(Gadget::RightIndicator), MakePixel(0, 0, 0));
}

TEST(PalettePicker, CloseBoxDiscardsThePick) {
  FreshEditor editor;
  editor.ui.painted.clear();
  PressPick(editor, Gadget::LumPick, [](PalettePicker& picker) {
    picker.CanvasEvent(CellX(8), CellY(2), kLeftButton);
    // A failed ASSERT leaves the lambda, not the test, so the checks after PressPick would still
    // run.
    ASSERT_TRUE(picker.HasPick());
    picker.Close();
    EXPECT_TRUE(picker.IsClosed());
  });
  EXPECT_EQ(editor.doc.colors.ColorRegisters[kLum], 14);
  EXPECT_EQ(editor.doc.colors.DisplayColors[kLum], ColorRef(255, 255, 255));
  EXPECT_EQ(editor.ed.CanvasBuffer(Canvas::LumSwatch).At(5, 5), MakePixel(255, 255, 255));
  EXPECT_TRUE(editor.ui.painted.empty());
}

struct IndicatorCase {
  const char* what;
  Gadget indicator;
  bool gfx;
};

class PaletteIndicator : public ::testing::TestWithParam<IndicatorCase> {};

// An indicator shows the colour of the index its button holds, so changing that index's colour
// must reach it though the button's choice stays the same.
TEST_P(PaletteIndicator, ShowsTheNewColourOfTheIndexItHolds) {
  FreshEditor editor;
  if (GetParam().gfx) {
    editor.Main(Event::Press(Gadget::GfxButton));
    // The right button draws with PF1, the left one keeps PF0.
    editor.Main(Event::Mouse(Gadget::Pf1Swatch, CanvasEventType::RightClick, 5, 5, 0));
  }
  const int held = GetParam().indicator == Gadget::LeftIndicator ? editor.session.LeftColor
                                                                    : editor.session.RightColor;
  // Makes sure the set-up gave the expected index: LUM and BAK in hi-res, PF0 and PF1 after the
  // switch and the right click.
  ASSERT_EQ(held, GetParam().gfx ? (GetParam().indicator == Gadget::LeftIndicator ? kPf0 : kPf1)
                                 : (GetParam().indicator == Gadget::LeftIndicator ? kLum : kBak));
  editor.ui.onPalettePicker = [](PalettePicker& picker) {
    picker.CanvasEvent(CellX(10), CellY(6), kLeftButton);
    picker.Ok();
  };
  // Opened directly and not through Main, so the painting that would end the event has to be
  // called by hand on the next line.
  OpenPalettePicker(editor.ed, held);
  PaintChanges(editor.ed);  // as at the end of the event that opened it
  EXPECT_EQ(editor.ui.backgrounds.at(GetParam().indicator), MakePixel(200, 125, 255)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Buttons, PaletteIndicator,
                         ::testing::Values(IndicatorCase{"left holds LUM", Gadget::LeftIndicator, false},
                                           IndicatorCase{"right holds BAK", Gadget::RightIndicator, false},
                                           IndicatorCase{"left holds PF0", Gadget::LeftIndicator, true},
                                           IndicatorCase{"right holds PF1", Gadget::RightIndicator, true}));

// The same register reads "6, $06" when picked as a cell and "6, $6" when the picker opens on it
// again.
TEST(PalettePicker, NextOpeningShowsThePickedRegister) {
  FreshEditor editor;
  PressPick(editor, Gadget::BakPick, [](PalettePicker& picker) {
    picker.CanvasEvent(CellX(6), CellY(0), kLeftButton);
    EXPECT_EQ(picker.PickedText(), "6, $06");
    picker.Ok();
  });
  std::string reopened;
  PressPick(editor, Gadget::BakPick, [&](PalettePicker& picker) { reopened = picker.PickedText(); });
  EXPECT_EQ(reopened, "6, $6");
}

TEST(PalettePicker, OpensOnlyForTheSixColours) {
  FreshEditor editor;
  // Indices outside 1 to 6 must return without running a dialog. The count of 6 at the end is the
  // total, so these three add nothing to it.
  for (int index : {0, 7, -1}) OpenPalettePicker(editor.ed, index);
  EXPECT_EQ(editor.ui.dialogsRun, 0);
  for (int index = 1; index <= 6; ++index) OpenPalettePicker(editor.ed, index);
  EXPECT_EQ(editor.ui.dialogsRun, 6);
}

}  // namespace
