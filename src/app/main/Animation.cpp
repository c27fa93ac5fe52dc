/*
 * Plays a range of sets by a toggle and a timer tick that share ed.anim. Starting puts the two
 * boxes in order and shows the lower set; each tick moves on by one and paints at once. Stopping
 * sets the timer to 0 and keeps the range and the shown set.
 */
#include "app/main/Animation.h"

#include "document/Numbers.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/core/Repaint.h"
#include "app/core/Ui.h"

namespace {

// A number box's set, kept within 1..100; fallback when it holds no number.
int SetInBox(Editor& ed, Gadget box, int fallback) {
  const std::string text = ed.ui.Text(box);
  const std::optional<int> value = ParseNumber(text);
  if (!value) return AllDigits(text) ? kSetCount : fallback;  // too many digits: the last set
  // A number outside the range goes to the nearer end: 0 plays set 1.
  return std::clamp(*value, 1, kSetCount);
}

void Show(Editor& ed, int set) {
  ed.anim.shown = set;
  ed.changes.Whole(Canvas::AnimCanvas);
}

}  // namespace

void StartStopAnimation(Editor& ed) {
  Animation& a = ed.anim;
  a.running = !a.running;
  ed.ui.SetText(Gadget::AnimStart, a.running ? "Stop" : "Start");
  ed.ui.RunAnimationTimer(a.running ? kAnimFrameMs : 0);
  if (!a.running) return;
  const int first = SetInBox(ed, Gadget::AnimFrom, 1);
  // An unreadable second box repeats the first, so one set plays; 9 and 4 play 4..9.
  const int last = SetInBox(ed, Gadget::AnimTo, first);
  a.first = std::min(first, last);
  a.last = std::max(first, last);
  // The boxes show the sets played.
  ed.ui.SetText(Gadget::AnimFrom, std::to_string(a.first));
  ed.ui.SetText(Gadget::AnimTo, std::to_string(a.last));
  Show(ed, a.first);
}

void AnimTick(Editor& ed) {
  const Animation& a = ed.anim;
  if (!a.running) return;
  // A shown set outside the range also restarts at first: 4..6 runs 4, 5, 6, 4.
  Show(ed, a.shown >= a.first && a.shown < a.last ? a.shown + 1 : a.first);
  PaintChanges(ed);
}
