#pragma once
// The scale of the main window's drawing: whole factors only, so that every
// pixel of a canvas covers whole screen pixels and nothing is smoothed.
#include "app/settings/Settings.h"

struct Editor;

constexpr int kMinZoom = 1, kMaxZoom = 4;
constexpr int kWindowZoomInMenuId = 39, kWindowZoomOutMenuId = 40, kActualSizeMenuId = 41;

struct Extent {
  int width = 0, height = 0;
};

// The largest factor at which a window fits the room: its drawing scales,
// its chrome (frame, title and menu bars) does not. 1 when none fits: the
// window is then smaller than its drawing, which scrolls.
int FittingZoom(Extent room, Extent chrome, Extent drawing);

// The factor a window starts at: the one last chosen in the View menu, else
// the largest; never more than fits.
int StartingZoom(const Settings& settings, int fitting);

// The front end found how much fits: starts at that (see StartingZoom).
void StartZoom(Editor& ed, int fitting);

// View menu: each remembers the factor chosen.
void ZoomIn(Editor& ed);
void ZoomOut(Editor& ed);
void ActualSize(Editor& ed);
