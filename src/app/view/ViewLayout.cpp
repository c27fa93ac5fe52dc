/*
 * Holds the view editor's gadgets in one table and works out their rectangles for a given window
 * size. The table gives the sizes and the left edges that stay fixed; ViewGadgetRect adds what
 * depends on the window's width and height.
 */
#include "app/view/ViewLayout.h"

#include <algorithm>

namespace {

// The buttons and boxes stand where ViewGadgetRect puts them at 530 x 430, such as Save View at
// 530 - 100 = 430, 430 - 30 = 400. Change both together.
constexpr ViewGadgetSpec kGadgets[] = {
    {Gadget::ViewMapCanvas, ViewGadgetKind::Canvas, 10, 10, 512, 384, ""},
    {Gadget::ViewSaveButton, ViewGadgetKind::Button, 430, 400, 90, 20, "Save View"},
    {Gadget::ViewLoadButton, ViewGadgetKind::Button, 330, 400, 90, 20, "Load View"},
    {Gadget::ViewClearButton, ViewGadgetKind::Button, 230, 400, 80, 20, "Clear"},
    {Gadget::ViewGridCheck, ViewGadgetKind::CheckBox, 10, 400, 40, 20, "Grid"},
    {Gadget::ViewSetDrawCheck, ViewGadgetKind::CheckBox, 60, 400, 60, 20, "Set draw"},
    {Gadget::ViewOnTopCheck, ViewGadgetKind::CheckBox, 130, 400, 90, 20, "Always On Top"},
    // The bottom row is full at the least width: a line of its own above it,
    // in the gap the canvas leaves.
    {Gadget::ViewAtariColorsCheck, ViewGadgetKind::CheckBox, 10, 380, 100, 20, "Atari colours"},
};

}  // namespace

std::span<const ViewGadgetSpec> ViewGadgets() { return kGadgets; }

ViewRect ViewGadgetRect(Gadget g, int width, int height) {
  const auto it = std::find_if(std::begin(kGadgets), std::end(kGadgets),
                               [g](const ViewGadgetSpec& s) { return s.id == g; });
  // A gadget that is not in the table gets an empty rectangle.
  if (it == std::end(kGadgets)) return {0, 0, 0, 0};
  const int bottom = height - 30;
  switch (g) {
    case Gadget::ViewMapCanvas:
      // The canvas ends at height - 50, just where the Atari colours box begins; a tiny window
      // gives size 0, not a negative one.
      return {10, 10, std::max(0, width - 20), std::max(0, height - 60)};
    case Gadget::ViewSaveButton: return {width - 100, bottom, it->w, it->h};
    case Gadget::ViewLoadButton: return {width - 200, bottom, it->w, it->h};
    case Gadget::ViewClearButton: return {width - 300, bottom, it->w, it->h};
    case Gadget::ViewAtariColorsCheck: return {it->x, bottom - 20, it->w, it->h};
    default: return {it->x, bottom, it->w, it->h};
  }
}
