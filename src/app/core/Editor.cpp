/*
 * Sets up an editor: canvases sized in Canvas order, and history and saved copy both starting from
 * the start-up document.
 */
#include "app/core/Editor.h"

#include "render/Canvases.h"
#include "view/ViewMapPaint.h"

namespace {

struct Size { int w, h; };

// Indexed by Canvas.
constexpr Size kCanvasSizes[kCanvasCount] = {
    {kStripWidth, kStripHeight},         {kThumbSize, kThumbSize},
    {kSetCanvasSize, kSetCanvasSize},    {kCharCanvasSize, kCharCanvasSize},
    {kPreviewSize, kPreviewSize},        {kSwatchWidth, kSwatchHeight},
    {kSwatchWidth, kSwatchHeight},       {kSwatchWidth, kSwatchHeight},
    {kSwatchWidth, kSwatchHeight},       {kSwatchWidth, kSwatchHeight},
    {kSwatchWidth, kSwatchHeight},       {kThumbSize, kThumbSize},
    {kViewMapWidth, kViewMapHeight},
};

}  // namespace

Editor::Editor(Ui& ui) : doc(Document::StartUp()), ui(ui) {
  for (int c = 0; c < kCanvasCount; ++c) canvases[c].Resize(kCanvasSizes[c].w, kCanvasSizes[c].h);
  history.Reset(doc);
  saved = doc;
  // This points into the same Editor, so a copied or moved one would still read the first one's
  // colours.
  mapEditor.palette = &palette.colors;
}
