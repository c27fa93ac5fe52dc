// Every canvas, in every mode, against the literal drawing of LiteralPainting.
#include <gtest/gtest.h>

#include <cstdint>

#include "LiteralPainting.h"
#include "app/State.h"
#include "color/Colors.h"
#include "render/Canvases.h"
#include "support/ScriptedUi.h"

namespace {

struct Scene {
  const char* name;
  int gfx, displayMode, font, grid;
  bool oddColors;  // a BAK that is not black, so blends show
  int currentChar;
};

void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

// Random pixels in every font, a set with some empty cells and a repeated code.
void FillBank(uint32_t seed) {
  for (int f = 1; f <= kFontCount; ++f)
    for (int c = 0; c < kCharCount; ++c)
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
          seed = seed * 1664525u + 1013904223u;
          FontBank[f][c][x][y] = (seed >> 28) & 1;
          // Now and then a damaged value, which shows as a clear pixel.
          if ((seed & 0x3FF) == 7) FontBank[f][c][x][y] = (seed & 0x400) ? 2 : 255;
        }
  for (int n = 0; n < kSetCells; ++n) {
    seed = seed * 1664525u + 1013904223u;
    SetTable[7][n] = n % 4 == 3 ? -1 : int((seed >> 20) % 128);
  }
  SetTable[7][12] = SetTable[7][6];
  CurrentSet = 7;
  PickedChar = 65;
}

class PaintingMatchesLiteral : public ::testing::TestWithParam<Scene> {
 protected:
  void SetUp() override {
    const Scene& s = GetParam();
    FillBank(1234 + s.font);
    GfxMode = s.gfx;
    DisplayMode = s.displayMode;
    CurrentFont = s.font;
    EditorGrid = s.grid;
    CurrentChar = s.currentChar;
    if (s.oddColors) {
      DisplayColors[kLum] = ColorRef(250, 240, 10);
      DisplayColors[kBak] = ColorRef(20, 40, 200);
      DisplayColors[kPf3] = ColorRef(1, 2, 3);
    }
    RepaintAll();
  }
  FreshEditor editor;
};

TEST_P(PaintingMatchesLiteral, EveryCanvas) {
  EXPECT_EQ(FirstDifference(CanvasBuffer(Canvas::CharCanvas), LiteralCharCanvas()), "");
  EXPECT_EQ(FirstDifference(CanvasBuffer(Canvas::SetCanvas), LiteralSetCanvas()), "");
  EXPECT_EQ(FirstDifference(CanvasBuffer(Canvas::FontStrip), LiteralFontStrip()), "");
  EXPECT_EQ(FirstDifference(CanvasBuffer(Canvas::SetThumb), LiteralSetThumb()), "");
  EXPECT_EQ(FirstDifference(CanvasBuffer(Canvas::CharPreview), LiteralCharPreview()), "");
}

// A tile placed partly or wholly off the canvas is clipped like any drawing.
TEST_P(PaintingMatchesLiteral, SetTileAnywhere) {
  const int places[][2] = {{0, 0}, {37, 121}, {-35, -5}, {350, 390}, {-100, 0}, {400, 400}};
  for (const auto& p : places) {
    PixelBuffer& buf = CanvasBuffer(Canvas::SetCanvas);
    buf.Fill(0, 0, 400, 400, kBlack);
    PaintSetTile(33, p[0], p[1]);
    EXPECT_EQ(FirstDifference(buf, LiteralSetTile(33, p[0], p[1])), "")
        << "tile at " << p[0] << "," << p[1];
  }
}

const Scene kScenes[] = {
    {"HiresGrid", 0, 1, 1, 1, false, 17},
    {"HiresNoGridOddColors", 0, 1, 3, 2, true, 127},
    {"HiresMaskOptionIgnored", 0, 2, 8, 1, true, 0},
    {"GfxNormal", 1, 1, 1, 1, false, 5},
    {"GfxNormalNoGridOddColors", 1, 1, 10, 2, true, 64},
    {"MaskFont1", 1, 2, 1, 1, false, 40},
    {"MaskFont8OddColors", 1, 2, 8, 1, true, 65},
    {"MaskFont8NoGrid", 1, 2, 8, 2, true, 3},
    {"MaskFont9HasNoLayer", 1, 2, 9, 1, true, 65},
    {"MaskFont10HasNoLayer", 1, 2, 10, 2, false, 100},
    {"EmptyEditorGfx", 1, 2, 2, 1, true, -1},
};

INSTANTIATE_TEST_SUITE_P(Scenes, PaintingMatchesLiteral, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
