/*
 * Writes the chosen part of the editor's map to a file. The filter picked in the file dialog
 * decides the format, ExportAtariMap makes the bytes, and Packed then works on them for that
 * format. A cancel or a failure at any step returns false without closing the dialog.
 */
#include "app/dialogs/AtariMapExportDialog.h"

#include <algorithm>
#include <array>

#include "app/core/Editor.h"
#include "app/core/FileCommands.h"
#include "app/core/Ui.h"
#include "app/settings/Remembered.h"
#include "files/BinaryFile.h"

namespace {

constexpr std::array<AtariMapExportDialog::PartChoice, 2> kParts = {{
    {MapExportPart::Cells, "Cells"},
    {MapExportPart::Rows, "Row table"},
}};

}  // namespace

std::span<const AtariMapExportDialog::PartChoice> AtariMapExportDialog::Parts() { return kParts; }

const char* AtariMapExportDialog::RowsNote() {
  return "Row table: mode, font, 5 colours a row";
}

AtariMapExportDialog::AtariMapExportDialog(Editor& ed)
    : ed_(ed) {}

void AtariMapExportDialog::SelectPart(int index) {
  // An index outside the list is ignored, which keeps part_ valid for Export, where it is used
  // without a check.
  if (index >= 0 && std::size_t(index) < kParts.size()) part_ = index;
}

bool AtariMapExportDialog::Export() {
  const MapExportPart part = kParts[std::size_t(part_)].part;
  const FileChoice choice =
      AskSaveFile(ed_, part == MapExportPart::Rows ? kRowsFileTitle : kCellsFileTitle,
                  MapFormatFilters(), MapFormatExtensions());
  if (choice.name.empty()) return false;
  const std::span<const MapFormat> formats = MapFormats();
  const int last = int(formats.size()) - 1;
  // The clamp keeps the Ui's filter index inside the list: with four formats, 9 would give the
  // last and -1 the first.
  const MapFormat& format = formats[std::size_t(std::clamp(choice.filterIndex, 0, last))];
  const TextOptions options{kMapFirstLine, ChosenLineEnd()};
  Result<std::vector<uint8_t>> bytes = ExportAtariMap(ed_.mapEditor.map, ed_.doc.colors, part, format, options);
  // Packing can fail too, so the check below covers both steps.
  if (bytes.Ok()) bytes = Packed(format, std::move(*bytes));
  if (!bytes.Ok()) {
    ed_.ui.Message(kTitle, bytes.WhyNot(), MessageButtons::Ok);
    return false;
  }
  if (!SaveBytesOrReport(ed_, WithExtension(choice.name, format.extension), *bytes)) return false;
  Close();
  return true;
}
