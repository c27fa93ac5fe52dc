#include "app/main/MainActions.h"

#include <cstdio>
#include <string>

#include "app/core/Keys.h"
#include "app/settings/Remembered.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "color/Colors.h"

namespace {

bool AskYesNo(Editor& ed, const std::string& title, const std::string& text) {
  return ed.ui.Message(title, text, MessageButtons::YesNo) == MessageResult::Yes;
}

// Moves value by delta within first..last and shows it on label; at a bound
// nothing changes. True when it moved.
bool Step(Editor& ed, int& value, int delta, int first, int last, Gadget label) {
  const int next = value + delta;
  if (next < first || next > last) return false;
  value = next;
  ed.ui.SetText(label, std::to_string(value));
  return true;
}

}  // namespace

void ConfirmDefaultFont(Editor& ed) {
  if (!AskYesNo(ed, "Default font...", "Load Atari Default Font ?")) return;
  if (!IsFontNumber(ed.session.CurrentFont)) return;
  ed.doc.FontBank[ed.session.CurrentFont] = FontOfBytes(DefaultFont);
  ed.changes.Font(ed.session.CurrentFont);
}

void StepFont(Editor& ed, int delta) {
  // Every canvas shows the current font.
  if (Step(ed, ed.session.CurrentFont, delta, 1, kFontCount, Gadget::FontNumber))
    ed.changes.Everything();
}
void StepSet(Editor& ed, int delta) {
  if (Step(ed, ed.session.CurrentSet, delta, 1, kSetCount, Gadget::SetNumber))
    ed.changes.Set(ed.session.CurrentSet);
}

void SwitchGfxMode(Editor& ed) {
  // The caption and GfxMode only ever change together, here.
  Session& s = ed.session;
  s.GfxMode = !s.GfxMode;
  ed.ui.SetText(Gadget::GfxButton, s.GfxMode ? "Change FONT" : "Change GFX");
  SwitchButtonColors(s, s.GfxMode);
  ed.changes.Everything();
}

void HandleKeyDown(Editor& ed, int key) {
  if (key >= kKey1 && key <= kKey5) {
    ed.session.HeldDigit = key;
  } else if (key == kKeyD) {
    // Each automatic repeat of a held D toggles once more.
    const bool drawing = ed.ui.IsChecked(Gadget::DrawOnSetCheck);
    ed.session.DrawOnSet = !drawing;
    ed.ui.SetChecked(Gadget::DrawOnSetCheck, !drawing);
    RememberBoxes(ed);
  }
}

void HandleKeyUp(Editor& ed) { ed.session.HeldDigit = 0; }
