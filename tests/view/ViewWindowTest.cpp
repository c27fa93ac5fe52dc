/*
 * Drives the view editor window through a scripted UI and checks what reaches the session, the
 * document and the gadgets. Tests open the window first, set a box's tick in the UI where one is
 * needed, then send the event through View, whose result is 0 for Close and 1 for the other events
 * tried here. Redraws are counted from the UI's list of painted canvases, which keeps growing
 * until a test clears it. The last test needs no window and compares two descriptions of the
 * layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ViewTestKit.h"
#include "app/view/ViewEditor.h"
#include "app/view/ViewLayout.h"
#include "support/ScriptedUi.h"

namespace {

class ViewWindow : public ::testing::Test {
 protected:
  // Counts map entries in the whole list, so a test interested in one event must clear the list
  // just before it.
  int MapPaints() const {
    return int(std::count(editor.ui.painted.begin(), editor.ui.painted.end(), Canvas::ViewMap));
  }
  void Open() { OpenViewEditor(editor.ed); }
  FreshEditor editor;
  // These references bind to members of the editor, so they must be declared after it: members are
  // initialised in declaration order.
  Document& doc = editor.doc;
  Session& session = editor.session;
};

TEST_F(ViewWindow, OpensOnceWithTheOptionsOfStartUp) {
  Open();
  EXPECT_TRUE(session.ViewEditorOpen);
  EXPECT_EQ(editor.ui.viewWindowsOpened, 1);
  EXPECT_FALSE(editor.ui.checks[Gadget::ViewGridCheck]);
  EXPECT_FALSE(editor.ui.checks[Gadget::ViewSetDrawCheck]);
  EXPECT_FALSE(editor.ui.checks[Gadget::ViewOnTopCheck]);
  EXPECT_FALSE(editor.ui.checks[Gadget::ViewAtariColorsCheck]);
  EXPECT_FALSE(editor.ui.viewOnTop);
  EXPECT_EQ(MapPaints(), 1);
  Open();
  EXPECT_EQ(editor.ui.viewWindowsOpened, 1);
  // The list was not cleared, so a count still at 1 means the second Open painted nothing.
  EXPECT_EQ(MapPaints(), 1);
}

TEST_F(ViewWindow, CloseKeepsMapAndOptionsAndReopeningAppliesThem) {
  Open();
  doc.ViewMap[7][8] = 12;
  for (Gadget box : {Gadget::ViewGridCheck, Gadget::ViewSetDrawCheck, Gadget::ViewOnTopCheck,
                     Gadget::ViewAtariColorsCheck}) {
    // The tick is set before the press because the press event carries only the gadget; the new
    // state is read from the UI.
    editor.ui.checks[box] = true;
    editor.View(Event::Press(box));
  }
  EXPECT_EQ(editor.View(Event::Close()), 0);
  EXPECT_FALSE(session.ViewEditorOpen);
  EXPECT_EQ(doc.ViewMap[7][8], 12);

  editor.ui.checks.clear();      // a new window starts with empty boxes
  // Without this reset, the flag left from the first window would satisfy the check below even if
  // reopening applied nothing.
  editor.ui.viewOnTop = false;
  Open();
  EXPECT_EQ(editor.ui.viewWindowsOpened, 2);
  EXPECT_TRUE(session.ViewEditorOpen);
  EXPECT_TRUE(editor.ui.checks[Gadget::ViewGridCheck]);
  EXPECT_TRUE(editor.ui.checks[Gadget::ViewSetDrawCheck]);
  EXPECT_TRUE(editor.ui.checks[Gadget::ViewOnTopCheck]);
  EXPECT_TRUE(editor.ui.checks[Gadget::ViewAtariColorsCheck]);
  EXPECT_TRUE(editor.ui.viewOnTop);
  EXPECT_EQ(doc.ViewMap[7][8], 12);
}

TEST_F(ViewWindow, ClearEmptiesEveryCell) {
  Open();
  // The values run from 0 to 98 (59 + 39), never -1, so every cell has to change for the test to
  // pass.
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) doc.ViewMap[c][r] = (c + r) % 128;
  editor.ui.painted.clear();
  EXPECT_EQ(editor.View(Event::Press(Gadget::ViewClearButton)), 1);
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 40; ++r) ASSERT_EQ(doc.ViewMap[c][r], -1) << c << "," << r;
  EXPECT_EQ(MapPaints(), 1);
}

struct OptionCase {
  Gadget box;
  // A pointer to member lets one test body check a different session flag for each box.
  bool Session::*option;
  bool redraws;
};

class OptionBox : public ViewWindow, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionBox, FollowsItsTick) {
  const OptionCase c = GetParam();
  Open();
  // Ticking comes first and unticking second, so both changes are seen, and the redraw count must
  // hold in each direction.
  for (bool ticked : {true, false}) {
    editor.ui.painted.clear();
    editor.ui.checks[c.box] = ticked;
    EXPECT_EQ(editor.View(Event::Press(c.box)), 1);
    EXPECT_EQ(session.*c.option, ticked);
    EXPECT_EQ(MapPaints(), c.redraws ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, OptionBox,
                         ::testing::Values(OptionCase{Gadget::ViewGridCheck, &Session::ViewGrid, true},
                                           OptionCase{Gadget::ViewSetDrawCheck, &Session::ViewSetDraw, false},
                                           OptionCase{Gadget::ViewOnTopCheck, &Session::ViewOnTop, false},
                                           OptionCase{Gadget::ViewAtariColorsCheck, &Session::ViewAtariColors, true}));

TEST_F(ViewWindow, AlwaysOnTopBoxMakesTheWindowTopmostAndNormalAgain) {
  Open();
  editor.ui.checks[Gadget::ViewOnTopCheck] = true;
  editor.View(Event::Press(Gadget::ViewOnTopCheck));
  EXPECT_TRUE(editor.ui.viewOnTop);
  editor.ui.checks[Gadget::ViewOnTopCheck] = false;
  editor.View(Event::Press(Gadget::ViewOnTopCheck));
  EXPECT_FALSE(editor.ui.viewOnTop);
}

TEST_F(ViewWindow, OtherEventsKeepTheWindowAndChangeNothing) {
  Open();
  // The GFX button belongs to another window; pressing it here must leave the mode alone.
  for (const Event& e : {Event::KeyDown(0x44), Event::KeyUp(), Event::Menu(4),
                         Event::Press(Gadget::GfxButton), Event::Press(Gadget::None)})
    EXPECT_EQ(editor.View(e), 1);
  EXPECT_TRUE(session.ViewEditorOpen);
  EXPECT_FALSE(session.GfxMode);
}

struct ResizeCase {
  int width, height;
  Gadget gadget;
  // Expected x, y, width and height, in that order.
  std::vector<int> geometry;
};

class Resize : public ViewWindow, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(Resize, MovesEachGadgetByTheRules) {
  const ResizeCase c = GetParam();
  Open();
  editor.ui.painted.clear();
  EXPECT_EQ(editor.View(Event::Resized(c.width, c.height)), 1);
  EXPECT_EQ(editor.ui.geometry[c.gadget], c.geometry);
  EXPECT_EQ(MapPaints(), 0) << "the window shows more or less of the same picture";
}

// The canvas is the window less 20 in width and 60 in height: 700 x 500 gives 680 x 440. Save,
// Load and Clear keep their distance from the right edge (x is width less 100, 200 and 300), while
// the tick boxes keep their x. The bottom row sits at height less 30, the Atari colours box 20
// higher.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Resize,
    ::testing::Values(
        ResizeCase{530, 430, Gadget::ViewMapCanvas, {10, 10, 510, 370}},
        ResizeCase{530, 430, Gadget::ViewSaveButton, {430, 400, 90, 20}},
        ResizeCase{530, 430, Gadget::ViewLoadButton, {330, 400, 90, 20}},
        ResizeCase{530, 430, Gadget::ViewClearButton, {230, 400, 80, 20}},
        ResizeCase{530, 430, Gadget::ViewGridCheck, {10, 400, 40, 20}},
        ResizeCase{530, 430, Gadget::ViewSetDrawCheck, {60, 400, 60, 20}},
        ResizeCase{530, 430, Gadget::ViewOnTopCheck, {130, 400, 90, 20}},
        ResizeCase{530, 430, Gadget::ViewAtariColorsCheck, {10, 380, 100, 20}},
        ResizeCase{984, 684, Gadget::ViewMapCanvas, {10, 10, 964, 624}},
        ResizeCase{984, 684, Gadget::ViewSaveButton, {884, 654, 90, 20}},
        ResizeCase{984, 684, Gadget::ViewLoadButton, {784, 654, 90, 20}},
        ResizeCase{984, 684, Gadget::ViewClearButton, {684, 654, 80, 20}},
        ResizeCase{984, 684, Gadget::ViewGridCheck, {10, 654, 40, 20}},
        ResizeCase{984, 684, Gadget::ViewSetDrawCheck, {60, 654, 60, 20}},
        ResizeCase{984, 684, Gadget::ViewOnTopCheck, {130, 654, 90, 20}},
        ResizeCase{984, 684, Gadget::ViewAtariColorsCheck, {10, 634, 100, 20}},
        ResizeCase{700, 500, Gadget::ViewMapCanvas, {10, 10, 680, 440}},
        ResizeCase{700, 500, Gadget::ViewClearButton, {400, 470, 80, 20}},
        ResizeCase{700, 500, Gadget::ViewOnTopCheck, {130, 470, 90, 20}}));

// Positions are held both in the gadget table and in the layout rules; comparing them at the
// opening size catches a change made to only one. Sizes are not compared.
TEST(ViewLayout, CreationPositionsAreTheRulesAtTheOpeningSize) {
  for (const ViewGadgetSpec& s : ViewGadgets()) {
    if (s.id == Gadget::ViewMapCanvas) continue;   // created 512 x 384, laid out 510 x 370
    const ViewRect r = ViewGadgetRect(s.id, kViewWidth, kViewHeight);
    EXPECT_EQ(r.x, s.x) << s.text;
    EXPECT_EQ(r.y, s.y) << s.text;
  }
}

}  // namespace
