/*
 * Joins the separate mouse events of a drag into an unbroken stroke, so a fast move skips no cell.
 */
#include "app/Strokes.h"

#include "pixels/PixelBuffer.h"

namespace {

// Rounds down below zero too: with pitch 16, -1 and -16 give -1 and -17 gives -2, where plain
// division would put -1 in cell 0.
int CellOf(int v, int pitch) { return v < 0 ? -1 - (-1 - v) / pitch : v / pitch; }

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
  const int column = CellOf(e.x, grid.pitch), row = CellOf(e.y, grid.pitch);
  if (e.type == CanvasEventType::Move && stroke.canvas == e.gadget && stroke.buttons == e.buttons) {
    WalkLine(stroke.column, stroke.row, column, row, [&](int c, int r) {
      // The start was drawn by the last event and the end is drawn by the real event below. Cells
      // between get an event at their centre: column 3 at pitch 16 gives x = 56.
      const bool ends = (c == stroke.column && r == stroke.row) || (c == column && r == row);
      if (ends || c < 0 || r < 0 || c >= grid.columns || r >= grid.rows) return;
      draw(Event::Mouse(e.gadget, e.type, grid.pitch * c + grid.pitch / 2,
                        grid.pitch * r + grid.pitch / 2, e.buttons));
    });
  }
  draw(e);
  stroke = {e.gadget, column, row, e.buttons};
}
