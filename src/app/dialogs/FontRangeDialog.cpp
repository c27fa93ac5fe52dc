/*
 * Saves a range of the current font's characters, chosen by two list positions. The two Select
 * methods ignore positions outside the list, so SaveClicked has only their order left to check
 * before it asks for a name. The dialog counts as closed only after a successful write; a refused
 * range, a cancel or a failed write leaves it open with the choices kept.
 */
#include "app/dialogs/FontRangeDialog.h"

#include <cstdio>

#include "app/core/Editor.h"
#include "app/core/FileCommands.h"
#include "app/settings/Remembered.h"
#include "app/core/Ui.h"
#include "export/Zx0.h"
#include "files/Codecs.h"
#include "files/FileKinds.h"

namespace {

bool IsItem(int index) { return index >= 0 && index < FontRangeDialog::kItemCount; }

}  // namespace

FontRangeDialog::FontRangeDialog(Editor& ed, int offsetX, int offsetY, int width, int height)
    : ed_(ed), offsetX_(offsetX), offsetY_(offsetY), width_(width), height_(height) {}

std::string FontRangeDialog::ItemText(int n) {
  char text[24];
  // For n = 65 this gives "$41 (65)".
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
  // Equal ends pass this check; only a FROM above TO is refused.
  if (from_ > to_) {
    ed_.ui.Message("Error...", "The range FROM must be less than the range TO !",
                   MessageButtons::Ok);
    return;
  }
  const FileKindInfo& info = InfoOf(FileKind::Range);
  const FileChoice choice = AskSaveFile(ed_, info.saveTitle, info.filters, {});
  if (choice.name.empty()) return;
  // A range keeps the name exactly as entered: it is not a whole font.
  Bytes rows = EncodeFontRange(ed_.doc.FontBank[ed_.session.CurrentFont], from_, to_);
  // Compression works on the encoded rows, so it has to follow EncodeFontRange.
  if (compress_) rows = CompressZx0(rows);
  if (SaveBytesOrReport(ed_, SavedName(info, choice.name, choice.filterIndex), rows))
    closed_ = true;
}

void SaveFontRange(Editor& ed, int offsetX, int offsetY, int width, int height) {
  FontRangeDialog dialog(ed, offsetX, offsetY, width, height);
  ed.ui.RunFontRangeDialog(dialog);
}
