#include <string>

#include "app/core/UsageCounts.h"
#include "app/core/HitRegion.h"
#include "app/main/MainActions.h"
#include "app/main/MainLayout.h"
#include "app/core/Repaint.h"
#include "app/core/Strokes.h"
#include "app/core/Ui.h"
#include "app/history/Unsaved.h"
#include "color/Colors.h"
#include "font/CharOps.h"
#include "font/Sets.h"

namespace {

// The mouse button that is held alone (1 left, 2 right), or 0: with both
// buttons or none nothing is drawn or placed.
int LoneButton(int buttons) {
  return buttons == kLeftButton || buttons == kRightButton ? buttons : 0;
}

// The code in cell n of the current set; -1 when the cell is empty.
int CodeInCell(const Editor& ed, int n) {
  const int set = ed.session.CurrentSet;
  if (!IsSetNumber(set) || n < 0 || n >= kSetCells) return -1;
  const int code = ed.doc.SetTable[set][n];
  return code >= 0 && code < kCharCount ? code : -1;
}

void SetCanvasEvent(Editor& ed, const Event& e) {
  const int button = LoneButton(e.buttons);
  if (button == 0) return;
  Session& s = ed.session;
  const int pixel = FindHitRegion(kSetPixelFirst, kSetPixelLast, e.x, e.y);
  const int tile = FindHitRegion(kTileFirst, kTileLast, e.x, e.y);
  if (tile != -1) {
    s.CurrentCell = tile - kTileFirst;
    MakeCharCurrent(ed, CodeInCell(ed, s.CurrentCell));
  }
  if (s.DrawOnSet && pixel != -1 && s.CurrentChar != -1) {
    const HitRegion& r = HitRegionTable[pixel];
    PaintPixel(ed.doc, s, s.CurrentChar, r.Col, r.Row, button);
    ed.changes.Glyph(s.CurrentFont, s.CurrentChar, uint8_t(1 << r.Row));
  }
}

void CharCanvasEvent(Editor& ed, const Event& e) {
  const int button = LoneButton(e.buttons);
  if (button == 0) return;
  const int cell = FindHitRegion(kEditorFirst, kEditorLast, e.x, e.y);
  if (cell == -1 || ed.session.CurrentChar == -1) return;
  const HitRegion& r = HitRegionTable[cell];
  PaintPixel(ed.doc, ed.session, ed.session.CurrentChar, r.Col, r.Row, button);
  ed.changes.Glyph(ed.session.CurrentFont, ed.session.CurrentChar, uint8_t(1 << r.Row));
}

// The editor follows the cell last picked on the set canvas, whichever
// cell of the thumbnail changed.
void SetThumbEvent(Editor& ed, const Event& e) {
  const int button = LoneButton(e.buttons);
  if (button == 0) return;
  const int cell = FindHitRegion(kThumbFirst, kThumbLast, e.x, e.y);
  if (cell == -1) return;
  const int n = cell - kThumbFirst;
  Session& s = ed.session;
  PlaceCell(ed.doc, s, n, button == kLeftButton ? Placement::Place : Placement::Erase);
  // The editor re-reads the current cell; what is placed stays picked.
  s.CurrentChar = CodeInCell(ed, s.CurrentCell);
  ShowCurrentCode(ed);
  ed.changes.Set(s.CurrentSet);
  ed.changes.Whole(Canvas::CharCanvas);
}

void FontStripEvent(Editor& ed, const Event& e) {
  // Leaving the strip gives the first status field back to the unsaved mark,
  // and the second its own text.
  if (e.type == CanvasEventType::Exit) {
    ed.ui.SetStatusText(1, kFontStatusText);
    if (IsModified(ed)) ed.ui.SetStatusText(0, "Modified");
    return;
  }
  int code = FindHitRegion(kStripFirst, kStripLast, e.x, e.y);
  if (code == -1) return;
  code %= kCharCount;  // the lower, inverse block shows the same characters
  Session& s = ed.session;
  if (e.type == CanvasEventType::LeftClick) {
    if (s.HeldDigit != 0) {
      AppendToRow(ed.doc, s, code, s.HeldDigit);
      ed.changes.Set(s.CurrentSet);
      ed.ui.SetText(Gadget::CharCode, CodeText(code));
    } else {
      MakeCharCurrent(ed, code);
    }
  }
  ed.ui.SetStatusText(0, "Char: " + CodeText(code));
  // While the mouse is over the strip, the font's field tells how often the
  // character under it is used.
  ed.ui.SetStatusText(1, kFontStatusText + std::to_string(s.CurrentFont) + ", " + CodeText(code) + " " +
                             UseCountText(ed, s.CurrentFont, code));
}

int SwatchIndex(Gadget g) {
  switch (g) {
    case Gadget::LumSwatch: return kLum;
    case Gadget::BakSwatch: return kBak;
    case Gadget::Pf0Swatch: return kPf0;
    case Gadget::Pf1Swatch: return kPf1;
    case Gadget::Pf2Swatch: return kPf2;
    case Gadget::Pf3Swatch: return kPf3;
    default: return 0;
  }
}

// Only click events choose a colour; presses and moves are ignored.
void SwatchEvent(Editor& ed, int swatch, CanvasEventType type) {
  if (type == CanvasEventType::LeftClick)
    ChooseSwatchColor(ed.session, swatch, 1);
  else if (type == CanvasEventType::RightClick)
    ChooseSwatchColor(ed.session, swatch, 2);
  else
    return;
  ed.changes.Indicators();
}

}  // namespace

bool HandleCanvasEvent(Editor& ed, const Event& e) {
  switch (e.gadget) {
    case Gadget::SetCanvas:
      FollowStroke(ed.stroke, kSetCanvasGeometry.Pixels(), e,
                   [&](const Event& at) { SetCanvasEvent(ed, at); });
      return true;
    case Gadget::CharCanvas:
      FollowStroke(ed.stroke, kCharCanvasGeometry.Pixels(), e,
                   [&](const Event& at) { CharCanvasEvent(ed, at); });
      return true;
    case Gadget::SetThumb: SetThumbEvent(ed, e); return true;
    case Gadget::FontStrip: FontStripEvent(ed, e); return true;
    default: break;
  }
  const int swatch = SwatchIndex(e.gadget);
  if (swatch == 0) return false;
  SwatchEvent(ed, swatch, e.type);
  return true;
}
