/*
 * Draws the current font into a preview buffer and saves that same buffer as a BMP or PNG file.
 * The constructor and each accepted scale change redraw the preview, and SaveAs encodes whatever
 * it then holds, so the picture in the file has the scale last chosen.
 */
#include "app/dialogs/ImageExportDialog.h"

#include "app/core/Editor.h"
#include "app/core/FileCommands.h"
#include "app/settings/Remembered.h"
#include "app/core/Ui.h"
#include "export/ImageEncoders.h"
#include "files/BinaryFile.h"

namespace {

struct SaveKind {
  const char* title;
  const char* filters;
  const char* extension;
};

const SaveKind& KindOf(ImageFormat format) {
  static const SaveKind bmp = {"Save font to image BMP format (.bmp)",
                               "BMP Image (*.bmp)|*.bmp|All files (*.*)|*", ".bmp"};
  static const SaveKind png = {"Save font to image PNG format (.png)",
                               "PNG Image (*.png)|*.png|All files (*.*)|*", ".png"};
  // Anything but Bmp counts as PNG, and SaveAs picks its encoder by the same test: a new
  // ImageFormat needs a case in both places.
  return format == ImageFormat::Bmp ? bmp : png;
}

}  // namespace

ImageExportDialog::ImageExportDialog(Editor& ed, int offsetX, int offsetY, int width, int height)
    : ed_(ed), offsetX_(offsetX), offsetY_(offsetY), width_(width), height_(height) {
  DrawPreview(0);
}

void ImageExportDialog::DrawPreview(int scaleIndex) {
  // Font, colours and mode are read at the moment of drawing; a later change to them shows only
  // after the next draw.
  DrawExportImage(preview_, ed_.doc.FontBank[ed_.session.CurrentFont], ed_.doc.colors,
                  ed_.session.GfxMode, scaleIndex);
}

const std::array<std::string, kImageScaleCount>& ImageExportDialog::ScaleNames() {
  static const std::array<std::string, kImageScaleCount> names = {"x1", "x2", "x3", "x4"};
  return names;
}

std::string ImageExportDialog::SizeLabel(int scaleIndex) {
  return "Image size: " + std::to_string(ExportImageWidth(scaleIndex)) + "x" +
         std::to_string(ExportImageHeight(scaleIndex));
}

void ImageExportDialog::SelectScale(int scaleIndex) {
  // An index outside the list changes neither the scale nor the preview, so the two stay in step.
  if (scaleIndex < 0 || scaleIndex >= kImageScaleCount) return;
  scaleIndex_ = scaleIndex;
  DrawPreview(scaleIndex);
}

bool ImageExportDialog::SaveAs(ImageFormat format) {
  const SaveKind& kind = KindOf(format);
  const FileChoice choice =
      AskSaveFile(ed_, kind.title, kind.filters, {kind.extension, ""});
  if (choice.name.empty()) return false;
  // Marked closed before encoding and writing, so a failure in either is reported but does not
  // keep the dialog open.
  open_ = false;
  // With "All files (*.*)" the name is used exactly as entered.
  const std::string path =
      choice.filterIndex == 0 ? WithExtension(choice.name, kind.extension) : choice.name;
  const Result<std::vector<uint8_t>> bytes =
      format == ImageFormat::Bmp ? EncodeBmp(preview_) : EncodePng(preview_);
  if (!bytes.Ok()) {
    ed_.ui.Message("Error!", "Cannot save " + path + ": " + bytes.WhyNot(), MessageButtons::Ok);
    return false;
  }
  return SaveBytesOrReport(ed_, path, *bytes);
}

void ExportImageDialog(Editor& ed, int offsetX, int offsetY, int width, int height) {
  ImageExportDialog dialog(ed, offsetX, offsetY, width, height);
  ed.ui.RunImageExportDialog(dialog);
}
