// Which colour each mouse button draws with: swatch clicks and mode switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "color/Colors.h"
#include "document/Session.h"

namespace {

// A step is a click ("L3": left button on the PF0 swatch, "R1": right on LUM)
// or a switch ("G": to GFX, "H": to hi-res).
struct Case {
  const char* what;
  bool gfx;
  // The state before the first step, as colour indices numbered like the swatches: 1 LUM, 2 BAK, 3
  // PF0, 4 PF1, 5 PF2, 6 PF3. The saved pair is the GFX choice kept while hi-res is on.
  int left, right, savedLeft, savedRight;
  std::vector<std::string> steps;
  int endLeft, endRight, endSavedLeft, endSavedRight;
};

// A click must return the index its button holds afterwards, so an ignored click returns the old
// one: "L3" in hi-res with LUM on the left gives 1.
void DoStep(Session& session, const std::string& step) {
  if (step == "G" || step == "H") {
    const bool gfx = step == "G";
    // The target mode goes in as an argument while GfxMode still holds the old one. The flag is
    // stored afterwards, so later clicks in the case follow the new mode.
    SwitchButtonColors(session, gfx);
    session.GfxMode = gfx;
    return;
  }
  const int button = step[0] == 'L' ? 1 : 2;
  const int swatch = step[1] - '0';
  const int chosen = ChooseSwatchColor(session, swatch, button);
  EXPECT_EQ(chosen, button == 1 ? session.LeftColor : session.RightColor) << step;
}

// In the round trip case, "L2" makes the GFX pair 2, 2. "H" saves that pair and puts 1, 2 on the
// buttons, and "G" brings 2, 2 back.
const Case kCases[] = {
    {"hi-res left takes LUM", false, 2, 2, 3, 2, {"L1"}, 1, 2, 3, 2},
    {"hi-res right takes BAK", false, 1, 1, 3, 2, {"R2"}, 1, 2, 3, 2},
    {"hi-res ignores PF0", false, 1, 2, 3, 2, {"L3"}, 1, 2, 3, 2},
    {"hi-res ignores PF1", false, 1, 2, 3, 2, {"R4"}, 1, 2, 3, 2},
    {"hi-res ignores PF2", false, 1, 2, 3, 2, {"L5"}, 1, 2, 3, 2},
    {"hi-res ignores PF3", false, 1, 2, 3, 2, {"R6"}, 1, 2, 3, 2},
    {"GFX left takes BAK", true, 3, 2, 3, 2, {"L2"}, 2, 2, 3, 2},
    {"GFX right takes PF0", true, 3, 2, 3, 2, {"R3"}, 3, 3, 3, 2},
    {"GFX takes PF1", true, 3, 2, 3, 2, {"L4"}, 4, 2, 3, 2},
    {"GFX takes PF2", true, 3, 2, 3, 2, {"R5"}, 3, 5, 3, 2},
    {"GFX ignores LUM", true, 4, 5, 3, 2, {"L1", "R1"}, 4, 5, 3, 2},
    {"GFX ignores PF3", true, 4, 5, 3, 2, {"L6", "R6"}, 4, 5, 3, 2},
    {"out of range swatches change nothing", true, 4, 5, 3, 2, {"L0", "R7"}, 4, 5, 3, 2},
    {"first switch to GFX gives PF0 and BAK", false, 1, 2, 3, 2, {"G"}, 3, 2, 3, 2},
    {"switch to hi-res keeps the GFX pair", true, 5, 4, 3, 2, {"H"}, 1, 2, 5, 4},
    {"GFX BAK survives a round trip", true, 3, 2, 3, 2, {"L2", "H", "G"}, 2, 2, 2, 2},
    {"hi-res choice is forgotten", false, 1, 2, 3, 2, {"R1", "G", "H"}, 1, 2, 3, 2},
    {"hi-res choice is forgotten in GFX too", false, 1, 2, 3, 2, {"R1", "G"}, 3, 2, 3, 2},
    {"GFX choices survive many switches", true, 2, 2, 3, 2, {"L5", "R4", "H", "G", "H", "G"}, 5, 4, 5, 4},
};

class ColorChoice : public ::testing::TestWithParam<Case> {};

TEST_P(ColorChoice, ButtonsEndWithTheExpectedColours) {
  const Case& c = GetParam();
  Session session;
  // Mode and all four colours are set by hand, so a case doesn't rest on the defaults of Session.
  session.GfxMode = c.gfx;
  session.LeftColor = c.left;
  session.RightColor = c.right;
  session.SavedLeftColor = c.savedLeft;
  session.SavedRightColor = c.savedRight;
  for (const std::string& step : c.steps) DoStep(session, step);
  EXPECT_EQ(session.LeftColor, c.endLeft);
  EXPECT_EQ(session.RightColor, c.endRight);
  EXPECT_EQ(session.SavedLeftColor, c.endSavedLeft);
  EXPECT_EQ(session.SavedRightColor, c.endSavedRight);
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

INSTANTIATE_TEST_SUITE_P(Rules, ColorChoice, ::testing::ValuesIn(kCases));

}  // namespace
