#include "support/Invariants.h"

#include <algorithm>
#include <vector>

#include "app/State.h"
#include "color/Colors.h"
#include "render/Canvases.h"

namespace {

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

std::string Fail(const std::string& what, int value) {
  return what + " is " + std::to_string(value);
}

}  // namespace

// The unused slots of the tables keep their start values, so whole tables are
// scanned flat, which keeps the check cheap enough to run after every event.
std::string CheckModelInvariants() {
  const uint8_t* pixels = &FontBank[0][0][0][0];
  for (std::size_t i = 0; i < sizeof FontBank; ++i)
    if (pixels[i] > 1) return Fail("a font pixel", pixels[i]);
  const int32_t* cells = &SetTable[0][0];
  for (std::size_t i = 0; i < sizeof SetTable / sizeof cells[0]; ++i)
    if (!In(cells[i], -1, 127)) return Fail("a set cell", cells[i]);
  const int32_t* map = &ViewMap[0][0];
  for (std::size_t i = 0; i < sizeof ViewMap / sizeof map[0]; ++i)
    if (!In(map[i], -1, 127)) return Fail("a map cell", map[i]);
  for (int n = 0; n < kSetCells; ++n)
    if (SetClipboard[n][0][0] != -1)
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
          if (!In(SetClipboard[n][x][y], 0, 1)) return Fail("a set clipboard pixel", SetClipboard[n][x][y]);
  for (int i = 0; i < 64; ++i)
    if (CharClipboard[i] > 1) return Fail("a char clipboard pixel", CharClipboard[i]);
  for (int k = 1; k <= 6; ++k)
    if (!In(ColorRegisters[k], 0, 255)) return Fail("a colour register", ColorRegisters[k]);
  if (!In(CurrentFont, 1, 10)) return Fail("CurrentFont", CurrentFont);
  if (!In(CurrentSet, 1, 100)) return Fail("CurrentSet", CurrentSet);
  if (!In(CurrentChar, -1, 127)) return Fail("CurrentChar", CurrentChar);
  if (!In(PickedChar, 0, 127)) return Fail("PickedChar", PickedChar);
  if (!In(CurrentCell, 0, 24)) return Fail("CurrentCell", CurrentCell);
  const int lo = GfxMode == 0 ? 1 : 2, hi = GfxMode == 0 ? 2 : 5;
  if (!In(LeftColor, lo, hi)) return Fail("LeftColor", LeftColor);
  if (!In(RightColor, lo, hi)) return Fail("RightColor", RightColor);
  if (!In(SavedLeftColor, 2, 5)) return Fail("SavedLeftColor", SavedLeftColor);
  if (!In(SavedRightColor, 2, 5)) return Fail("SavedRightColor", SavedRightColor);
  if (!In(GfxMode, 0, 1)) return Fail("GfxMode", GfxMode);
  if (!In(DisplayMode, 1, 2)) return Fail("DisplayMode", DisplayMode);
  for (int32_t v : {EditorGrid, DrawOnSet, ViewGrid, ViewSetDraw, ViewOnTop})
    if (!In(v, 1, 2)) return Fail("a two-state option", v);
  if (HeldDigit != 0 && !In(HeldDigit, 0x31, 0x35)) return Fail("HeldDigit", HeldDigit);
  if (!In(ViewEditorOpen, 0, 1)) return Fail("ViewEditorOpen", ViewEditorOpen);
  return {};
}

std::string CheckCanvasColors() {
  std::vector<Pixel> allowed = {MakePixel(0, 0, 0),       MakePixel(48, 48, 48),
                                MakePixel(64, 64, 64),    MakePixel(80, 80, 80),
                                MakePixel(112, 112, 112), MakePixel(170, 170, 170)};
  for (int k = 1; k <= 6; ++k) allowed.push_back(DisplayPixel(k));
  std::vector<Canvas> plain = {Canvas::FontStrip, Canvas::SetThumb, Canvas::CharPreview};
  // A closed view editor's map is not shown; it is redrawn when the window opens.
  if (ViewEditorOpen == 1) plain.push_back(Canvas::ViewMap);
  // Mask drawing blends colours on the two big canvases; everywhere else only
  // display colours and the fixed greys appear.
  if (!(GfxMode == 1 && DisplayMode == 2)) {
    plain.push_back(Canvas::SetCanvas);
    plain.push_back(Canvas::CharCanvas);
  }
  for (Canvas c : plain) {
    const PixelBuffer& b = CanvasBuffer(c);
    const Pixel* p = b.Data();
    const std::size_t n = std::size_t(b.Width()) * std::size_t(b.Height());
    Pixel last = allowed[0];
    for (std::size_t i = 0; i < n; ++i) {
      if (p[i] == last) continue;  // runs of one colour are the rule
      if (std::find(allowed.begin(), allowed.end(), p[i]) == allowed.end())
        return "canvas " + std::to_string(int(c)) + " pixel (" + std::to_string(i % b.Width()) +
               "," + std::to_string(i / b.Width()) + ") has a colour that is no display colour";
      last = p[i];
    }
  }
  return {};
}
