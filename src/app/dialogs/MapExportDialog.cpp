/*
 * Writes the view map to a file in the format that the file dialog's filter picks. Export checks
 * the blank code before it asks for a name, then builds the bytes, passes them through the
 * inherited Packed and saves them. Each early return leaves the dialog open, so the user can
 * correct the choice and try again.
 */
#include "app/dialogs/MapExportDialog.h"

#include "document/Numbers.h"

#include <algorithm>

#include "app/core/Editor.h"
#include "app/core/FileCommands.h"
#include "app/settings/Remembered.h"
#include "app/core/Ui.h"
#include "atari/AtariExecutable.h"
#include "atari/MapExport.h"
#include "files/BinaryFile.h"

namespace {

const Font& CurrentFontOf(const Editor& ed) {
  // A current font number that fails the check falls back to font 1 instead of indexing the bank.
  return ed.doc.FontBank[IsFontNumber(ed.session.CurrentFont) ? ed.session.CurrentFont : 1];
}

// Digits only, 0 to 255.
bool ParseCode(const std::string& text, int& code) {
  const std::optional<int> value = ParseNumber(text);
  if (!value || *value > 255) return false;
  code = *value;
  return true;
}

}  // namespace

MapExportDialog::MapExportDialog(Editor& ed) : ed_(ed) {
  const BlankCode blank = DefaultBlankCode(CurrentFontOf(ed));
  blankText_ = std::to_string(blank.code);
  if (!blank.emptyGlyph)
    note_ = "No character of the current font is empty: empty cells become code 0.";
}

bool MapExportDialog::Export() {
  int blank = 0;
  if (!ParseCode(blankText_, blank)) {
    ed_.ui.Message("Error!", "The blank code must be a number from 0 to 255.", MessageButtons::Ok);
    return false;
  }
  const std::span<const MapFormat> formats = MapFormats();
  const FileChoice choice = AskSaveFile(ed_, kTitle, MapFormatFilters(), MapFormatExtensions());
  if (choice.name.empty()) return false;
  const int last = int(formats.size()) - 1;
  // The filter index doubles as the index into MapFormats(), so both lists must keep one order. An
  // index outside is clamped to the nearest end: -1 becomes 0.
  const MapFormat& format = formats[std::size_t(std::clamp(choice.filterIndex, 0, last))];
  const TextOptions options{kMapFirstLine, ChosenLineEnd()};
  const Result<std::vector<uint8_t>> bytes =
      Packed(format, BuildMapFile(ed_.doc.ViewMap, format, uint8_t(blank), options));
  if (!bytes.Ok()) {
    ed_.ui.Message(kTitle, bytes.WhyNot(), MessageButtons::Ok);
    return false;
  }
  if (!SaveBytesOrReport(ed_, WithExtension(choice.name, format.extension), *bytes)) return false;
  Close();
  return true;
}

void ExportViewMap(Editor& ed) {
  MapExportDialog dialog(ed);
  ed.ui.RunMapExportDialog(dialog);
}
