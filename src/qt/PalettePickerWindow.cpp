/*
 * Shows the palette picker as a modal dialog. Mouse events on the canvas go to the picker, which
 * holds the state, and its colour and texts are then copied back into the fields. OK tells the
 * picker before the dialog closes, while Cancel and the close box only reject the dialog.
 */
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "CanvasWidget.h"
#include "CaptionFit.h"
#include "Dialogs.h"
#include "ModalDialog.h"
#include "app/dialogs/PalettePicker.h"

namespace {

QLabel* MakeField(QDialog& dialog, const PalettePlace& place, const char* name) {
  auto* field = new QLabel(&dialog);
  field->setObjectName(name);
  field->setGeometry(place.x, place.y, place.w, place.h);
  field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  field->setAlignment(Qt::AlignCenter);
  field->setAutoFillBackground(true);
  return field;
}

void ShowBackground(QLabel* box, Pixel color) {
  QPalette palette = box->palette();
  // fromRgb reads the pixel as 0xAARRGGBB and ignores the alpha, so 0xFFFF0000 gives an opaque
  // red. It shows because MakeField turned on the background fill.
  palette.setColor(QPalette::Window, QColor::fromRgb(color));
  box->setPalette(palette);
}

// The picker's gadgets, in the order of creation.
struct PickerGadgets {
  CanvasWidget* canvas;
  QLabel* preview;
  QLabel* picked;
  QPushButton* ok;
  QLabel* hover;
  QPushButton* cancel;
};

// Qt's tab order follows the order of creation, so moving a block here also changes how the Tab
// key walks the dialog.
PickerGadgets BuildGadgets(QDialog& dialog, const PalettePicker& picker) {
  PickerGadgets g;
  const PalettePlace& area = kPalettePictureCanvas;
  g.canvas = new CanvasWidget(&picker.Picture(), true, &dialog);
  g.canvas->setObjectName("paletteCanvas");
  g.canvas->setGeometry(area.x, area.y, area.w, area.h);
  g.preview = MakeField(dialog, kPalettePreview, "palettePreview");
  g.picked = MakeField(dialog, kPalettePickedField, "palettePicked");
  g.ok = new QPushButton(QString::fromUtf8(kPaletteOkText), &dialog);
  g.ok->setObjectName("paletteOk");
  g.ok->setGeometry(kPaletteOkButton.x, kPaletteOkButton.y, kPaletteOkButton.w, kPaletteOkButton.h);
  g.hover = MakeField(dialog, kPaletteHoverField, "paletteHover");
  g.cancel = new QPushButton(QString::fromUtf8(kPaletteCancelText), &dialog);
  g.cancel->setObjectName("paletteCancel");
  const PalettePlace& c = kPaletteCancelButton;
  g.cancel->setGeometry(c.x, c.y, c.w, c.h);
  // A push button in a dialog is otherwise an auto-default one, and Enter would press Cancel while
  // it has the focus.
  g.cancel->setAutoDefault(false);
  return g;
}

// Copies what the picker shows now into the window's fields.
void ShowPicker(const PalettePicker& picker, const PickerGadgets& g) {
  ShowBackground(g.preview, picker.PreviewColor());
  g.picked->setText(QString::fromStdString(picker.PickedText()));
  g.hover->setText(QString::fromStdString(picker.HoverText()));
}

// Events that are not passed on leave the fields as they were, so the last hover text stays when
// the pointer leaves the canvas.
bool IsPictureEvent(CanvasEventType type) {
  return type != CanvasEventType::Exit && type != CanvasEventType::Wheel;
}

}  // namespace

void RunPalettePickerWindow(QWidget* mainWindow, PalettePicker& picker) {
  QDialog dialog;
  PrepareModal(dialog, "palettePicker", kPaletteTitle, kPaletteWidth, kPaletteHeight);
  const PickerGadgets gadgets = BuildGadgets(dialog, picker);
  ShowPicker(picker, gadgets);

  gadgets.canvas->SetListener([&](CanvasEventType type, int x, int y, int buttons) {
    if (!IsPictureEvent(type)) return;
    picker.CanvasEvent(x, y, buttons);
    ShowPicker(picker, gadgets);
  });
  QObject::connect(gadgets.ok, &QPushButton::clicked, &dialog, [&] {
    picker.Ok();
    dialog.accept();
  });

  QObject::connect(gadgets.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  FitCaptions(&dialog);
  RunModal(dialog, mainWindow, kPaletteOffsetX, kPaletteOffsetY);  // the close box rejects
  // Cancel and the close box end the dialog without a word to the picker, so it is closed here.
  if (!picker.IsClosed()) picker.Close();
}
