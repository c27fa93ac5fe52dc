/*
 * Builds the current font's text in the chosen format and saves the lines handed to Save. Those
 * lines, not lines_, go into the file, so edits in the preview are kept; SelectFormat rebuilds
 * lines_ from the font. The chosen line end survives a change of format.
 */
#include "app/dialogs/TextExportDialog.h"

#include "app/core/Editor.h"
#include "app/core/FileCommands.h"
#include "app/settings/Remembered.h"
#include "app/core/Ui.h"
#include "files/BinaryFile.h"

TextExportDialog::TextExportDialog(Editor& ed, int offsetX, int offsetY, int width, int height)
    : ed_(ed), offsetX_(offsetX), offsetY_(offsetY), width_(width), height_(height) {
  SelectFormat(0);
}

void TextExportDialog::SelectFormat(int format) {
  // Checked before storing, because OffersLineEnds indexes the format list with format_ and has no
  // check of its own.
  if (format < 0 || std::size_t(format) >= TextFormats().size()) return;
  format_ = format;
  lines_ = BuildExportText(ed_.doc.FontBank[ed_.session.CurrentFont], format);
}

void TextExportDialog::SelectLineEnd(int index) {
  if (index >= 0 && std::size_t(index) < LineEndChoices().size()) lineEnd_ = index;
}

bool TextExportDialog::Save(const std::vector<std::string>& previewLines) {
  const FileChoice choice =
      AskSaveFile(ed_, kSaveTitle, kSaveFilters, {".txt", ".txt"});
  if (choice.name.empty()) return false;
  // The filter plays no part: a text export always ends in .txt.
  const LineEnd end = OffersLineEnds() ? LineEndChoices()[std::size_t(lineEnd_)].end : LineEnd::CrLf;
  return SaveBytesOrReport(ed_, WithExtension(choice.name, ".txt"),
                           EncodeTextLines(previewLines, end));
}

void ExportTextDialog(Editor& ed, int offsetX, int offsetY, int width, int height) {
  TextExportDialog dialog(ed, offsetX, offsetY, width, height);
  ed.ui.RunTextExportDialog(dialog);
}
