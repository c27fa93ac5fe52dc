#pragma once
// What the map editor's export dialog does, without a toolkit: the map's
// cells or its row table, the line ends of BASIC, then the file dialog whose
// filter picks the format.
#include <span>
#include <string>

#include "app/dialogs/MapExportChoices.h"

#include "atari/MapExport.h"

struct Editor;

class AtariMapExportDialog : public MapExportChoices {
 public:
  static constexpr const char* kTitle = "Export map";
  // The file dialog's title for each part, in Parts' order.
  static constexpr const char* kCellsFileTitle = "Export map";
  static constexpr const char* kRowsFileTitle = "Export map row table";

  // "Export": what of the map is written, in the list's order.
  struct PartChoice {
    MapExportPart part;
    const char* caption;
  };
  static std::span<const PartChoice> Parts();

  // Opens with the cells and CR LF line ends.
  explicit AtariMapExportDialog(Editor& ed);

  // An index into Parts().
  int PartIndex() const { return part_; }
  void SelectPart(int index);
  // Under the list: what a row of the row table holds.
  static const char* RowsNote();


  // "Export...": asks for a name and a format and writes the file; the
  // dialog closes once a file is written. A map too big for the format is
  // refused with the reason, nothing written and the dialog still open.
  // True when a file was written.
  bool Export();

 private:
  Editor& ed_;
  int part_ = 0;
};
