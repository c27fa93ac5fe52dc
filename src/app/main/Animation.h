#pragma once
// "Anim SET": sets first..last of the current font shown one after another in
// the animation canvas, looping, while the Ui's timer ticks.
#include "app/core/Editor.h"

// Eight frames a second.
constexpr int kAnimFrameMs = 125;

// "Start": reads the two number boxes and shows the first set; "Stop": the
// set shown stays.
void StartStopAnimation(Editor& ed);

// One frame on: the next set, after the last the first again. Nothing while
// stopped.
void AnimTick(Editor& ed);
