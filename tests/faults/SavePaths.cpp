/*
 * Builds the table of saves that the tests run through, pairing a function that drives the
 * editor's handlers with one that gives the size of the file to expect. The drivers queue the file
 * dialog's answer, and set any dialog hook, before they send the event that needs them. Sizes are
 * either constants wrapped in a function or worked out from the editor's state at the time of the
 * call, so they have to be asked for with the same work in the editor as the save had.
 */
#include "SavePaths.h"

#include "app/dialogs/FontRangeDialog.h"
#include "app/dialogs/ImageExportDialog.h"
#include "app/main/MainEvent.h"
#include "app/dialogs/TextExportDialog.h"
#include "app/view/ViewEditor.h"
#include "export/ImageEncoders.h"
#include "export/ImageExport.h"
#include "export/TextExport.h"
#include "files/FileLayout.h"
#include "support/ScriptedUi.h"

namespace {

// Menu ids of the main window.
constexpr int kSaveProjectMenu = 1, kSaveProjectAsMenu = 2, kSaveFontMenu = 6,
              kSaveRangeMenu = 7, kSaveSetMenu = 27, kSaveAllSetsMenu = 29;

void Answer(ScriptedUi& ui, const std::string& name) { ui.fileAnswers.push_back({name, 0}); }

// The menu id is a template parameter because the run pointer in SavePath can carry no data: an
// instance such as ViaMenu<kSaveSetMenu> is a plain function that fits it.
template <int Menu>
void ViaMenu(FreshEditor& editor, const std::string& target) {
  // Project "Save" takes its name from the session, so an answer queued for it would be left in
  // the queue.
  if (Menu != kSaveProjectMenu) Answer(editor.ui, target);
  editor.Main(Event::Menu(Menu));
}

void ColorsButton(FreshEditor& editor, const std::string& target) {
  Answer(editor.ui, target);
  editor.Main(Event::Press(Gadget::SaveColorsButton));
}

void FontRange(FreshEditor& editor, const std::string& target) {
  // The hook stands in for the user and presses the dialog's save, so it has to be set before the
  // menu event.
  editor.ui.onFontRangeDialog = [](FontRangeDialog& dialog) { dialog.SaveClicked(); };
  Answer(editor.ui, target);
  editor.Main(Event::Menu(kSaveRangeMenu));
}

void ViewMapButton(FreshEditor& editor, const std::string& target) {
  // The view editor is opened through the main window first; the save button's event then goes to
  // View, not to Main.
  editor.Main(Event::Press(Gadget::ViewEditorButton));
  Answer(editor.ui, target);
  editor.View(Event::Press(Gadget::ViewSaveButton));
}

void TextExport(FreshEditor& editor, const std::string& target) {
  editor.ui.onTextExportDialog = [](TextExportDialog& dialog) { dialog.Save(dialog.Lines()); };
  Answer(editor.ui, target);
  editor.Main(Event::Press(Gadget::ExportTextButton));
}

template <ImageFormat Format>
void PictureExport(FreshEditor& editor, const std::string& target) {
  // Format is known at compile time, so the lambda needs no capture to choose between the two
  // saves.
  editor.ui.onImageExportDialog = [](ImageExportDialog& dialog) {
    Format == ImageFormat::Bmp ? dialog.SaveBmp() : dialog.SavePng();
  };
  Answer(editor.ui, target);
  editor.Main(Event::Press(Gadget::ExportImageButton));
}

template <std::size_t Size>
std::size_t Fixed(const Editor&) { return Size; }

const Font& CurrentFont(const Editor& ed) { return ed.doc.FontBank[ed.session.CurrentFont]; }

// Each line of the first format, with CR LF after it.
std::size_t TextSize(const Editor& ed) {
  std::size_t size = 0;
  for (const std::string& line : BuildExportText(CurrentFont(ed), 0)) size += line.size() + 2;
  return size;
}

// A 24-bit BMP of the x1 picture: 54 header bytes and 256 x 64 pixels of three bytes.
constexpr std::size_t kBmpSize = 54 + 256 * 64 * 3;

// A PNG is compressed and its size depends on the pixels, so the picture is drawn and encoded here
// to count its bytes.
std::size_t PngSize(const Editor& ed) {
  PixelBuffer picture;
  DrawExportImage(picture, CurrentFont(ed), ed.doc.colors, ed.session.GfxMode, 0);
  return EncodePng(picture)->size();
}

}  // namespace

// The table is built on the first call and shared by later ones. Labels become test names, so they
// must be unique and hold just letters, digits and underscores; file names may repeat, as "Font"
// and "FontRange" show.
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
