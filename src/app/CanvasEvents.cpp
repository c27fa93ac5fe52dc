#include <cstdio>
#include <string>

#include "app/MainActions.h"
#include "app/State.h"
#include "app/Ui.h"
#include "color/Colors.h"
#include "color/Swatches.h"
#include "font/CharOps.h"
#include "font/Sets.h"
#include "render/Canvases.h"

namespace {

// "$41 (65)": upper-case hex without leading zeros, then decimal.
std::string CodeText(int code) {
  char text[24];
  std::snprintf(text, sizeof text, "$%X (%d)", code, code);
  return text;
}

// The mouse button that is held alone (1 left, 2 right), or 0: with both
// buttons or none nothing is drawn or placed.
int LoneButton(int buttons) {
  return buttons == kLeftButton || buttons == kRightButton ? buttons : 0;
}

// The code in cell n of the current set; -1 when the cell is empty.
int CodeInCell(int n) {
  if (CurrentSet < 1 || CurrentSet > kSetCount || n < 0 || n >= kSetCells) return -1;
  const int code = SetTable[CurrentSet][n];
  return code >= 0 && code < kCharCount ? code : -1;
}

void SetCanvasEvent(const Event& e) {
  const int button = LoneButton(e.buttons);
  if (button == 0) return;
  const int pixel = FindHitRegion(kSetPixelFirst, kSetPixelLast, e.x, e.y);
  const int tile = FindHitRegion(kTileFirst, kTileLast, e.x, e.y);
  if (tile != -1) {
    CurrentCell = tile - kTileFirst;
    CurrentChar = CodeInCell(CurrentCell);
    PaintCharCanvas();
  }
  if (DrawOnSet == 1 && pixel != -1 && CurrentChar != -1) {
    const HitRegion& r = HitRegionTable[pixel];
    PaintPixel(CurrentChar, r.Col, r.Row, button);
    RepaintAll();
  }
}

void CharCanvasEvent(const Event& e) {
  const int button = LoneButton(e.buttons);
  if (button == 0) return;
  const int cell = FindHitRegion(kEditorFirst, kEditorLast, e.x, e.y);
  if (cell == -1 || CurrentChar == -1) return;
  const HitRegion& r = HitRegionTable[cell];
  PaintPixel(CurrentChar, r.Col, r.Row, button);
  RepaintAll();
}

// The editor follows the cell last picked on the set canvas, whichever
// cell of the thumbnail changed.
void SetThumbEvent(const Event& e) {
  const int button = LoneButton(e.buttons);
  if (button == 0) return;
  const int cell = FindHitRegion(kThumbFirst, kThumbLast, e.x, e.y);
  if (cell == -1) return;
  const int n = cell - kThumbFirst;
  if (button == kLeftButton) {
    PlaceCell(n);
    CurrentChar = CodeInCell(CurrentCell);
    RepaintAll();
  } else {
    PlaceCell(n + 50);
    PaintSetThumb();
    PaintSetCanvas();
    CurrentChar = CodeInCell(CurrentCell);
    PaintCharCanvas();
  }
}

void FontStripEvent(const Event& e) {
  int code = FindHitRegion(kStripFirst, kStripLast, e.x, e.y);
  if (code == -1) return;
  code %= kCharCount;  // the lower, inverse block shows the same characters
  if (e.type == CanvasEventType::LeftClick) {
    if (HeldDigit != 0) {
      AppendToRow(code, HeldDigit);
      RepaintAll();
    } else {
      PickedChar = code;
      CurrentChar = code;
      PaintCharPreview();
      PaintCharCanvas();
    }
    TheUi().SetText(Gadget::CharCode, CodeText(code));
  }
  TheUi().SetStatusText(0, "Char: " + CodeText(code));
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
void SwatchEvent(int swatch, CanvasEventType type) {
  if (type == CanvasEventType::LeftClick)
    ChooseSwatchColor(swatch, 1);
  else if (type == CanvasEventType::RightClick)
    ChooseSwatchColor(swatch, 2);
  else
    return;
  UpdateButtonIndicators();
}

}  // namespace

bool HandleCanvasEvent(const Event& e) {
  switch (e.gadget) {
    case Gadget::SetCanvas: SetCanvasEvent(e); return true;
    case Gadget::CharCanvas: CharCanvasEvent(e); return true;
    case Gadget::SetThumb: SetThumbEvent(e); return true;
    case Gadget::FontStrip: FontStripEvent(e); return true;
    default: break;
  }
  const int swatch = SwatchIndex(e.gadget);
  if (swatch == 0) return false;
  SwatchEvent(swatch, e.type);
  return true;
}
