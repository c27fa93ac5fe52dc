#pragma once
// What the picture export dialog does, without a toolkit. The shell shows the
// preview buffer in a scroll area whose inner size is the preview's size.
#include <array>
#include <string>

#include "export/ImageExport.h"
#include "pixels/PixelBuffer.h"

struct Editor;

enum class ImageFormat { Bmp, Png };

class ImageExportDialog {
 public:
  static constexpr const char* kTitle = "Export font to image PNG, BMP...";

  // Opens at scale x1 with the preview of the current font drawn.
  ImageExportDialog(Editor& ed, int offsetX, int offsetY, int width, int height);

  int OffsetX() const { return offsetX_; }
  int OffsetY() const { return offsetY_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  static const std::array<std::string, kImageScaleCount>& ScaleNames();
  // "Image size: 256x64" for index 0, and so on.
  static std::string SizeLabel(int scaleIndex);

  int ScaleIndex() const { return scaleIndex_; }
  std::string SizeLabel() const { return SizeLabel(scaleIndex_); }
  const PixelBuffer& Preview() const { return preview_; }

  // A choice in the scale list: the preview is redrawn at that size.
  void SelectScale(int scaleIndex);

  // "Save BMP" / "Save PNG": asks for a name and writes the preview. A
  // cancelled file dialog keeps the dialog open; any other outcome closes it.
  // True when a file was written.
  bool SaveBmp() { return SaveAs(ImageFormat::Bmp); }
  bool SavePng() { return SaveAs(ImageFormat::Png); }
  bool SaveAs(ImageFormat format);

  // The close box.
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }

 private:
  // The current font in the display colours and mode, at the scale.
  void DrawPreview(int scaleIndex);

  Editor& ed_;
  int offsetX_, offsetY_, width_, height_;
  int scaleIndex_ = 0;
  PixelBuffer preview_;
  bool open_ = true;
};

// Runs the picture export dialog at the main window's position plus the offset.
void ExportImageDialog(Editor& ed, int offsetX, int offsetY, int width, int height);
