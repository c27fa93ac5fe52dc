/*
 * Fills the gaps of a quick drag by handing on an extra event for each grid cell between two
 * reported positions, with the Stroke the caller keeps from one event to the next.
 */
#include "app/core/Strokes.h"

#include "pixels/PixelBuffer.h"

namespace {

bool Draws(const Event& e) {
  const bool lone = e.buttons == kLeftButton || e.buttons == kRightButton;
  return lone && (e.type == CanvasEventType::Press || e.type == CanvasEventType::Move);
}

}  // namespace

void FollowStroke(Stroke& stroke, const CellGrid& grid, const Event& e,
                  const std::function<void(const Event&)>& draw) {
  if (!Draws(e)) {
    stroke.canvas = Gadget::None;
    draw(e);
    return;
  }
  const int column = grid.ColumnAt(e.x), row = grid.RowAt(e.y);
  if (e.type == CanvasEventType::Move && stroke.canvas == e.gadget && stroke.buttons == e.buttons) {
    WalkLine(stroke.column, stroke.row, column, row, [&](int c, int r) {
      // Both end cells are left out: the first was drawn with the previous event, and the last
      // follows below as e itself.
      const bool ends = (c == stroke.column && r == stroke.row) || (c == column && r == row);
      if (ends || !grid.Holds(c, r)) return;
      draw(Event::Mouse(e.gadget, e.type, grid.CentreX(c), grid.CentreY(r), e.buttons));
    });
  }
  draw(e);
  stroke = {e.gadget, column, row, e.buttons};
}
