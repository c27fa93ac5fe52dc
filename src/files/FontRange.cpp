/*
 * Keeps the state of the font range dialog, two character codes and whether it is done, and writes
 * the chosen characters' rows out of ExportBuffer.
 */
#include "files/FontRange.h"

#include <cstdio>
#include <vector>

#include "app/State.h"
#include "app/Ui.h"
#include "files/BinaryFile.h"
#include "files/FontFile.h"
#include "font/FontBank.h"

namespace {

bool IsItem(int index) { return index >= 0 && index < FontRangeDialog::kItemCount; }

}  // namespace

FontRangeDialog::FontRangeDialog(int offsetX, int offsetY, int width, int height)
    : offsetX_(offsetX), offsetY_(offsetY), width_(width), height_(height) {}

std::string FontRangeDialog::ItemText(int n) {
  char text[24];
  std::snprintf(text, sizeof text, "$%X (%d)", unsigned(n), n);
  return text;
}

void FontRangeDialog::SelectFrom(int index) {
  if (IsItem(index)) from_ = index;
}

void FontRangeDialog::SelectTo(int index) {
  if (IsItem(index)) to_ = index;
}

void FontRangeDialog::SaveClicked() {
  // Equal ends pass and save a single character of 8 bytes.
  if (from_ > to_) {
    TheUi().Message("Error...", "The range FROM must be less than the range TO !",
                    MessageButtons::Ok);
    return;
  }
  // The rows are cut from ExportBuffer below, so the font has to be packed into it first.
  PackFont(-1);
  const FileChoice choice = TheUi().SaveFile("Save font (.fnt)", kFontFilters);
  if (choice.name.empty()) return;
  // A range keeps the name exactly as entered: it is not a whole font.
  const std::vector<uint8_t> rows(ExportBuffer + 8 * from_, ExportBuffer + 8 * to_ + 8);
  // A cancelled or failed save leaves the dialog open with its selection.
  if (SaveBytesOrReport(choice.name, rows)) closed_ = true;
}
