/*
 * Checks what the mouse does to the view map: drawing, clearing, dragging, stamping a 5 x 5 set
 * and previewing that stamp. Tests send events through editor.View() to a fresh editor, then read
 * doc.ViewMap or the rendered picture. The map has 60 x 40 cells of 16 x 16 pixels; a cell holds a
 * character code from 0 to 127, or -1 when empty. Session fields such as PickedChar and
 * ViewSetDraw steer what a press writes, so tests set them before sending events. The derived
 * fixtures run MapEditing's SetUp first, which opens the view editor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ViewTestKit.h"
#include "app/view/ViewEditor.h"
#include "color/Colors.h"
#include "support/Invariants.h"
#include "support/ScriptedUi.h"

namespace {

class MapEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenViewEditor(editor.ed);
    session.PickedChar = 33;
  }
  int Cell(int c, int r) const { return doc.ViewMap[c][r]; }
  // The handler must answer 1 even when the press changes nothing, as for a cell that is out of
  // sight.
  void Press(int column, int row, int buttons) {
    EXPECT_EQ(editor.View(MapMouse(CellCentre(column), CellCentre(row), buttons,
                                   CanvasEventType::Press)), 1);
  }
  int FilledCells() const {
    int n = 0;
    for (int c = 0; c < 60; ++c)
      for (int r = 0; r < 40; ++r) n += doc.ViewMap[c][r] != -1;
    return n;
  }
  // Must stay declared before doc and session: members are initialised in this order, and both
  // references are taken from editor.
  FreshEditor editor;
  Document& doc = editor.doc;
  Session& session = editor.session;
};

TEST_F(MapEditing, LeftPressTakesThePickedCharacterAndRightPressClearsIt) {
  Press(10, 5, kLeftButton);
  EXPECT_EQ(Cell(10, 5), 33);
  EXPECT_EQ(FilledCells(), 1);
  EXPECT_EQ(editor.ui.painted.back(), Canvas::ViewMap);
  Press(10, 5, kRightButton);
  EXPECT_EQ(Cell(10, 5), -1);
  EXPECT_EQ(FilledCells(), 0);
}

// A held button keeps the moves coming after the pointer left the canvas;
// the map goes on past its edges, out of sight, and must stay as it is there.
TEST_F(MapEditing, ADragPastTheVisibleCanvasChangesNoHiddenCell) {
  ASSERT_EQ(editor.View(Event::Resized(530, 430)), 1);  // the canvas shows 510 x 370
  struct Drag {
    int buttons;
    bool setDraw;
    int before, after;  // every cell before; a visible cell dragged over after
  };
  for (const Drag d : {Drag{kLeftButton, false, -1, 33}, Drag{kLeftButton, true, 7, 7},
                       Drag{kRightButton, false, 7, -1}}) {
    // Refilled for each drag, so that cells changed by the drag before do not count against this
    // one.
    for (auto& column : doc.ViewMap) column.fill(d.before);
    session.ViewSetDraw = d.setDraw;
    // Right along row 10 and off the right edge, then down and off the bottom.
    for (int x = 400; x < 960; x += 4) editor.View(MapMouse(x, 170, d.buttons));
    // x 300 lies in column 18. Row 23 starts at y 368, so only its top two pixels are on the
    // canvas, yet the drag must still edit it.
    for (int y = 300; y < 640; ++y) editor.View(MapMouse(300, y, d.buttons));
    int changed = 0;
    // A cell counts as hidden when its left or top edge is off the canvas: columns from 32 (32 *
    // 16 = 512) and rows from 24 (384). Column 31 starts at 496 and is still partly visible, so it
    // is checked as edited below.
    for (int c = 0; c < 60; ++c)
      for (int r = 0; r < 40; ++r)
        if (c * 16 >= 510 || r * 16 >= 370) changed += Cell(c, r) != d.before;
    EXPECT_EQ(changed, 0) << "buttons " << d.buttons << ", set draw " << d.setDraw;
    if (!d.setDraw) {
      EXPECT_EQ(Cell(31, 10), d.after);
      EXPECT_EQ(Cell(18, 23), d.after);
    }
  }
}

// Growing the window shows more of the map, and that part can be edited.
TEST_F(MapEditing, AGrownCanvasEditsWhatItNowShows) {
  editor.View(Event::Resized(530, 430));
  // Column 40 starts at x 640, beyond the 510 pixels shown, so this press must leave the cell
  // empty.
  Press(40, 30, kLeftButton);
  EXPECT_EQ(Cell(40, 30), -1);
  editor.View(Event::Resized(984, 684));
  Press(40, 30, kLeftButton);
  EXPECT_EQ(Cell(40, 30), 33);
}

// Scrolling brings another part into sight: that part is edited, what
// scrolled out of sight is not.
TEST_F(MapEditing, AScrolledCanvasEditsWhatItNowShows) {
  editor.View(Event::Resized(530, 430));  // 510 x 370 of the map
  // 450 + 510 = 960 and 270 + 370 = 640, so the canvas now shows the map's bottom right corner.
  // Column 28 (448 to 464) is cut by the left edge with its centre in sight, while row 16 (256 to
  // 272) has its centre above the top edge.
  editor.View(Event::Scrolled(450, 270));
  struct Case { int column, row; bool shown; };
  for (const Case c : {Case{2, 3, false}, Case{28, 20, true}, Case{59, 39, true}, Case{40, 16, false}}) {
    Press(c.column, c.row, kLeftButton);
    EXPECT_EQ(Cell(c.column, c.row), c.shown ? 33 : -1) << c.column << "," << c.row;
  }
}

// The block holds 6 x 5 = 30 cells. Set draw widens only the left button's work: a right press
// clears the one cell under the pointer, leaving 29.
TEST_F(MapEditing, RightPressInSetDrawModeClearsOneCell) {
  for (int c = 8; c < 14; ++c)
    for (int r = 3; r < 8; ++r) doc.ViewMap[c][r] = 7;
  session.ViewSetDraw = true;
  Press(10, 5, kRightButton);
  EXPECT_EQ(Cell(10, 5), -1);
  EXPECT_EQ(FilledCells(), 29);
}

TEST_F(MapEditing, DraggingPaintsCellAfterCell) {
  // y 20 lies in row 1. Steps of 5 pixels are shorter than a cell, so no column is skipped.
  for (int x = 0; x < 100; x += 5) editor.View(MapMouse(x, 20, kLeftButton));
  for (int c = 0; c <= 5; ++c) EXPECT_EQ(Cell(c, 1), 33) << c;   // x 0 to 95
  EXPECT_EQ(FilledCells(), 6);
}

struct ButtonCase {
  int buttons;
  bool changes;
};

class ButtonState : public MapEditing, public ::testing::WithParamInterface<ButtonCase> {};

// One cell starts filled and its neighbour empty, so both drawing and clearing would show. Two
// buttons held together must do neither.
TEST_P(ButtonState, OnlyExactlyOneButtonEdits) {
  doc.ViewMap[4][4] = 9;
  editor.View(MapMouse(CellCentre(4), CellCentre(4), GetParam().buttons));
  editor.View(MapMouse(CellCentre(5), CellCentre(4), GetParam().buttons));
  EXPECT_EQ(Cell(4, 4) != 9 || Cell(5, 4) != -1, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonState,
                         ::testing::Values(ButtonCase{0, false}, ButtonCase{kLeftButton, true},
                                           ButtonCase{kRightButton, true},
                                           ButtonCase{kLeftButton | kRightButton, false},
                                           ButtonCase{kMiddleButton, false},
                                           ButtonCase{kLeftButton | kMiddleButton, false}));

// Which cell a point finds: borders belong to the cell above or to the left.
struct PointCase {
  int x, y, column, row;  // column -1: no cell
};

class PointToCell : public MapEditing, public ::testing::WithParamInterface<PointCase> {};

// For a point outside the map the whole map must stay empty; snapping to the nearest cell would
// fail here.
TEST_P(PointToCell, LeftPressFillsTheCellFound) {
  const PointCase p = GetParam();
  editor.View(MapMouse(p.x, p.y, kLeftButton, CanvasEventType::Press));
  if (p.column == -1) {
    EXPECT_EQ(FilledCells(), 0);
  } else {
    EXPECT_EQ(Cell(p.column, p.row), 33);
    EXPECT_EQ(FilledCells(), 1);
  }
}

// From 1 up, the column is (x - 1) / 16: 16 gives 0, 17 gives 1 and 960 gives 59. 0 also belongs
// to column 0, while -1 and 961 find nothing. Rows follow the same rule up to 640.
INSTANTIATE_TEST_SUITE_P(
    Borders, PointToCell,
    ::testing::Values(PointCase{0, 0, 0, 0}, PointCase{16, 16, 0, 0}, PointCase{16, 5, 0, 0},
                      PointCase{5, 16, 0, 0}, PointCase{17, 17, 1, 1}, PointCase{32, 40, 1, 2},
                      PointCase{960, 640, 59, 39}, PointCase{959, 639, 59, 39},
                      PointCase{961, 100, -1, -1}, PointCase{100, 641, -1, -1},
                      PointCase{-1, 10, -1, -1}, PointCase{10, -1, -1, -1},
                      PointCase{2000, 2000, -1, -1}));

class SetStamp : public MapEditing {
 protected:
  void SetUp() override {
    MapEditing::SetUp();
    // The set is stored row by row, five cells to a row, so entry n is column n % 5, row n / 5.
    // Each entry gets its own value, which shows a swapped or shifted stamp.
    for (int n = 0; n < 25; ++n) doc.SetTable[session.CurrentSet][n] = 40 + n;
    doc.SetTable[session.CurrentSet][1] = -1;    // set column 1, row 0
    doc.SetTable[session.CurrentSet][7] = -1;    // set column 2, row 1
    // 99 occurs nowhere in the set (40 to 64), so a cell that was not written can be told from a
    // stamped one.
    for (int c = 0; c < 60; ++c)
      for (int r = 0; r < 40; ++r) doc.ViewMap[c][r] = 99;
    session.ViewSetDraw = true;
  }
};

// The pressed cell takes the set's top left entry. From (57, 38) three columns and two rows fit,
// six cells in all; two of them lie under empty entries, so four change. (57, 39) gets entry 5,
// which is 45.
TEST_F(SetStamp, AtTheCornerWritesOnlyWhatFitsAndKeepsCellsUnderEmptySetCells) {
  const MapCells before = doc.ViewMap;
  Press(57, 38, kLeftButton);
  EXPECT_EQ(Cell(57, 38), 40);
  EXPECT_EQ(Cell(58, 38), 99);   // under empty set cell 1
  EXPECT_EQ(Cell(59, 38), 42);
  EXPECT_EQ(Cell(57, 39), 45);
  EXPECT_EQ(Cell(58, 39), 46);
  EXPECT_EQ(Cell(59, 39), 99);   // under empty set cell 7
  int changed = 0;
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) changed += doc.ViewMap[c][r] != before[c][r];
  EXPECT_EQ(changed, 4);
}

TEST_F(SetStamp, InTheOpenPlacesTheWholeSet) {
  Press(10, 20, kLeftButton);
  for (int n = 0; n < 25; ++n) {
    const int want = doc.SetTable[session.CurrentSet][n] == -1 ? 99 : 40 + n;
    EXPECT_EQ(Cell(10 + n % 5, 20 + n / 5), want) << n;
  }
}

TEST_F(SetStamp, StampsInHiResToo) {
  session.GfxMode = false;
  Press(0, 0, kLeftButton);
  // Entry 24, the set's last one, lands four cells right and down: 40 + 24 = 64.
  EXPECT_EQ(Cell(4, 4), 64);
}

class SetDrawPreview : public MapEditing {
 protected:
  void SetUp() override {
    MapEditing::SetUp();
    UseDistinctColors(doc.colors);
    doc.FontBank[1][70].rows.fill(0xFF);   // pairs 11: PF2 in GFX
    // Character 70 is solid, so any pixel of its cell shows whether the preview is drawn there.
    doc.SetTable[session.CurrentSet][0] = 70;
    session.ViewSetDraw = true;
    session.GfxMode = true;
  }
  Pixel At(int x, int y) { return MapPicture(editor.ed).At(x, y); }
  Pixel DisplayPixel(int colorIndex) const { return doc.colors.DisplayPixel(colorIndex); }
};

// The moves have no button held. Cell (2, 3) covers pixels (32, 48) to (47, 63); after the move to
// column 6 the old place must be black again and the preview starts at x 96. The preview exists
// only in the picture, so the map stays empty.
TEST_F(SetDrawPreview, FollowsThePointerWithoutChangingTheMap) {
  editor.View(MapMouse(CellCentre(2), CellCentre(3), 0));
  EXPECT_EQ(At(32, 48), DisplayPixel(kPf2));
  EXPECT_EQ(At(47, 63), DisplayPixel(kPf2));
  editor.View(MapMouse(CellCentre(6), CellCentre(3), 0));
  EXPECT_EQ(At(32, 48), MakePixel(0, 0, 0));
  EXPECT_EQ(At(96, 48), DisplayPixel(kPf2));
  EXPECT_EQ(FilledCells(), 0);
}

// Uses the right button because a left press would itself stamp character 70 there and hide
// whether the preview had gone.
TEST_F(SetDrawPreview, DisappearsAfterAnEdit) {
  editor.View(MapMouse(CellCentre(2), CellCentre(3), kRightButton, CanvasEventType::Press));
  EXPECT_EQ(At(32, 48), MakePixel(0, 0, 0));
}

// Only the preview depends on the mode; stamping works in hi-res as well.
TEST_F(SetDrawPreview, NotShownInHiRes) {
  session.GfxMode = false;
  editor.View(MapMouse(CellCentre(2), CellCentre(3), 0));
  EXPECT_EQ(At(32, 48), MakePixel(0, 0, 0));
}

TEST_F(SetDrawPreview, NotShownWhileSetDrawIsOff) {
  session.ViewSetDraw = false;
  editor.View(MapMouse(CellCentre(2), CellCentre(3), 0));
  EXPECT_EQ(At(32, 48), MakePixel(0, 0, 0));
}

// 300 is outside 0 to 127. The press still takes effect, but writes -1 over the old 4 instead of
// the bad code.
TEST_F(MapEditing, DamagedPickedCharacterNeverReachesTheMap) {
  session.PickedChar = 300;
  doc.ViewMap[10][5] = 4;
  Press(10, 5, kLeftButton);
  EXPECT_EQ(Cell(10, 5), -1);
}

// 128 and -7 count as empty set entries, and the valid 3 beside them is still stamped.
TEST_F(MapEditing, DamagedSetCellsAreNotStamped) {
  for (int n = 0; n < 25; ++n)
    doc.SetTable[session.CurrentSet][n] = n == 0 ? 128 : (n == 1 ? -7 : 3);
  session.ViewSetDraw = true;
  Press(0, 0, kLeftButton);
  EXPECT_EQ(Cell(0, 0), -1);
  EXPECT_EQ(Cell(1, 0), -1);
  EXPECT_EQ(Cell(2, 0), 3);
}

TEST_F(MapEditing, AnyRunOfEventsKeepsTheTablesSound) {
  // The fixed seed gives the same events on each run, so a failure can be repeated.
  std::mt19937 random(3);
  const Gadget gadgets[] = {Gadget::ViewMapCanvas, Gadget::ViewClearButton, Gadget::ViewGridCheck,
                            Gadget::ViewSetDrawCheck, Gadget::ViewOnTopCheck};
  // The remainder 0 to 128 less 1 gives -1 to 127, the full range of a valid cell.
  for (int n = 0; n < 25; ++n) doc.SetTable[session.CurrentSet][n] = int(random() % 129) - 1;
  for (int i = 0; i < 400; ++i) {
    // About four events in five go to the map; the rest pick one of the other four gadgets.
    const Gadget g = gadgets[random() % 5 == 0 ? 1 + random() % 4 : 0];
    if (random() % 50 == 0) {
      session.GfxMode = !session.GfxMode;
      SwitchButtonColors(session, session.GfxMode);
    }
    session.PickedChar = int(random() % 128);
    if (g == Gadget::ViewMapCanvas) {
      // x runs from -50 to 1049 and y from -50 to 749, so some points miss the 960 x 640 map on
      // each side.
      const int x = int(random() % 1100) - 50, y = int(random() % 800) - 50;
      editor.View(MapMouse(x, y, int(random() % 8)));
    } else {
      editor.ui.checks[g] = random() % 2;
      editor.View(Event::Press(g));
    }
    // Checked after each event and stopping at the first failure, so the message names the event
    // that broke the tables.
    ASSERT_EQ(CheckModelInvariants(doc, session), "") << "after event " << i;
  }
  EXPECT_EQ(CheckCanvasColors(editor.ed), "");
  EXPECT_TRUE(session.ViewEditorOpen);
}

}  // namespace
