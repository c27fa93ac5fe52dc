/*
 * Looks for broken rules in an editor's state and pictures, and describes the first one found as
 * text; an empty text means none was found. The model check compares numbers with their ranges,
 * the colour check looks up each pixel in a list of permitted colours, and the repaint check
 * paints every shown canvas afresh and compares. None of them repairs anything, so tests can call
 * them between events.
 */
#include "support/Invariants.h"

#include <algorithm>
#include <vector>

#include "app/core/Repaint.h"
#include "color/AtariPalette.h"
#include "render/Canvases.h"


namespace {

// Both ends belong to the range.
bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Gives texts such as "CurrentFont is 11".
std::string Fail(const std::string& what, int value) {
  return what + " is " + std::to_string(value);
}

}  // namespace

std::string CheckModelInvariants(const Document& doc, const Session& s) {
  for (const SetCells& set : doc.SetTable)
    for (int32_t cell : set)
      if (!In(cell, -1, 127)) return Fail("a set cell", cell);
  for (const auto& column : doc.ViewMap)
    for (int32_t cell : column)
      if (!In(cell, -1, 127)) return Fail("a map cell", cell);
  // The braces make a list of one font, copied from the bank. The 1 in the message is fixed and
  // does not count pixels.
  for (const Font& font : {doc.FontBank[0]})
    for (const Glyph& g : font)
      if (g != Glyph{}) return Fail("a pixel of font 0, which no one edits,", 1);
  for (int k = 1; k <= 6; ++k)
    if (!In(doc.colors.ColorRegisters[k], 0, 255))
      return Fail("a colour register", doc.colors.ColorRegisters[k]);
  // Entry 0 is no colour of its own: the six registers are 1 to 6, and this one must stay 0.
  if (doc.colors.ColorRegisters[0] != 0) return Fail("colour register 0", doc.colors.ColorRegisters[0]);
  if (!In(s.CurrentFont, 1, 10)) return Fail("CurrentFont", s.CurrentFont);
  if (!In(s.CurrentSet, 1, 100)) return Fail("CurrentSet", s.CurrentSet);
  if (!In(s.CurrentChar, -1, 127)) return Fail("CurrentChar", s.CurrentChar);
  if (!In(s.PickedChar, 0, 127)) return Fail("PickedChar", s.PickedChar);
  if (!In(s.CurrentCell, 0, 24)) return Fail("CurrentCell", s.CurrentCell);
  // The drawing colours permitted depend on the mode: LeftColor 3 is right in Gfx mode and a
  // violation outside it, while 2 is right in both.
  const int lo = s.GfxMode ? 2 : 1, hi = s.GfxMode ? 5 : 2;
  if (!In(s.LeftColor, lo, hi)) return Fail("LeftColor", s.LeftColor);
  if (!In(s.RightColor, lo, hi)) return Fail("RightColor", s.RightColor);
  // The saved colours are held to the Gfx range in either mode.
  if (!In(s.SavedLeftColor, 2, 5)) return Fail("SavedLeftColor", s.SavedLeftColor);
  if (!In(s.SavedRightColor, 2, 5)) return Fail("SavedRightColor", s.SavedRightColor);
  // 0 stands for no digit held; the rest are the character codes of 1 to 5.
  if (s.HeldDigit != 0 && !In(s.HeldDigit, 0x31, 0x35)) return Fail("HeldDigit", s.HeldDigit);
  return {};
}

std::string CheckCanvasColors(Editor& ed) {
  std::vector<Pixel> allowed = {MakePixel(0, 0, 0),       MakePixel(48, 48, 48),
                                MakePixel(64, 64, 64),    MakePixel(80, 80, 80),
                                MakePixel(112, 112, 112), MakePixel(170, 170, 170),
                                kCurrentFrame};
  // Must come before mapAllowed is copied from this list, or the map would lose the display
  // colours.
  for (int k = 1; k <= 6; ++k) allowed.push_back(ed.doc.colors.DisplayPixel(k));
  std::vector<Canvas> plain = {Canvas::FontStrip, Canvas::SetThumb, Canvas::CharPreview,
                               Canvas::AnimCanvas};
  // A closed view editor's map is not shown; it is redrawn when the window opens.
  if (ed.session.ViewEditorOpen) plain.push_back(Canvas::ViewMap);
  // Mask drawing blends colours on the two big canvases; everywhere else only
  // display colours and the fixed greys appear.
  if (!ed.session.MaskDrawing()) {
    plain.push_back(Canvas::SetCanvas);
    plain.push_back(Canvas::CharCanvas);
  }
  // "Atari colours" paints the map in the registers' colours as the Atari shows them.
  std::vector<Pixel> mapAllowed = allowed;
  if (ed.session.ViewAtariColors) {
    const auto& reg = ed.doc.colors.ColorRegisters;
    for (int k = 1; k <= 6; ++k) mapAllowed.push_back(AtariColorOfNumber(reg[std::size_t(k)]));
    // Beside the six registers the map may show one more colour, made from the LUM and BAK
    // registers together.
    mapAllowed.push_back(AtariColorOfNumber(HiResSetColorNumber(reg[kLum], reg[kBak])));
  }
  for (Canvas c : plain) {
    const std::vector<Pixel>& colors = c == Canvas::ViewMap ? mapAllowed : allowed;
    const PixelBuffer& b = ed.CanvasBuffer(c);
    const Pixel* p = b.Data();
    const std::size_t n = std::size_t(b.Width()) * std::size_t(b.Height());
    // Starts as a permitted colour, so skipping pixels equal to it lets nothing wrong through;
    // later it only takes colours that were found in the list.
    Pixel last = allowed[0];
    for (std::size_t i = 0; i < n; ++i) {
      if (p[i] == last) continue;  // runs of one colour are the rule
      if (std::find(colors.begin(), colors.end(), p[i]) == colors.end())
        return "canvas " + std::to_string(int(c)) + " pixel (" + std::to_string(i % b.Width()) +
               "," + std::to_string(i / b.Width()) + ") has a colour that is no display colour";
      last = p[i];
    }
  }
  return {};
}

std::string CheckCanvasesMatchFullRepaint(const Editor& ed, const std::map<Gadget, Pixel>& backgrounds) {
  for (int k = 0; k < kCanvasCount; ++k) {
    const Canvas c = static_cast<Canvas>(k);
    if (c == Canvas::ViewMap && !ed.session.ViewEditorOpen) continue;
    const PixelBuffer& shown = ed.canvases[k];
    // Filled with an unusual colour, so that a pixel the full repaint leaves out is likely to
    // differ from the shown one instead of matching by chance.
    PixelBuffer full(shown.Width(), shown.Height(), MakePixel(1, 2, 3));
    PaintWholeCanvas(ed, c, full);
    const std::size_t n = std::size_t(shown.Width()) * std::size_t(shown.Height());
    if (std::equal(shown.Data(), shown.Data() + n, full.Data())) continue;
    // The buffers are known to differ here, so mismatch stops inside them. The index gives column
    // and row by the width: 805 in a width of 400 is 5,2.
    const std::size_t at = std::size_t(std::mismatch(shown.Data(), shown.Data() + n, full.Data()).first - shown.Data());
    return "canvas " + std::to_string(k) + " pixel (" + std::to_string(at % shown.Width()) + "," +
           std::to_string(at / shown.Width()) + ") differs from a full repaint";
  }
  const struct { Gadget box; int color; } indicators[] = {
      {Gadget::LeftIndicator, ed.session.LeftColor}, {Gadget::RightIndicator, ed.session.RightColor}};
  for (const auto& i : indicators) {
    const auto shown = backgrounds.find(i.box);
    // Colours outside this range are passed over. An indicator that was never given a background
    // counts as wrong, just like one with another colour.
    if (i.color >= kLum && i.color <= kPf2 &&
        (shown == backgrounds.end() || shown->second != ed.doc.colors.DisplayPixel(i.color)))
      return "indicator " + std::to_string(int(i.box)) + " does not show colour " + std::to_string(i.color);
  }
  return {};
}
