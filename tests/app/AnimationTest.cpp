// "Anim SET": the sets of the two number boxes played in turn in the
// animation canvas, each frame painted as the thumbnail paints its set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main/Animation.h"
#include "render/LiteralPainting.h"
#include "support/ScriptedUi.h"

namespace {

// Plays the animation through the scripted editor with no real timer: a test types into the two
// boxes, presses the start button and calls AnimTick by hand for the next frame. What is shown is
// judged by pixels, against a literal painting of the expected set. The same button starts and
// stops, so a run has to be stopped before Start can begin another.
class AnimationTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  Document& doc = editor.doc;
  Session& session = editor.session;

  AnimationTest() {
    // Each set a picture of its own: set k holds character k in cell k % 25.
    for (int set = 1; set <= kSetCount; ++set) doc.SetTable[set][set % kSetCells] = set;
  }

  void Start(const std::string& from, const std::string& to) {
    ui.texts[Gadget::AnimFrom] = from;
    ui.texts[Gadget::AnimTo] = to;
    editor.Main(Event::Press(Gadget::AnimStart));
  }
  // The animation canvas shows set as the thumbnail would.
  bool Shows(int set) const {
    // The set is chosen in a copy of the session, so asking what the canvas shows leaves the
    // editor's current set as it was.
    Session other = session;
    other.CurrentSet = set;
    const PixelBuffer expected = LiteralSetThumb(doc, other);
    const PixelBuffer& shown = editor.ed.canvases[int(Canvas::AnimCanvas)];
    return std::equal(shown.Data(), shown.Data() + 80 * 80, expected.Data());
  }
};

TEST_F(AnimationTest, StartPlaysFirstToLastLoopingAndStopHoldsTheFrame) {
  Start("3", "5");
  EXPECT_EQ(ui.texts[Gadget::AnimStart], "Stop");
  EXPECT_EQ(ui.animationTimerMs, 125) << "eight frames a second";
  EXPECT_TRUE(Shows(3));
  for (int set : {4, 5, 3, 4}) {
    AnimTick(editor.ed);
    EXPECT_TRUE(Shows(set)) << set;
  }
  editor.Main(Event::Press(Gadget::AnimStart));
  EXPECT_EQ(ui.texts[Gadget::AnimStart], "Start");
  EXPECT_EQ(ui.animationTimerMs, 0);
  AnimTick(editor.ed);
  EXPECT_TRUE(Shows(4)) << "stopped, the last frame stays";
  EXPECT_EQ(session.CurrentSet, 1) << "playing leaves the current set alone";
}

TEST_F(AnimationTest, TheBoxesAreReadAsSetsWithin1To100) {
  // An empty TO follows FROM, a reversed pair is swapped, and numbers outside 1 to 100 are brought
  // to the nearer end. So 99999999999, too big for 32 bits, becomes 100 and then changes places
  // with 1.
  struct Case { const char *from, *to; int first, last; };
  const Case cases[] = {{"", "", 1, 1},     {"7", "", 7, 7},        {"7", "2", 2, 7},
                        {"0", "3", 1, 3},   {"98", "250", 98, 100}, {"99999999999", "1", 1, 100}};
  for (const Case& c : cases) {
    Start(c.from, c.to);
    EXPECT_EQ(ui.texts[Gadget::AnimFrom], std::to_string(c.first)) << c.from << " TO " << c.to;
    EXPECT_EQ(ui.texts[Gadget::AnimTo], std::to_string(c.last)) << c.from << " TO " << c.to;
    std::vector<int> played;
    // The frame is noted before the tick that leaves it. For 2 to 7 that gives seven entries, 2 3
    // 4 5 6 7 2, so the last but one is the end of the range.
    for (int k = 0; k <= c.last - c.first + 1; ++k, AnimTick(editor.ed))
      played.push_back(editor.ed.anim.shown);
    EXPECT_EQ(played.front(), c.first);
    EXPECT_EQ(played.back(), c.first) << "back to the first after the last";
    EXPECT_EQ(played[played.size() - 2], c.last);
    editor.Main(Event::Press(Gadget::AnimStart));  // stop
  }
}

TEST_F(AnimationTest, EditsShowInTheFrameAtOnce) {
  Start("1", "2");
  ASSERT_TRUE(Shows(1));
  struct Edit { const char* what; Event event; };
  // These act on the current set, which is set 1 and also the frame being shown.
  const Edit edits[] = {
      {"a character placed on the thumbnail",
       Event::Mouse(Gadget::SetThumb, CanvasEventType::Press, 5, 5, kLeftButton)},
      {"a pixel of a character in the set",
       Event::Mouse(Gadget::SetCanvas, CanvasEventType::Press, 85, 5, kLeftButton)},
      {"the mode", Event::Press(Gadget::GfxButton)},
      {"the set cleared", Event::Press(Gadget::SetClear)},
  };
  for (const Edit& e : edits) {
    // No tick comes between the edit and the check, so the edit itself has to repaint the frame.
    editor.Main(e.event);
    editor.Main(Event::Mouse(Gadget::SetCanvas, CanvasEventType::Release, 0, 0, 0));
    EXPECT_TRUE(Shows(1)) << e.what;
  }
}

}  // namespace
