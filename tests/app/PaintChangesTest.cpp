// Painting only what an event changed leaves every canvas as a full repaint
// would, in each display mode, for the events that paint parts of canvases:
// pixels in every row of a character, drags across tiles, set cells, picks,
// map cells and the map's set preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/Repaint.h"
#include "app/view/ViewEditor.h"
#include "render/CanvasGeometry.h"
#include "support/Invariants.h"
#include "support/ScriptedUi.h"

namespace {

using T = CanvasEventType;

enum Mode { kHires, kGfx, kMask };

Event At(Gadget g, const CellGrid& grid, int column, int row, int buttons, T type = T::Move) {
  return Event::Mouse(g, type, grid.CentreX(column), grid.CentreY(row), buttons);
}

// An event of the main window or (view) of the view editor; tick: a box
// ticked before it.
struct Action {
  Event event;
  bool view = false;
  Gadget tick = Gadget::None;
};
Action Main(const Event& e) { return {e}; }
Action View(const Event& e, Gadget tick = Gadget::None) { return {e, true, tick}; }

struct Step {
  const char* what;
  std::vector<Action> actions;
};

const CellGrid kEditorPixels = kCharCanvasGeometry.Pixels();
const CellGrid kSetPixels = kSetCanvasGeometry.Pixels();
const CellGrid kMapCells = kViewMapGeometry.Cells();

const Step kSteps[] = {
    {"pixels in each row of the character, one at a time",
     {Main(At(Gadget::CharCanvas, kEditorPixels, 0, 0, 1)), Main(At(Gadget::CharCanvas, kEditorPixels, 3, 1, 2)),
      Main(At(Gadget::CharCanvas, kEditorPixels, 2, 4, 1)), Main(At(Gadget::CharCanvas, kEditorPixels, 7, 7, 1)),
      Main(At(Gadget::CharCanvas, kEditorPixels, 5, 3, 0, T::Release))}},
    {"a drag across tiles on the set canvas",
     {Main(At(Gadget::SetCanvas, kSetPixels, 3, 7, kLeftButton, T::Press)),
      Main(At(Gadget::SetCanvas, kSetPixels, 21, 9, kLeftButton)),
      Main(At(Gadget::SetCanvas, kSetPixels, 2, 31, kLeftButton)),
      Main(At(Gadget::SetCanvas, kSetPixels, 2, 31, 0, T::Release))}},
    {"a set cell placed and erased on the thumbnail",
     {Main(At(Gadget::SetThumb, kSetThumbGeometry.Cells(), 3, 2, kLeftButton, T::Press)),
      Main(At(Gadget::SetThumb, kSetThumbGeometry.Cells(), 0, 0, kRightButton, T::Press))}},
    {"a character picked on the strip",
     {Main(At(Gadget::FontStrip, kFontStripGeometry.Cells(), 5, 1, 0, T::LeftClick))}},
    {"map cells placed and the set preview moved",
     {View(At(Gadget::ViewMapCanvas, kMapCells, 7, 5, kLeftButton, T::Press)),
      View(Event::Press(Gadget::ViewSetDrawCheck), Gadget::ViewSetDrawCheck),
      View(At(Gadget::ViewMapCanvas, kMapCells, 6, 4, 0)), View(At(Gadget::ViewMapCanvas, kMapCells, 58, 38, 0)),
      Main(At(Gadget::CharCanvas, kEditorPixels, 1, 1, kLeftButton)),
      View(At(Gadget::ViewMapCanvas, kMapCells, 10, 10, kLeftButton, T::Press)),
      View(At(Gadget::ViewMapCanvas, kMapCells, 10, 10, 0, T::Exit))}},
    {"with Atari colours, the blank glyph shown in an empty cell drawn and erased",
     {View(At(Gadget::ViewMapCanvas, kMapCells, 4, 4, kRightButton, T::Press)),
      View(Event::Press(Gadget::ViewAtariColorsCheck), Gadget::ViewAtariColorsCheck),
      Main(At(Gadget::FontStrip, kFontStripGeometry.Cells(), 0, 0, 0, T::LeftClick)),
      Main(At(Gadget::CharCanvas, kEditorPixels, 2, 2, 1)), Main(At(Gadget::CharCanvas, kEditorPixels, 2, 2, 2)),
      Main(At(Gadget::CharCanvas, kEditorPixels, 2, 2, 0, T::Release))}},
};

class PaintChanges : public ::testing::TestWithParam<Mode> {};

TEST_P(PaintChanges, LeaveWhatAFullRepaintGives) {
  for (const Step& step : kSteps) {
    FreshEditor editor;
    Document& doc = editor.doc;
    // The character in the editor and the set use the built-in font's
    // characters; font 2, under font 1 in Mask drawing, has others there.
    for (int c = 0; c < kCharCount; ++c) doc.FontBank[2][c] = doc.FontBank[1][(c + 1) % kCharCount];
    for (int n = 0; n < kSetCells; ++n) doc.SetTable[1][n] = n % 7 == 6 ? -1 : 33 + n;
    for (int c = 0; c < kMapColumns; ++c)
      for (int r = 0; r < kMapRows; ++r) doc.ViewMap[c][r] = (c + 2 * r) % 40 + 33;
    editor.session.CurrentChar = 33;
    if (GetParam() != kHires) editor.Main(Event::Press(Gadget::GfxButton));
    if (GetParam() == kMask) editor.Main(Event::Press(Gadget::MaskOption));
    OpenViewEditor(editor.ed);
    RepaintAll(editor.ed);
    for (std::size_t k = 0; k < step.actions.size(); ++k) {
      const Action& a = step.actions[k];
      if (a.tick != Gadget::None) editor.ui.checks[a.tick] = true;
      a.view ? editor.View(a.event) : editor.Main(a.event);
      EXPECT_EQ(CheckCanvasesMatchFullRepaint(editor.ed, editor.ui.backgrounds), "")
          << step.what << ", event " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PaintChanges, ::testing::Values(kHires, kGfx, kMask));

}  // namespace
