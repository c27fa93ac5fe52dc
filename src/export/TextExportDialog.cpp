/*
 * Keeps the chosen format and its text in step, starting with format 0, and saves the lines the
 * caller passes in, not its own lines_.
 */
#include "export/TextExportDialog.h"

#include "app/Ui.h"
#include "files/BinaryFile.h"

TextExportDialog::TextExportDialog(int offsetX, int offsetY, int width, int height)
    : offsetX_(offsetX), offsetY_(offsetY), width_(width), height_(height) {
  SelectFormat(0);
}

void TextExportDialog::SelectFormat(int format) {
  if (format < 0 || format >= kExportFormatCount) return;
  format_ = format;
  lines_ = BuildExportText(format);
}

bool TextExportDialog::Save(const std::vector<std::string>& previewLines) {
  const FileChoice choice = TheUi().SaveFile(kSaveTitle, kSaveFilters);
  // An empty name ends the save with nothing written, and the caller sees the same false as for a
  // failed write.
  if (choice.name.empty()) return false;
  // The filter plays no part: a text export always ends in .txt.
  return SaveBytesOrReport(WithExtension(choice.name, ".txt"), EncodeTextLines(previewLines));
}
