#include "app/MainActions.h"

#include <string>

#include "app/Keys.h"
#include "app/State.h"
#include "app/Ui.h"
#include "color/Colors.h"
#include "color/Swatches.h"
#include "font/FontBank.h"
#include "render/Canvases.h"

namespace {

bool AskYesNo(const std::string& title, const std::string& text) {
  return TheUi().Message(title, text, MessageButtons::YesNo) == MessageResult::Yes;
}

// Moves value by delta within first..last and shows it on label; at a bound
// nothing changes and nothing is repainted.
void Step(int32_t& value, int delta, int first, int last, Gadget label) {
  const int next = value + delta;
  if (next < first || next > last) return;
  value = next;
  TheUi().SetText(label, std::to_string(value));
  RepaintAll();
}

}  // namespace

bool ConfirmExit() { return AskYesNo("Exit...", "Exit ?"); }

void ConfirmDefaultFont() {
  if (!AskYesNo("Default font...", "Load Atari Default Font ?")) return;
  LoadDefaultFont();
  UnpackFont(CurrentFont);
  RepaintAll();
}

void StepFont(int delta) { Step(CurrentFont, delta, 1, kFontCount, Gadget::FontNumber); }
void StepSet(int delta) { Step(CurrentSet, delta, 1, kSetCount, Gadget::SetNumber); }

void SwitchGfxMode() {
  // The caption and GfxMode only ever change together, here.
  GfxMode = GfxMode == 0 ? 1 : 0;
  TheUi().SetText(Gadget::GfxButton, GfxMode == 1 ? "Change FONT" : "Change GFX");
  SwitchButtonColors(GfxMode);
  UpdateButtonIndicators();
  RepaintAll();
}

void HandleKeyDown(int key) {
  if (key >= kKey1 && key <= kKey5) {
    HeldDigit = key;
  } else if (key == kKeyD) {
    // Each automatic repeat of a held D toggles once more.
    const bool drawing = TheUi().IsChecked(Gadget::DrawOnSetCheck);
    DrawOnSet = drawing ? 2 : 1;
    TheUi().SetChecked(Gadget::DrawOnSetCheck, !drawing);
  }
}

void HandleKeyUp() { HeldDigit = 0; }
