#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "ViewTestKit.h"
#include "app/State.h"
#include "color/Colors.h"
#include "support/Invariants.h"
#include "support/ScriptedUi.h"
#include "view/ViewEditor.h"

namespace {

class MapEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenViewEditor();
    PickedChar = 33;
  }
  int Cell(int c, int r) const { return ViewMap[c][r]; }
  void Press(int column, int row, int buttons) {
    EXPECT_EQ(HandleViewEvent(MapMouse(CellCentre(column), CellCentre(row), buttons,
                                       CanvasEventType::Press)), 1);
  }
  int FilledCells() const {
    int n = 0;
    for (int c = 0; c < 60; ++c)
      for (int r = 0; r < 40; ++r) n += ViewMap[c][r] != -1;
    return n;
  }
  FreshEditor editor;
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

TEST_F(MapEditing, RightPressInSetDrawModeClearsOneCell) {
  for (int c = 8; c < 14; ++c)
    for (int r = 3; r < 8; ++r) ViewMap[c][r] = 7;
  ViewSetDraw = 1;
  Press(10, 5, kRightButton);
  EXPECT_EQ(Cell(10, 5), -1);
  EXPECT_EQ(FilledCells(), 29);
}

TEST_F(MapEditing, DraggingPaintsCellAfterCell) {
  for (int x = 0; x < 100; x += 5) HandleViewEvent(MapMouse(x, 20, kLeftButton));
  for (int c = 0; c <= 5; ++c) EXPECT_EQ(Cell(c, 1), 33) << c;   // x 0 to 95
  EXPECT_EQ(FilledCells(), 6);
}

struct ButtonCase {
  int buttons;
  bool changes;
};

class ButtonState : public MapEditing, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonState, OnlyExactlyOneButtonEdits) {
  ViewMap[4][4] = 9;
  HandleViewEvent(MapMouse(CellCentre(4), CellCentre(4), GetParam().buttons));
  HandleViewEvent(MapMouse(CellCentre(5), CellCentre(4), GetParam().buttons));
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

TEST_P(PointToCell, LeftPressFillsTheCellFound) {
  const PointCase p = GetParam();
  HandleViewEvent(MapMouse(p.x, p.y, kLeftButton, CanvasEventType::Press));
  if (p.column == -1) {
    EXPECT_EQ(FilledCells(), 0);
  } else {
    EXPECT_EQ(Cell(p.column, p.row), 33);
    EXPECT_EQ(FilledCells(), 1);
  }
}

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
    for (int n = 0; n < 25; ++n) SetTable[CurrentSet][n] = 40 + n;
    SetTable[CurrentSet][1] = -1;    // set column 1, row 0
    SetTable[CurrentSet][7] = -1;    // set column 2, row 1
    for (int c = 0; c < 60; ++c)
      for (int r = 0; r < 40; ++r) ViewMap[c][r] = 99;
    ViewSetDraw = 1;
  }
};

TEST_F(SetStamp, AtTheCornerWritesOnlyWhatFitsAndKeepsCellsUnderEmptySetCells) {
  int before[61][41];
  std::memcpy(before, ViewMap, sizeof before);
  Press(57, 38, kLeftButton);
  EXPECT_EQ(Cell(57, 38), 40);
  EXPECT_EQ(Cell(58, 38), 99);   // under empty set cell 1
  EXPECT_EQ(Cell(59, 38), 42);
  EXPECT_EQ(Cell(57, 39), 45);
  EXPECT_EQ(Cell(58, 39), 46);
  EXPECT_EQ(Cell(59, 39), 99);   // under empty set cell 7
  int changed = 0;
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) changed += ViewMap[c][r] != before[c][r];
  EXPECT_EQ(changed, 4);
  EXPECT_EQ(ViewMap[60][39], 0);  // the spare column and row stay untouched
  EXPECT_EQ(ViewMap[59][40], 0);
}

TEST_F(SetStamp, InTheOpenPlacesTheWholeSet) {
  Press(10, 20, kLeftButton);
  for (int n = 0; n < 25; ++n) {
    const int want = SetTable[CurrentSet][n] == -1 ? 99 : 40 + n;
    EXPECT_EQ(Cell(10 + n % 5, 20 + n / 5), want) << n;
  }
}

TEST_F(SetStamp, StampsInHiResToo) {
  GfxMode = 0;
  Press(0, 0, kLeftButton);
  EXPECT_EQ(Cell(4, 4), 64);
}

class SetDrawPreview : public MapEditing {
 protected:
  void SetUp() override {
    MapEditing::SetUp();
    UseDistinctColors();
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) FontBank[1][70][x][y] = 1;   // pairs 11: PF2 in GFX
    SetTable[CurrentSet][0] = 70;
    ViewSetDraw = 1;
    GfxMode = 1;
  }
  Pixel At(int x, int y) const { return MapPicture().At(x, y); }
};

TEST_F(SetDrawPreview, FollowsThePointerWithoutChangingTheMap) {
  HandleViewEvent(MapMouse(CellCentre(2), CellCentre(3), 0));
  EXPECT_EQ(At(32, 48), DisplayPixel(kPf2));
  EXPECT_EQ(At(47, 63), DisplayPixel(kPf2));
  HandleViewEvent(MapMouse(CellCentre(6), CellCentre(3), 0));
  EXPECT_EQ(At(32, 48), MakePixel(0, 0, 0));
  EXPECT_EQ(At(96, 48), DisplayPixel(kPf2));
  EXPECT_EQ(FilledCells(), 0);
}

TEST_F(SetDrawPreview, DisappearsAfterAnEdit) {
  HandleViewEvent(MapMouse(CellCentre(2), CellCentre(3), kRightButton, CanvasEventType::Press));
  EXPECT_EQ(At(32, 48), MakePixel(0, 0, 0));
}

TEST_F(SetDrawPreview, NotShownInHiRes) {
  GfxMode = 0;
  HandleViewEvent(MapMouse(CellCentre(2), CellCentre(3), 0));
  EXPECT_EQ(At(32, 48), MakePixel(0, 0, 0));
}

TEST_F(SetDrawPreview, NotShownWhileSetDrawIsOff) {
  ViewSetDraw = 2;
  HandleViewEvent(MapMouse(CellCentre(2), CellCentre(3), 0));
  EXPECT_EQ(At(32, 48), MakePixel(0, 0, 0));
}

TEST_F(MapEditing, DamagedPickedCharacterNeverReachesTheMap) {
  PickedChar = 300;
  ViewMap[10][5] = 4;
  Press(10, 5, kLeftButton);
  EXPECT_EQ(Cell(10, 5), -1);
}

TEST_F(MapEditing, DamagedSetCellsAreNotStamped) {
  for (int n = 0; n < 25; ++n) SetTable[CurrentSet][n] = n == 0 ? 128 : (n == 1 ? -7 : 3);
  ViewSetDraw = 1;
  Press(0, 0, kLeftButton);
  EXPECT_EQ(Cell(0, 0), -1);
  EXPECT_EQ(Cell(1, 0), -1);
  EXPECT_EQ(Cell(2, 0), 3);
}

TEST_F(MapEditing, AnyRunOfEventsKeepsTheTablesSound) {
  std::mt19937 random(3);
  const Gadget gadgets[] = {Gadget::ViewMapCanvas, Gadget::ViewClearButton, Gadget::ViewGridCheck,
                            Gadget::ViewSetDrawCheck, Gadget::ViewOnTopCheck};
  for (int n = 0; n < 25; ++n) SetTable[CurrentSet][n] = int(random() % 129) - 1;
  for (int i = 0; i < 400; ++i) {
    const Gadget g = gadgets[random() % 5 == 0 ? 1 + random() % 4 : 0];
    if (random() % 50 == 0) {
      GfxMode = 1 - GfxMode;
      SwitchButtonColors(GfxMode);
    }
    PickedChar = int(random() % 128);
    if (g == Gadget::ViewMapCanvas) {
      const int x = int(random() % 1100) - 50, y = int(random() % 800) - 50;
      HandleViewEvent(MapMouse(x, y, int(random() % 8)));
    } else {
      editor.ui.checks[g] = random() % 2;
      HandleViewEvent(Event::Press(g));
    }
    ASSERT_EQ(CheckModelInvariants(), "") << "after event " << i;
  }
  EXPECT_EQ(CheckCanvasColors(), "");
  EXPECT_EQ(ViewEditorOpen, 1);
}

}  // namespace
