#pragma once
// What the view map export dialog does, without a toolkit: the code empty
// cells become and the line ends of BASIC, then the file dialog whose filter
// picks the format.
#include <string>

#include "app/dialogs/MapExportChoices.h"

#include "export/TextFormats.h"

struct Editor;

class MapExportDialog : public MapExportChoices {
 public:
  static constexpr const char* kTitle = "Export view map";

  // Opens with the current font's blank code and CR LF line ends.
  explicit MapExportDialog(Editor& ed);

  // "Blank code": as typed; Export refuses anything but 0 to 255.
  const std::string& BlankText() const { return blankText_; }
  void SetBlankText(const std::string& text) { blankText_ = text; }
  // Under the field: why the default is what it is when no glyph is empty.
  const std::string& Note() const { return note_; }


  // "Export...": asks for a name and a format and writes the file; the
  // dialog closes once a file is written. True when one was.
  bool Export();

 private:
  Editor& ed_;
  std::string blankText_;
  std::string note_;
};

void ExportViewMap(Editor& ed);
