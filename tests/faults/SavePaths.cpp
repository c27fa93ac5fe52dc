#include "SavePaths.h"

#include "app/MainEvent.h"
#include "export/ImageEncoders.h"
#include "export/ImageExport.h"
#include "export/ImageExportDialog.h"
#include "export/TextExport.h"
#include "export/TextExportDialog.h"
#include "files/ColorFile.h"
#include "files/FontFile.h"
#include "files/FontRange.h"
#include "files/ProjectFile.h"
#include "files/SetFile.h"
#include "support/ScriptedUi.h"
#include "view/ViewEditor.h"
#include "view/ViewFile.h"

namespace {

// Menu ids of the main window.
constexpr int kSaveProjectMenu = 1, kSaveProjectAsMenu = 2, kSaveFontMenu = 6,
              kSaveRangeMenu = 7, kSaveSetMenu = 27, kSaveAllSetsMenu = 29;

void Answer(ScriptedUi& ui, const std::string& name) { ui.fileAnswers.push_back({name, 0}); }

template <int Menu>
void ViaMenu(ScriptedUi& ui, const std::string& target) {
  if (Menu != kSaveProjectMenu) Answer(ui, target);
  HandleMainEvent(Event::Menu(Menu));
}

void ColorsButton(ScriptedUi& ui, const std::string& target) {
  Answer(ui, target);
  HandleMainEvent(Event::Press(Gadget::SaveColorsButton));
}

void FontRange(ScriptedUi& ui, const std::string& target) {
  ui.onFontRangeDialog = [](FontRangeDialog& dialog) { dialog.SaveClicked(); };
  Answer(ui, target);
  HandleMainEvent(Event::Menu(kSaveRangeMenu));
}

void ViewMapButton(ScriptedUi& ui, const std::string& target) {
  HandleMainEvent(Event::Press(Gadget::ViewEditorButton));
  Answer(ui, target);
  HandleViewEvent(Event::Press(Gadget::ViewSaveButton));
}

void TextExport(ScriptedUi& ui, const std::string& target) {
  ui.onTextExportDialog = [](TextExportDialog& dialog) { dialog.Save(dialog.Lines()); };
  Answer(ui, target);
  HandleMainEvent(Event::Press(Gadget::ExportTextButton));
}

template <ImageFormat Format>
void PictureExport(ScriptedUi& ui, const std::string& target) {
  ui.onImageExportDialog = [](ImageExportDialog& dialog) {
    Format == ImageFormat::Bmp ? dialog.SaveBmp() : dialog.SavePng();
  };
  Answer(ui, target);
  HandleMainEvent(Event::Press(Gadget::ExportImageButton));
}

template <std::size_t Size>
std::size_t Fixed() { return Size; }

// Each line of the first format, with CR LF after it.
std::size_t TextSize() {
  std::size_t size = 0;
  for (const std::string& line : BuildExportText(0)) size += line.size() + 2;
  return size;
}

// A 24-bit BMP of the x1 picture: 54 header bytes and 256 x 64 pixels of three bytes.
constexpr std::size_t kBmpSize = 54 + 256 * 64 * 3;

std::size_t PngSize() {
  PixelBuffer picture;
  DrawExportImage(picture, 0);
  return EncodePng(picture).size();
}

}  // namespace

const std::vector<SavePath>& SavePaths() {
  static const std::vector<SavePath> paths = {
      {"Font", "saved.fnt", false, ViaMenu<kSaveFontMenu>, Fixed<kFontFileSize>},
      {"FontRange", "saved.fnt", false, FontRange, Fixed<kFontFileSize>},
      {"Set", "saved.set", false, ViaMenu<kSaveSetMenu>, Fixed<kSetFileSize>},
      {"AllSets", "saved.sets", false, ViaMenu<kSaveAllSetsMenu>, Fixed<kAllSetsFileSize>},
      {"Colours", "saved.col", false, ColorsButton, Fixed<kColorFileSize>},
      {"ProjectSaveAs", "saved.proj", false, ViaMenu<kSaveProjectAsMenu>,
       Fixed<kProjectFileSize>},
      {"ProjectSave", "saved.proj", true, ViaMenu<kSaveProjectMenu>, Fixed<kProjectFileSize>},
      {"ViewMap", "saved.ved", false, ViewMapButton, Fixed<kViewFileSize>},
      {"TextExport", "saved.txt", false, TextExport, TextSize},
      {"Bmp", "saved.bmp", false, PictureExport<ImageFormat::Bmp>, Fixed<kBmpSize>},
      {"Png", "saved.png", false, PictureExport<ImageFormat::Png>, PngSize},
  };
  return paths;
}
