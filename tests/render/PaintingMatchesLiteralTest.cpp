// Every canvas, in every mode, against the literal drawing of render/LiteralPainting.h.
#include <gtest/gtest.h>

#include <cstdint>

#include "CanvasCompare.h"
#include "app/core/Repaint.h"
#include "render/Canvases.h"
#include "support/ScriptedUi.h"

namespace {

// One combination of the options that decide how the canvases are drawn; SetUp copies it into the
// document and session.
struct Scene {
  const char* name;
  bool gfx;
  DisplayMode display;
  // Runs from 1 to 10 and also seeds FillBank, so scenes with the same font draw the same random
  // glyphs.
  int font;
  bool grid;
  bool oddColors;  // a BAK that is not black, so blends show
  int currentChar;
};

// GoogleTest finds this by argument lookup, so it must stay in Scene's namespace; without it a
// failure prints the struct's raw bytes.
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

// Random pixels in every font, a set with some empty cells and a repeated code.
void FillBank(Document& doc, Session& session, uint32_t seed) {
  for (int f = 1; f <= kFontCount; ++f)
    for (int c = 0; c < kCharCount; ++c)
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
          // The pixel comes from bit 28, since the low bits of such a generator repeat after short
          // periods; the unsigned product wraps by definition.
          seed = seed * 1664525u + 1013904223u;
          doc.FontBank[f][c].Set(x, y, (seed >> 28) & 1);
        }
  for (int n = 0; n < kSetCells; ++n) {
    seed = seed * 1664525u + 1013904223u;
    // Cells 3, 7, 11 and so on are empty; the others get codes 0 to 127.
    doc.SetTable[7][n] = n % 4 == 3 ? -1 : int((seed >> 20) % 128);
  }
  // Neither 6 nor 12 leaves remainder 3 when divided by 4, so the repeated code is a real one and
  // not -1.
  doc.SetTable[7][12] = doc.SetTable[7][6];
  session.CurrentSet = 7;
  session.PickedChar = 65;
}

class PaintingMatchesLiteral : public ::testing::TestWithParam<Scene> {
 protected:
  void SetUp() override {
    const Scene& s = GetParam();
    FillBank(doc, session, 1234 + s.font);
    session.GfxMode = s.gfx;
    session.Display = s.display;
    session.CurrentFont = s.font;
    session.EditorGrid = s.grid;
    session.CurrentChar = s.currentChar;
    if (s.oddColors) {
      doc.colors.DisplayColors[kLum] = ColorRef(250, 240, 10);
      doc.colors.DisplayColors[kBak] = ColorRef(20, 40, 200);
      doc.colors.DisplayColors[kPf3] = ColorRef(1, 2, 3);
    }
    // The fields above are written directly, which repaints nothing, so this has to come after the
    // last of them.
    RepaintAll(editor.ed);
  }
  // Declared before doc and session, which bind to its members: fields are initialised in this
  // order.
  FreshEditor editor;
  Document& doc = editor.doc;
  Session& session = editor.session;
};

TEST_P(PaintingMatchesLiteral, EveryCanvas) {
  Editor& ed = editor.ed;
  EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::CharCanvas), LiteralCharCanvas(doc, session)), "");
  EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::SetCanvas), LiteralSetCanvas(doc, session)), "");
  EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::FontStrip), LiteralFontStrip(doc, session)), "");
  EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::SetThumb), LiteralSetThumb(doc, session)), "");
  EXPECT_EQ(FirstDifference(ed.CanvasBuffer(Canvas::CharPreview), LiteralCharPreview(doc, session)),
            "");
}

// A tile placed partly or wholly off the canvas is clipped like any drawing.
TEST_P(PaintingMatchesLiteral, SetTileAnywhere) {
  // A tile is 80 pixels square: at -35,-5 its right 45 columns and lower 75 rows remain, and at
  // -100 it ends at column -21, wholly outside.
  const int places[][2] = {{0, 0}, {37, 121}, {-35, -5}, {350, 390}, {-100, 0}, {400, 400}};
  for (const auto& p : places) {
    PixelBuffer buf(kSetCanvasSize, kSetCanvasSize, kBlack);
    PaintSetTile(doc, session, buf, 33, p[0], p[1]);
    EXPECT_EQ(FirstDifference(buf, LiteralSetTile(doc, session, 33, p[0], p[1])), "")
        << "tile at " << p[0] << "," << p[1];
  }
}

const Scene kScenes[] = {
    {"HiresGrid", false, DisplayMode::Normal, 1, true, false, 17},
    {"HiresNoGridOddColors", false, DisplayMode::Normal, 3, false, true, 127},
    {"HiresMaskOptionIgnored", false, DisplayMode::Mask, 8, true, true, 0},
    {"GfxNormal", true, DisplayMode::Normal, 1, true, false, 5},
    {"GfxNormalNoGridOddColors", true, DisplayMode::Normal, 10, false, true, 64},
    {"MaskFont1", true, DisplayMode::Mask, 1, true, false, 40},
    {"MaskFont8OddColors", true, DisplayMode::Mask, 8, true, true, 65},
    {"MaskFont8NoGrid", true, DisplayMode::Mask, 8, false, true, 3},
    {"MaskFont9HasNoLayer", true, DisplayMode::Mask, 9, true, true, 65},
    {"MaskFont10HasNoLayer", true, DisplayMode::Mask, 10, false, false, 100},
    {"EmptyEditorGfx", true, DisplayMode::Mask, 2, true, true, -1},
};

// The scene names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, PaintingMatchesLiteral, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
