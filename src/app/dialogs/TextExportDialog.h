#pragma once
// What the text export dialog does, without a toolkit. The shell shows the
// lines in an editable preview and hands them back, edited or not, to Save.
#include <span>
#include <string>
#include <vector>

#include "export/TextExport.h"

struct Editor;

class TextExportDialog {
 public:
  static constexpr const char* kTitle = "Export font as...";
  static constexpr const char* kSaveTitle = "Save export font (.txt)";
  static constexpr const char* kSaveFilters = "Text (*.txt)|*.txt|All files (*.*)|*";

  // Opens at format 0 with the text of the current font already built.
  TextExportDialog(Editor& ed, int offsetX, int offsetY, int width, int height);

  int OffsetX() const { return offsetX_; }
  int OffsetY() const { return offsetY_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The format list; the index of a format is its number.
  std::span<const TextFormat> Formats() const { return TextFormats(); }

  int Format() const { return format_; }
  const std::vector<std::string>& Lines() const { return lines_; }

  // A choice in the format list: the text of that format replaces the preview.
  void SelectFormat(int format);

  // "Line ends", an index into LineEndChoices(), CR LF at first. Only the
  // formats an Atari reads offer the choice; the others end in CR LF.
  bool OffersLineEnds() const { return Formats()[std::size_t(format_)].atariLineEnds; }
  int LineEndIndex() const { return lineEnd_; }
  void SelectLineEnd(int index);

  // "Save": asks for a name and writes the lines as the preview holds them.
  // The dialog stays open. True when a file was written.
  bool Save(const std::vector<std::string>& previewLines);

  // "Cancel" or the close box.
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }

 private:
  Editor& ed_;
  int offsetX_, offsetY_, width_, height_;
  int format_ = 0;
  int lineEnd_ = LineEndIndexOf(LineEnd::CrLf);
  std::vector<std::string> lines_;
  bool open_ = true;
};

// Runs the text export dialog at the main window's position plus the offset.
void ExportTextDialog(Editor& ed, int offsetX, int offsetY, int width, int height);
