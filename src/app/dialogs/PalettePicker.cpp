/*
 * Turns mouse positions on the palette picture into colour numbers and applies the picked one on
 * OK. CanvasEvent keeps hover and pick apart: each cell passed over updates the hover text, and a
 * left press also stores the pick. Ok gives the number to the callback if there is one, otherwise
 * to the document's colours.
 */
#include "app/dialogs/PalettePicker.h"

#include <cstdio>

#include "app/core/Editor.h"
#include "app/core/Events.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "color/AtariPalette.h"
#include "color/PalettePicture.h"

std::string ShortValueText(int number) {
  char text[32];
  std::snprintf(text, sizeof text, "%d, $%X", number, unsigned(number));
  return text;
}

std::string CellValueText(int number) {
  char text[32];
  std::snprintf(text, sizeof text, "%d, $%X%X", number, unsigned(number >> 4) & 15, unsigned(number) & 15);
  return text;
}

PalettePicker::PalettePicker(Editor& ed, int colorIndex)
    : ed_(ed), colorIndex_(colorIndex), preview_(ed.doc.colors.DisplayPixel(colorIndex)) {
  DrawPalettePicture(picture_, ed.palette.colors);
  hoverText_ = pickedText_ = ShortValueText(ed.doc.colors.ColorRegisters[colorIndex]);
}

PalettePicker::PalettePicker(Editor& ed, int start, std::function<void(int number)> apply)
    : ed_(ed), colorIndex_(0), preview_(ed.palette.colors.Of(start)), apply_(std::move(apply)) {
  DrawPalettePicture(picture_, ed.palette.colors);
  hoverText_ = pickedText_ = ShortValueText(start);
}

void PalettePicker::CanvasEvent(int x, int y, int buttons) {
  if (x < 0 || y < 0) return;  // div would round toward zero into column 0
  const int column = x / kPaletteCellPitch, row = y / kPaletteCellPitch;
  if (column < 1 || column > kPaletteColumns || row < 1 || row > kPaletteRows) return;
  // A row down adds 16 and a column right adds 2, so only even numbers occur: row 3, column 5
  // gives 32 + 8 = 40, shown as "40, $28".
  const int number = (row - 1) * 16 + 2 * (column - 1);
  hoverText_ = CellValueText(number);
  // The match is exact: left held together with another button only hovers.
  if (buttons != kLeftButton) return;
  // A loaded palette may hold the grid's own colour: the lines are told by place.
  if (x % kPaletteCellPitch == 0 || y % kPaletteCellPitch == 0) return;
  picked_ = true;
  pickedNumber_ = number;
  preview_ = ed_.palette.colors.Of(number);
  pickedText_ = hoverText_;
}

void PalettePicker::Ok() {
  // With a callback the document is left alone and no repaint is asked for; without a pick the
  // callback is not called.
  if (apply_) {
    if (picked_) apply_(pickedNumber_);
    closed_ = true;
    return;
  }
  if (picked_) {
    ed_.doc.colors.ColorRegisters[colorIndex_] = pickedNumber_;
    // CanvasEvent sets preview_ and pickedNumber_ together, so register and display colour stay a
    // pair.
    ed_.doc.colors.DisplayColors[colorIndex_] = ColorRefOfPixel(preview_);
  }
  ed_.changes.Everything();
  closed_ = true;
}

void PalettePicker::Close() { closed_ = true; }

void OpenPalettePicker(Editor& ed, int colorIndex) {
  if (colorIndex < kLum || colorIndex > kPf3) return;
  PalettePicker picker(ed, colorIndex);
  ed.ui.RunPalettePicker(picker);
}
