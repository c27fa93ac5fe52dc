// Which colour each mouse button draws with: swatch clicks and mode switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/State.h"
#include "color/Colors.h"

namespace {

// A step is a click ("L3": left button on the PF0 swatch, "R1": right on LUM)
// or a switch ("G": to GFX, "H": to hi-res).
struct Case {
  const char* what;
  int gfx, left, right, savedLeft, savedRight;
  std::vector<std::string> steps;
  int endLeft, endRight, endSavedLeft, endSavedRight;
};

void DoStep(const std::string& step) {
  if (step == "G" || step == "H") {
    const int mode = step == "G" ? 1 : 0;
    SwitchButtonColors(mode);
    GfxMode = mode;
    return;
  }
  const int button = step[0] == 'L' ? 1 : 2;
  const int swatch = step[1] - '0';
  EXPECT_EQ(ChooseSwatchColor(swatch, button), button == 1 ? LeftColor : RightColor) << step;
}

const Case kCases[] = {
    {"hi-res left takes LUM", 0, 2, 2, 3, 2, {"L1"}, 1, 2, 3, 2},
    {"hi-res right takes BAK", 0, 1, 1, 3, 2, {"R2"}, 1, 2, 3, 2},
    {"hi-res ignores PF0", 0, 1, 2, 3, 2, {"L3"}, 1, 2, 3, 2},
    {"hi-res ignores PF1", 0, 1, 2, 3, 2, {"R4"}, 1, 2, 3, 2},
    {"hi-res ignores PF2", 0, 1, 2, 3, 2, {"L5"}, 1, 2, 3, 2},
    {"hi-res ignores PF3", 0, 1, 2, 3, 2, {"R6"}, 1, 2, 3, 2},
    {"GFX left takes BAK", 1, 3, 2, 3, 2, {"L2"}, 2, 2, 3, 2},
    {"GFX right takes PF0", 1, 3, 2, 3, 2, {"R3"}, 3, 3, 3, 2},
    {"GFX takes PF1", 1, 3, 2, 3, 2, {"L4"}, 4, 2, 3, 2},
    {"GFX takes PF2", 1, 3, 2, 3, 2, {"R5"}, 3, 5, 3, 2},
    {"GFX ignores LUM", 1, 4, 5, 3, 2, {"L1", "R1"}, 4, 5, 3, 2},
    {"GFX ignores PF3", 1, 4, 5, 3, 2, {"L6", "R6"}, 4, 5, 3, 2},
    {"out of range swatches change nothing", 1, 4, 5, 3, 2, {"L0", "R7"}, 4, 5, 3, 2},
    {"first switch to GFX gives PF0 and BAK", 0, 1, 2, 3, 2, {"G"}, 3, 2, 3, 2},
    {"switch to hi-res keeps the GFX pair", 1, 5, 4, 3, 2, {"H"}, 1, 2, 5, 4},
    {"GFX BAK survives a round trip", 1, 3, 2, 3, 2, {"L2", "H", "G"}, 2, 2, 2, 2},
    {"hi-res choice is forgotten", 0, 1, 2, 3, 2, {"R1", "G", "H"}, 1, 2, 3, 2},
    {"hi-res choice is forgotten in GFX too", 0, 1, 2, 3, 2, {"R1", "G"}, 3, 2, 3, 2},
    {"GFX choices survive many switches", 1, 2, 2, 3, 2, {"L5", "R4", "H", "G", "H", "G"}, 5, 4, 5, 4},
};

class ColorChoice : public ::testing::TestWithParam<Case> {};

TEST_P(ColorChoice, ButtonsEndWithTheExpectedColours) {
  const Case& c = GetParam();
  ResetState();
  GfxMode = c.gfx;
  LeftColor = c.left;
  RightColor = c.right;
  SavedLeftColor = c.savedLeft;
  SavedRightColor = c.savedRight;
  for (const std::string& step : c.steps) DoStep(step);
  EXPECT_EQ(LeftColor, c.endLeft);
  EXPECT_EQ(RightColor, c.endRight);
  EXPECT_EQ(SavedLeftColor, c.endSavedLeft);
  EXPECT_EQ(SavedRightColor, c.endSavedRight);
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

INSTANTIATE_TEST_SUITE_P(Rules, ColorChoice, ::testing::ValuesIn(kCases));

}  // namespace
