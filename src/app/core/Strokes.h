#pragma once
// Strokes without gaps: the mouse reports only some of the positions a quick
// drag passes, so the cells on the straight line from one reported position
// to the next are drawn too, as if the mouse had been reported over each.
#include <functional>

#include "app/core/Events.h"
#include "render/CanvasGeometry.h"

struct Stroke {
  Gadget canvas = Gadget::None;  // None: no drag going on
  int column = 0, row = 0;       // the cell of the last position
  int buttons = 0;
};

// Hands e to draw, and before it the centres of the cells between the last
// position of the drag and e's (a press or another button starts a drag, an
// event without a lone button ends it).
void FollowStroke(Stroke& stroke, const CellGrid& grid, const Event& e,
                  const std::function<void(const Event&)>& draw);
