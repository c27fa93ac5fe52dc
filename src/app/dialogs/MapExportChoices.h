#pragma once
// What the two map export dialogs (the view map's and the map editor's)
// share: BASIC's line-end choice and whether the dialog is still open.
#include <cstddef>

#include "export/TextFormats.h"

class MapExportChoices {
 public:
  // "Line ends", an index into LineEndChoices(); CR LF at first.
  int LineEndIndex() const { return lineEnd_; }
  void SelectLineEnd(int index) {
    if (index >= 0 && std::size_t(index) < LineEndChoices().size()) lineEnd_ = index;
  }
  LineEnd ChosenLineEnd() const { return LineEndChoices()[std::size_t(lineEnd_)].end; }

  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }

 protected:
  int lineEnd_ = LineEndIndexOf(LineEnd::CrLf);
  bool open_ = true;
};
