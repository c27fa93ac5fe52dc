// The main window's zoom without a window: which factor fits a screen, which
// one a run starts at, and the View menu's steps and their memory.
#include <gtest/gtest.h>

#include "app/settings/Settings.h"
#include "app/main/Zoom.h"
#include "support/ScriptedUi.h"

namespace {

// The drawing at 1x and the chrome of a framed window with a menu bar.
constexpr Extent kDrawing{945, 645}, kChrome{4, 63};

TEST(Zoom, TheLargestFactorThatFitsTheRoom) {
  const struct {
    Extent room;
    int zoom;
  } cases[] = {
      {{800, 800}, 1},     // not even 1x: the drawing scrolls
      {{1920, 1080}, 1},   // 2x is 1353 tall
      {{2560, 1440}, 2},
      {{3840, 2160}, 3},
      {{3840, 2643}, 4},   // exactly room for 4x
      {{3840, 2642}, 3},   // a pixel short
      {{3783, 2643}, 3},
      {{20000, 20000}, 4}, // never more than 4x
      {{0, 0}, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FittingZoom(c.room, kChrome, kDrawing), c.zoom) << c.room.width << " x " << c.room.height;
}

TEST(Zoom, ARunStartsAtTheFactorChosenLastUnlessItDoesNotFit) {
  const struct {
    const char* remembered;  // nullptr: none
    int fitting, zoom;
  } cases[] = {
      {nullptr, 3, 3}, {nullptr, 1, 1}, {"2", 3, 2}, {"1", 4, 1}, {"4", 3, 3},
      {"0", 3, 3},     {"5", 2, 2},     {"x", 2, 2}, {"", 4, 4},
  };
  for (const auto& c : cases) {
    FreshEditor editor;
    if (c.remembered) editor.ed.settings->Set(kZoomKey, c.remembered);
    StartZoom(editor.ed, c.fitting);
    EXPECT_EQ(editor.ed.zoom, c.zoom) << (c.remembered ? c.remembered : "none") << ", " << c.fitting;
    EXPECT_EQ(editor.ui.zooms, std::vector<int>{c.zoom});
    // Starting is not choosing: what was remembered stays.
    EXPECT_EQ(editor.ed.settings->Get(kZoomKey), c.remembered ? c.remembered : "");
  }
}

TEST(Zoom, TheViewMenuStepsWithinOneToFourAndRemembersTheChoice) {
  FreshEditor editor;
  const struct {
    int menuId, zoom;
  } steps[] = {
      {kWindowZoomOutMenuId, 1}, {kWindowZoomInMenuId, 2}, {kWindowZoomInMenuId, 3},
      {kWindowZoomInMenuId, 4},  {kWindowZoomInMenuId, 4}, {kWindowZoomOutMenuId, 3},
      {kActualSizeMenuId, 1},
  };
  for (const auto& s : steps) {
    editor.Main(Event::Menu(s.menuId));
    EXPECT_EQ(editor.ed.zoom, s.zoom);
    ASSERT_FALSE(editor.ui.zooms.empty());
    EXPECT_EQ(editor.ui.zooms.back(), s.zoom);
    EXPECT_EQ(ReadInt(*editor.ed.settings, kZoomKey, 1, 4), s.zoom);
  }
}

}  // namespace
