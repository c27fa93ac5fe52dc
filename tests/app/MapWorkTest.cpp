// The map window as a place to work: clicks and drags inside a selection,
// Escape, own colours that start from what the row showed, the status bar,
// picking a cell from the map, typing text into it, the row margin, row
// settings and the colour ramp, and the character palette.
#include <gtest/gtest.h>

#include <string>

#include "MapEditorFixture.h"
#include "app/Dispatch.h"
#include "app/core/Keys.h"
#include "app/dialogs/ColourRamp.h"
#include "app/map/MapTyping.h"
#include "color/AtariPalette.h"
#include "map/MapCharPalette.h"
#include "map/MapMargin.h"
#include "map/MapPaint.h"
#include "map/MapRegisters.h"

namespace {

using namespace map_editor_test;

// Feeds simulated mouse, key, menu and gadget events to a map editor and checks what they leave
// behind: cells and rows in Map(), the selection and text cursor in State(), the texts and panel
// values recorded by the scripted ui, and painted pixels. Much of the set-up writes rows and cells
// straight into the map, so two tests then report the change with MapWholeShown and send a resize
// before they read a picture. An undo after an action shows how much of it counts as one step. Two
// tables check plain functions, the ATASCII conversion and the colour ramp, without an editor.
class MapWorkTest : public MapEditorTest {
 protected:
  void Type(const std::string& text) {
    // The cast keeps a character above 127 from turning negative where char is signed. The key
    // code stays 0, so the character alone says what is typed.
    for (char c : text) editor.Map(Event::KeyDown(0, static_cast<unsigned char>(c)));
  }
  void Key(int key) { editor.Map(Event::KeyDown(key)); }
};

TEST_F(MapWorkTest, AClickInsideTheSelectionStampsAndADragOutOfItsCellMovesIt) {
  // Shift-dragging from (2, 2) to (4, 4) selects both end cells, so the block is 3 by 3 and (3, 3)
  // lies in its middle.
  Drag({{2, 2}, {4, 4}}, kLeftButton, kShift);
  Click(3, 3);
  EXPECT_EQ(Map().At(3, 3), 65) << "the click was not swallowed";
  EXPECT_TRUE(State().selection.Empty()) << "a stamp ends the selection, as it does outside";

  Drag({{2, 2}, {4, 4}}, kLeftButton, kShift);
  Menu(kFillMenuId);
  // Moves that stay in the press cell are still a click.
  editor.Map(Mouse(T::Press, 3, 3, kLeftButton));
  editor.Map(Event::Mouse(Gadget::MapCanvas, T::Move, Centre(3) + 5, Centre(3) - 5, kLeftButton));
  EXPECT_EQ(MapPaintOptionsOf(State()).selection, (CellRect{2, 2, 3, 3})) << "nothing moves yet";
  editor.Map(Mouse(T::Move, 4, 3, kLeftButton));
  // The offset counts from the press cell: (3, 3) to (6, 5) is 3 right and 2 down, which takes the
  // corner (2, 2) to (5, 4) and the filled cell (4, 4) to (7, 6).
  editor.Map(Mouse(T::Move, 6, 5, kLeftButton));
  editor.Map(Mouse(T::Release, 6, 5, 0));
  EXPECT_EQ(State().selection, (CellRect{5, 4, 3, 3}));
  EXPECT_EQ(Map().At(2, 2), 0);
  EXPECT_EQ(Map().At(7, 6), 65);
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_EQ(Map().At(2, 2), 65) << "the move was one step";
}

TEST_F(MapWorkTest, EscapeClearsTheSelectionAndDropsTheFloatingBlockAtOnce) {
  Drag({{1, 1}, {2, 2}}, kLeftButton, kShift);
  Menu(kCopyMenuId);
  Menu(kPasteMenuId);
  editor.Map(Event::KeyDown(kKeyEscape));
  EXPECT_FALSE(State().floating);
  EXPECT_TRUE(State().selection.Empty());
  EXPECT_EQ(Map(), AtariMap::Blank(40, 24)) << "nothing was placed";
}

// Ticking "Own colours" changes nothing on screen: the row starts from the
// colours it showed, in its mode, from the document's colours.
TEST_F(MapWorkTest, OwnColoursStartFromTheColoursTheRowShowed) {
  const struct {
    const char* name;
    RowMode mode;
  } cases[] = {{"hi-res", RowMode::HiRes}, {"multicolour", RowMode::Multicolor}};
  for (const auto& c : cases) {
    FreshEditor fresh;
    fresh.Main(Event::Press(Gadget::MapEditorButton));
    AtariMap& map = fresh.ed.mapEditor.map;
    map.rows[5].mode = c.mode;
    map.rows[6].mode = RowMode::Multicolor;
    // The codes run through values with and without bit 7, such as 126 and 133, and wrap past 255
    // (column 39 gives 273 - 256 = 17), so a wrong register would show in some cell.
    for (int col = 0; col < 40; ++col) map.At(col, 5) = map.At(col, 6) = uint8_t(col * 7);
    // Rows 5 and 6 selected, each starting from its own colours.
    fresh.ed.mapEditor.selection = {0, 5, 40, 2};
    // The rows and the selection were written without an event, so the change has to be reported
    // before the resize for the picture taken as "before" to include it.
    fresh.ed.changes.MapWholeShown();
    fresh.Map(Event::Resized(640, 384));
    const PixelBuffer before = fresh.ed.mapPicture.Unrolled();
    // Worked out before the box is ticked, since afterwards the rows hold registers of their own
    // and could no longer tell what they showed from the document's colours.
    const RowRegisters showed5 = EffectiveRegisters(map.rows[5], fresh.doc.colors);
    const RowRegisters showed6 = EffectiveRegisters(map.rows[6], fresh.doc.colors);
    fresh.Map(Event::Value(Gadget::MapRowOwnColors, 1));
    EXPECT_TRUE(map.rows[5].ownColors) << c.name;
    EXPECT_EQ(map.rows[5].registers, showed5) << c.name;
    EXPECT_EQ(map.rows[6].registers, showed6) << c.name;
    EXPECT_EQ(fresh.ui.mapShown.registers, showed5) << c.name;
    EXPECT_TRUE(SamePicture(fresh.ed.mapPicture.Unrolled(), before)) << c.name << ": the rows look as they did";
  }
}

TEST_F(MapWorkTest, TheStatusBarShowsTheCellItsCodeAndItsRowsFontAndMode) {
  Map().rows[3].font = 7;
  Map().rows[3].mode = RowMode::Multicolor;
  Map().At(9, 3) = 0xC1;
  // Use is counted per font: of the 40 * 24 = 960 cells, the 40 in row 3 belong to font 7, which
  // leaves 920 blanks in font 1. Code $C1 is character $41 with bit 7 set, hence the one inverse
  // use.
  const struct {
    int column, row;
    const char* text;
  } cases[] = {
      {9, 3, "Column 9, row 3: code 193 ($C1), font 7, multicolour; used 1 time (1 inverse) in font 7"},
      {0, 0, "Column 0, row 0: code 0 ($00), font 1, hi-res; used 920 times in font 1"},
      {39, 23, "Column 39, row 23: code 0 ($00), font 1, hi-res; used 920 times in font 1"},
  };
  for (const auto& c : cases) {
    editor.Map(Mouse(T::Move, c.column, c.row, 0));
    EXPECT_EQ(ui.mapStatus, c.text);
  }
}

// The middle button, or Alt with the left, takes the cell: its character,
// its row's font and its bit 7; nothing on the map changes.
TEST_F(MapWorkTest, PickingACellMakesItsCharacterFontAndInverseCurrent) {
  Map().rows[4].font = 3;
  Map().At(6, 4) = 0xC5;
  Map().At(7, 4) = 0x12;
  const AtariMap before = Map();
  const struct {
    const char* name;
    int column, buttons, modifiers;
    int character;
    bool inverse;
  } cases[] = {
      {"middle button, inverse cell", 6, kMiddleButton, 0, 0x45, true},
      {"Alt + left, plain cell", 7, kLeftButton, kAlt, 0x12, false},
      {"middle with Shift still picks", 6, kMiddleButton, kShift, 0x45, true},
  };
  for (const auto& c : cases) {
    // Put back to 1 for each case, so that the 3 expected below can come only from the font of row
    // 4.
    editor.session.CurrentFont = 1;
    Click(c.column, 4, c.buttons, c.modifiers);
    EXPECT_EQ(editor.session.CurrentChar, c.character) << c.name;
    EXPECT_EQ(editor.session.PickedChar, c.character) << c.name;
    EXPECT_EQ(editor.session.CurrentFont, 3) << c.name;
    EXPECT_EQ(ui.texts[Gadget::FontNumber], "3") << c.name;
    EXPECT_EQ(ui.mapShown.inverse, c.inverse) << c.name;
    EXPECT_EQ(Map(), before) << c.name;
  }
  // The last case left character 0x45 current with inverse on, and a stamp joins the two: 0x45 |
  // 0x80 = 0xC5.
  Click(6, 4);
  EXPECT_EQ(Map().At(6, 4), 0xC5) << "what was picked is what is stamped";
}

TEST(ScreenCodeOfAtascii, IsTheAtarisInternalCode) {
  // The low seven bits move by range: 0 to 31 go up by 64, 32 to 95 go down by 32, and 96 to 127
  // stay. Bit 7 is carried over, so 5 | 0x80 becomes 69 | 0x80 = 0xC5. The rows cover the ends of
  // the ranges, where an off-by-one would show.
  const struct {
    int atascii, code;
  } cases[] = {
      {' ', 0},  {'!', 1},     {'0', 16},    {'A', 33},    {'Z', 58},     {'_', 63},     {0, 64},
      {27, 91},  {31, 95},     {'a', 97},    {'z', 122},   {127, 127},    {' ' | 0x80, 0x80},
      {'A' | 0x80, 0xA1},      {'a' | 0x80, 0xE1},         {5 | 0x80, 0xC5},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenCodeOfAtascii(c.atascii), c.code) << c.atascii;
}

TEST_F(MapWorkTest, TypedTextGoesToTheCursorAsScreenCodes) {
  EXPECT_EQ(ShortcutMenuId(AppWindow::Map, kKeyT, kCtrl), kTypeTextMenuId);
  DispatchKey(editor.ed, AppWindow::Map, kKeyT, kCtrl);
  EXPECT_TRUE(ui.mapShown.typing);
  Click(5, 2);
  EXPECT_EQ(Map(), AtariMap::Blank(40, 24)) << "a click while typing only places the cursor";
  Type("Hi!");
  EXPECT_EQ(Map().At(5, 2), 40);
  EXPECT_EQ(Map().At(6, 2), 105);
  EXPECT_EQ(Map().At(7, 2), 1);
  Key(kKeyReturn);
  editor.Map(Event::Value(Gadget::MapInverseCheck, 1));
  Type("ok");
  EXPECT_EQ(Map().At(5, 3), 'o' | 0x80) << "the next row, from the column typing began";
  EXPECT_EQ(Map().At(6, 3), 'k' | 0x80);
  // Backspace also steps the cursor back, so the K typed next lands in the cell just cleared: 75 -
  // 32 = 43, with bit 7 from the inverse box. The clearing is an undo step of its own, which is
  // why two undos are needed to bring back the k.
  Key(kKeyBackspace);
  EXPECT_EQ(Map().At(6, 3), 0) << "Backspace clears the cell before the cursor";
  Type("K");
  EXPECT_EQ(Map().At(6, 3), 43 | 0x80);
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_EQ(Map().At(6, 3), 0) << "each character is a step";
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_EQ(Map().At(6, 3), 'k' | 0x80);
  // Keys the map does not type: controls, non-ASCII.
  const AtariMap before = Map();
  editor.Map(Event::KeyDown(0, 0x7F));
  editor.Map(Event::KeyDown(0, 0xE9));
  editor.Map(Event::KeyDown(0, 9));
  EXPECT_EQ(Map(), before);
  DispatchKey(editor.ed, AppWindow::Map, kKeyT, kCtrl);
  EXPECT_FALSE(ui.mapShown.typing);
  Type("x");
  EXPECT_EQ(Map(), before) << "not typing: keys write nothing";
}

TEST_F(MapWorkTest, TheTextCursorShowsAsABarAlongItsCellsBottom) {
  editor.Map(Event::Resized(320, 192));
  Menu(kTypeTextMenuId);
  Click(3, 2);
  Type("ab");
  const PixelBuffer shown = editor.ed.mapPicture.Unrolled();
  // Zoom 2: the cell (5, 2) spans x 80..95, y 32..47; its bottom two lines are the bar.
  EXPECT_EQ(shown.At(85, 47), kMapCursorColor);
  EXPECT_EQ(shown.At(85, 46), kMapCursorColor);
  EXPECT_NE(shown.At(85, 45), kMapCursorColor);
  // After the a the cursor stood in column 4, which spans x 64..79. A painter that drew the new
  // bar without restoring that cell would leave the bar's colour at x 69.
  EXPECT_NE(shown.At(69, 47), kMapCursorColor) << "the old place is painted anew";
  Menu(kTypeTextMenuId);
  EXPECT_NE(editor.ed.mapPicture.Unrolled().At(85, 47), kMapCursorColor) << "gone when typing ends";
}

TEST_F(MapWorkTest, TypingAtTheRightEdgeStopsAndEnterPastTheBottomStays) {
  Menu(kTypeTextMenuId);
  Click(38, 23);
  // The a and b fill columns 38 and 39, and the c has no cell left. The cursor rests at 40, one
  // past the last column, so code that uses textColumn as a cell index must check it first.
  Type("abc");
  EXPECT_EQ(Map().At(38, 23), 'a');
  EXPECT_EQ(Map().At(39, 23), 'b');
  EXPECT_EQ(State().textColumn, 40) << "past the edge, where typing writes nothing";
  // Enter returns to column 38, where typing began, but row 23 is the last, so the row stays.
  Key(kKeyReturn);
  EXPECT_EQ(State().textRow, 23);
  EXPECT_EQ(State().textColumn, 38);
  Click(0, 0);
  Key(kKeyBackspace);
  EXPECT_EQ(State().textColumn, 0);
  EXPECT_EQ(Map().At(0, 0), 0);
}

// Whether the Atari font's character code shows at (x, y) of the margin, 1x.
bool ShowsGlyph(const PixelBuffer& buf, int x, int y, int code) {
  for (int gy = 0; gy < 8; ++gy)
    for (int gx = 0; gx < 8; ++gx) {
      // Each character takes eight bytes, one per line, with the leftmost pixel in the high bit.
      // Clear bits are compared too, so a solid block of text colour does not pass for a glyph.
      const bool set = DefaultFont[code * 8 + gy] & (0x80 >> gx);
      if ((buf.At(x + gx, y + gy) == kMarginText) != set) return false;
    }
  return true;
}

// Holds for zoom 2, where a row is 8 * 2 = 16 pixels high; the row counts from the top of the
// view, not of the map.
int MarginRowTop(int row) { return 16 * row; }

TEST_F(MapEditorTest, TheRowMarginShowsEachRowsFontModeAndOwnColour) {
  const struct {
    int row, font;
    RowMode mode;
    bool own;
    int colbk;
    const char* text;  // the font's number right-aligned in two places, then H or M
  } cases[] = {
      {0, 1, RowMode::HiRes, false, 0, " 1H"},
      {3, 10, RowMode::Multicolor, true, 0x46, "10M"},
      {7, 4, RowMode::HiRes, true, 0x94, " 4H"},
  };
  for (const auto& c : cases) {
    MapRow& row = Map().rows[std::size_t(c.row)];
    row.font = uint8_t(c.font);
    row.mode = c.mode;
    row.ownColors = c.own;
    row.registers[kColbk] = uint8_t(c.colbk);
  }
  editor.ed.changes.MapWholeShown();
  editor.Map(Event::Resized(320, 192));
  const PixelBuffer& margin = editor.ed.mapMarginPicture;
  ASSERT_EQ(margin.Width(), kMapMarginWidth);
  ASSERT_EQ(margin.Height(), 192);
  for (const auto& c : cases) {
    const int top = MarginRowTop(c.row);
    for (int i = 0; i < 3; ++i)
      if (c.text[i] != ' ') {
        // Subtracting 32 turns these ASCII characters into the font's codes, so H is 72 - 32 = 40.
        // The three places start at x 2, 10 and 18, and 4 pixels down centres an 8-pixel glyph in
        // a 16-pixel row.
        EXPECT_TRUE(ShowsGlyph(margin, 2 + 8 * i, top + 4, c.text[i] - 32)) << c.text << " at " << i;
      }
    const Pixel swatch = margin.At(kMarginSwatchX + 4, top + 8);
    if (c.own) {
      EXPECT_EQ(swatch, AtariColorOfNumber(c.colbk)) << c.text;
    } else {
      EXPECT_NE(swatch, AtariColorOfNumber(c.colbk)) << c.text << ": no swatch without own colours";
    }
  }
  // It scrolls with the map's rows.
  editor.Map(Event::Value(Gadget::MapVScroll, 3));
  // With three rows scrolled away, map row 3 is at the top, so the 1 and the M of "10M" are looked
  // for at row 0 of the view.
  EXPECT_TRUE(ShowsGlyph(editor.ed.mapMarginPicture, 2, MarginRowTop(0) + 4, '1' - 32));
  EXPECT_TRUE(ShowsGlyph(editor.ed.mapMarginPicture, 18, MarginRowTop(0) + 4, 'M' - 32));
}

TEST_F(MapEditorTest, ClicksInTheRowMarginSelectWholeRows) {
  Map().rows[5].font = 6;
  const auto margin = [](T type, int row, int buttons) {
    return Event::Mouse(Gadget::MapRowMargin, type, 10, Centre(row), buttons);
  };
  editor.Map(margin(T::Press, 5, kLeftButton));
  EXPECT_EQ(State().selection, (CellRect{0, 5, 40, 1}));
  EXPECT_EQ(ui.mapShown.font, 6) << "the panel shows the row";
  editor.Map(margin(T::Move, 8, kLeftButton));
  // Dragging back shrinks the selection: the press row 5 stays as the anchor and the last row
  // entered is the other end, which makes rows 5 to 7.
  editor.Map(margin(T::Move, 7, kLeftButton));
  editor.Map(margin(T::Release, 7, 0));
  EXPECT_EQ(State().selection, (CellRect{0, 5, 40, 3}));
  EXPECT_EQ(editor.ed.mapMarginPicture.At(1, Centre(6)), kMarginSelected);
  EXPECT_EQ(editor.ed.mapMarginPicture.At(1, Centre(9)), kMarginGround);
  editor.Map(Event::Value(Gadget::MapRowMode, 1));
  for (int r = 4; r <= 8; ++r)
    EXPECT_EQ(Map().rows[std::size_t(r)].mode, r >= 5 && r <= 7 ? RowMode::Multicolor : RowMode::HiRes) << r;
  editor.Map(margin(T::Press, 30, kLeftButton));
  editor.Map(margin(T::Release, 30, 0));
  EXPECT_EQ(State().selection, (CellRect{0, 23, 40, 1})) << "below the map: the last row";
}

// Selects from first to last, both included, as a user would drag in the margin. The release
// reports no buttons held; with first equal to last a single row is selected.
void SelectRows(FreshEditor& editor, int first, int last) {
  editor.Map(Event::Mouse(Gadget::MapRowMargin, T::Press, 10, Centre(first), kLeftButton));
  editor.Map(Event::Mouse(Gadget::MapRowMargin, T::Move, 10, Centre(last), kLeftButton));
  editor.Map(Event::Mouse(Gadget::MapRowMargin, T::Release, 10, Centre(last), 0));
}

TEST_F(MapEditorTest, RowSettingsAreCopiedAndPastedToTheSelectedRowsInOneStep) {
  MapRow& source = Map().rows[2];
  source.font = 3;
  source.mode = RowMode::Multicolor;
  source.ownColors = true;
  source.registers = {0x12, 0x34, 0x56, 0x78, 0x9A};
  // A copy, because source refers to the row inside the map and would follow any change made to
  // it.
  const MapRow copied = source;
  SelectRows(editor, 2, 2);
  Menu(kCopyRowSettingsMenuId);
  SelectRows(editor, 5, 8);
  Menu(kPasteRowSettingsMenuId);
  // Rows 4 and 9 are looked at as well, to catch a paste that runs one row over at either end.
  for (int r = 4; r <= 9; ++r) {
    const bool pasted = r >= 5 && r <= 8;
    EXPECT_EQ(Map().rows[std::size_t(r)] == copied, pasted) << r;
  }
  editor.Map(Event::Menu(kUndoMenuId));
  for (int r = 5; r <= 8; ++r) EXPECT_EQ(Map().rows[std::size_t(r)], MapRow{}) << r;
}

TEST(RampValues, KeepTheFirstHueAndStepTheLuminanceEvenly) {
  // Luminance has eight levels in bits 1 to 3, and the steps are spread over count - 1 gaps and
  // rounded. From 0x3E to 0x30 in four values the levels are 7, 4.67, 2.33 and 0, rounded to 7, 5,
  // 2 and 0, giving 0x3E, 0x3A, 0x34 and 0x30. A count of 1 has no gap and yields the first
  // colour.
  const struct {
    uint8_t from, to;
    int count;
    std::vector<uint8_t> values;
  } cases[] = {
      {0x40, 0x4E, 8, {0x40, 0x42, 0x44, 0x46, 0x48, 0x4A, 0x4C, 0x4E}},
      {0x3E, 0x30, 4, {0x3E, 0x3A, 0x34, 0x30}},
      {0x94, 0x0F, 3, {0x94, 0x9A, 0x9E}},  // the second colour's hue is not taken
      {0x55, 0x55, 2, {0x54, 0x54}},        // bit 0, which the Atari ignores, is dropped
      {0x22, 0x2C, 1, {0x22}},
  };
  for (const auto& c : cases) EXPECT_EQ(RampValues(c.from, c.to, c.count), c.values) << int(c.from);
}

TEST_F(MapEditorTest, AColourRampFillsOneRegisterAcrossTheSelectedRows) {
  Map().rows[5].mode = RowMode::Multicolor;
  SelectRows(editor, 2, 5);
  // Taken before the ramp gives the rows registers of their own. Row 5 is multicolour and the
  // others are hi-res, so the first and last rows are each measured in their own mode.
  const RowRegisters shown2 = EffectiveRegisters(Map().rows[2], editor.doc.colors);
  const RowRegisters shown5 = EffectiveRegisters(Map().rows[5], editor.doc.colors);
  Menu(kColourRampMenuId);  // cancelled
  ASSERT_EQ(ui.rampsAsked.size(), 1u);
  EXPECT_EQ(ui.rampsAsked[0].from, shown2[0]) << "the question starts from the first row's colour";
  EXPECT_EQ(ui.rampsAsked[0].to, shown5[0]) << "and the last row's";
  EXPECT_FALSE(Map().rows[2].ownColors);
  // One queued answer makes the next request succeed: register, first colour, last colour.
  // Luminance levels 0 to 3 over four rows give one level a row.
  ui.rampAnswers.push_back({kColpf2, 0x40, 0x46});
  Menu(kColourRampMenuId);
  const uint8_t expected[] = {0x40, 0x42, 0x44, 0x46};
  for (int r = 2; r <= 5; ++r) {
    const MapRow& row = Map().rows[std::size_t(r)];
    EXPECT_TRUE(row.ownColors) << r;
    EXPECT_EQ(row.registers[kColpf2], expected[r - 2]) << r;
    EXPECT_EQ(row.registers[kColbk], (r == 5 ? shown5 : shown2)[kColbk]) << r << ": the others as shown";
  }
  EXPECT_FALSE(Map().rows[6].ownColors);
  // No answer is queued, so this request is cancelled and adds no undo step; the single undo below
  // therefore takes back the ramp itself.
  Menu(kColourRampMenuId);
  EXPECT_EQ(ui.rampsAsked.back().reg, kColpf2) << "the register is remembered";
  editor.Map(Event::Menu(kUndoMenuId));
  for (int r = 2; r <= 5; ++r) EXPECT_FALSE(Map().rows[std::size_t(r)].ownColors) << "one step: " << r;
}

TEST_F(MapEditorTest, TheCharacterPaletteShowsThePanelsRowAndAClickTakesItsCode) {
  editor.Map(Event::Resized(640, 384));  // the code made current by the fixture shows
  const PixelBuffer& shown = editor.ed.mapPalettePicture;
  // Paints afresh with the code current at the time of the call, so the same helper serves before
  // and after the click. The name shown is a reference and follows the editor's repaints.
  const auto expected = [&](const MapRow& row) {
    PixelBuffer palette(kCharPaletteWidth, kCharPaletteHeight);
    PaintCharPalette(row, editor.doc, StampCode(editor.ed), palette);
    return palette;
  };
  EXPECT_TRUE(SamePicture(shown, expected(Map().rows[0]))) << "row 0, the current code 65 framed";
  EXPECT_EQ(shown.At(1 * kCharPaletteCell, 4 * kCharPaletteCell), kMapSelectionColor);

  MapRow& row = Map().rows[6];
  row = MapRow{3, RowMode::Multicolor, true, {0x10, 0x26, 0x3A, 0x4C, 0x5E}};
  editor.Map(Event::Mouse(Gadget::MapRowMargin, T::Press, 4, Centre(6), kLeftButton));
  editor.Map(Event::Mouse(Gadget::MapRowMargin, T::Release, 4, Centre(6), 0));
  EXPECT_TRUE(SamePicture(shown, expected(row))) << "the selected row's font, mode and colours";

  const int code = 0xC2;
  editor.Map(Event::Mouse(Gadget::MapCharPalette, T::Press, (code % 16) * kCharPaletteCell + 3,
                          (code / 16) * kCharPaletteCell + 3, kLeftButton));
  EXPECT_EQ(editor.session.CurrentChar, 0x42);
  EXPECT_EQ(editor.session.CurrentFont, 3);
  EXPECT_TRUE(ui.mapShown.inverse);
  EXPECT_EQ(StampCode(editor.ed), code);
  EXPECT_TRUE(SamePicture(shown, expected(row))) << "the frame moved to the code taken";
  EXPECT_EQ(shown.At((code % 16) * kCharPaletteCell, (code / 16) * kCharPaletteCell), kMapSelectionColor);
}

}  // namespace
