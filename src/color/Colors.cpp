/*
 * Keeps the two buttons' drawing colours fit for the mode: a click on a swatch the mode does not
 * allow changes nothing, and a mode switch brings in that mode's pair.
 */
#include "color/Colors.h"

namespace {

// Which swatches a button may take in each mode.
bool Allowed(int swatch, bool gfxMode) {
  if (!gfxMode) return swatch == kLum || swatch == kBak;
  return swatch >= kBak && swatch <= kPf2;
}

}  // namespace

int ChooseSwatchColor(Session& session, int swatch, int button) {
  int& color = button == 1 ? session.LeftColor : session.RightColor;
  if (Allowed(swatch, session.GfxMode)) color = swatch;
  return color;
}

void SwitchButtonColors(Session& session, bool newGfxMode) {
  if (newGfxMode) {
    session.LeftColor = session.SavedLeftColor;
    session.RightColor = session.SavedRightColor;
  } else {
    // Saved before LUM and BAK overwrite the pair; a second call in a row with false would save
    // those two instead.
    session.SavedLeftColor = session.LeftColor;
    session.SavedRightColor = session.RightColor;
    session.LeftColor = kLum;
    session.RightColor = kBak;
  }
}
