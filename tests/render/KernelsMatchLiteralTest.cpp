// Every canvas painted with each set of kernels this processor runs, in every
// mode, grid on and off, view map open and closed (in display and in Atari
// colours), on random documents, must be the literal painter's picture pixel
// for pixel.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>

#include "CanvasCompare.h"
#include "app/core/Repaint.h"
#include "render/kernels/Kernels.h"
#include "support/ScriptedUi.h"
#include "view/ViewMapPaint.h"

namespace {

enum Mode { kHires, kGfx, kMask };
const char* const kModeNames[] = {"hi-res", "GFX", "Mask"};

// Random pixels in every font, random sets (some cells empty, some codes out
// of range), a random map, random colours, a random font and characters.
void RandomDocument(Document& doc, Session& session, std::mt19937& random) {
  auto below = [&](int n) { return int(random() % unsigned(n)); };
  for (int f = 1; f <= kFontCount; ++f)
    for (Glyph& g : doc.FontBank[f])
      for (uint8_t& row : g.rows) row = uint8_t(random());
  auto code = [&] {
    const int k = below(16);
    return k == 0 ? -1 : k == 1 ? 128 + below(100) : below(kCharCount);
  };
  for (int s = 1; s <= kSetCount; ++s)
    for (int32_t& cell : doc.SetTable[s]) cell = code();
  for (auto& column : doc.ViewMap)
    for (int32_t& cell : column) cell = code();
  // Some fonts with an empty glyph, the blank of the map's empty cells in Atari colours.
  for (int f = 1; f <= kFontCount; ++f)
    if (below(2) == 0) doc.FontBank[f][below(kCharCount)] = Glyph{};
  for (int k = kLum; k <= kPf3; ++k) {
    doc.colors.DisplayColors[k] = ColorRef(below(256), below(256), below(256));
    doc.colors.ColorRegisters[k] = below(256);
  }
  session.CurrentFont = 1 + below(kFontCount);
  session.CurrentSet = 1 + below(kSetCount);
  session.CurrentChar = below(8) == 0 ? -1 : below(kCharCount);
  session.PickedChar = below(kCharCount);
}

class KernelsMatchLiteral : public ::testing::TestWithParam<const Kernels*> {
 protected:
  void SetUp() override {
    std::cout << "[ kernels  ] painting with the " << GetParam()->name << " set\n";
    RecordProperty("kernels", GetParam()->name);
    UseKernels(*GetParam());
  }
  void TearDown() override { UseKernels(before_); }

 private:
  const Kernels& before_ = ActiveKernels();
};

TEST_P(KernelsMatchLiteral, EveryCanvasInEveryMode) {
  std::mt19937 random(2024);
  for (int doc = 0; doc < 4; ++doc) {
    FreshEditor editor;
    RandomDocument(editor.doc, editor.session, random);
    if (doc == 3) editor.session.CurrentFont = 9 + int(random() % 2);  // no next font for Mask
    for (Mode mode : {kHires, kGfx, kMask})
      for (bool grid : {false, true})
        for (bool viewOpen : {false, true}) {
          Session& session = editor.session;
          session.GfxMode = mode != kHires;
          session.Display = mode == kMask ? DisplayMode::Mask : DisplayMode::Normal;
          session.EditorGrid = session.ViewGrid = grid;
          session.ViewEditorOpen = viewOpen;
          SCOPED_TRACE(std::string("document ") + std::to_string(doc) + ", font " +
                       std::to_string(session.CurrentFont) + ", " + kModeNames[mode] +
                       (grid ? ", grid" : ", no grid") + (viewOpen ? ", view map open" : ""));
          Editor& ed = editor.ed;
          const Document& d = editor.doc;
          RepaintAll(ed);
          EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::FontStrip), LiteralFontStrip(d, session)), "");
          EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::SetThumb), LiteralSetThumb(d, session)), "");
          EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::SetCanvas), LiteralSetCanvas(d, session)), "");
          EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::CharCanvas), LiteralCharCanvas(d, session)), "");
          EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::CharPreview), LiteralCharPreview(d, session)), "");
          if (!viewOpen) continue;
          for (bool atari : {false, true}) {
            SCOPED_TRACE(atari ? "Atari colours" : "display colours");
            session.ViewAtariColors = atari;
            PixelBuffer& shown = ed.CanvasBuffer(Canvas::ViewMap);
            PaintWholeCanvas(ed, Canvas::ViewMap, shown);
            EXPECT_EQ(FirstDifference(shown, LiteralViewMap(d, session, -1, -1)), "");
            // The set preview anywhere, partly off the map too.
            const int x = int(random() % 1100) - 90, y = int(random() % 760) - 90;
            PixelBuffer map;
            PaintViewMap(d, session, map, x, y);
            EXPECT_EQ(FirstDifference(map, LiteralViewMap(d, session, x, y)), "")
                << "set preview at " << x << "," << y;
          }
          session.ViewAtariColors = false;
        }
  }
}

INSTANTIATE_TEST_SUITE_P(SupportedSets, KernelsMatchLiteral,
                         ::testing::ValuesIn(SupportedKernels()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
