#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "CanvasWidget.h"
#include "Dialogs.h"
#include "color/PalettePicker.h"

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
  palette.setColor(QPalette::Window, QColor::fromRgb(color));
  box->setPalette(palette);
}

// Copies what the picker shows now into the window's fields.
void ShowPicker(const PalettePicker& picker, QLabel* preview, QLabel* picked, QLabel* hover) {
  ShowBackground(preview, picker.PreviewColor());
  picked->setText(QString::fromStdString(picker.PickedText()));
  hover->setText(QString::fromStdString(picker.HoverText()));
}

bool IsPictureEvent(CanvasEventType type) {
  return type != CanvasEventType::Exit && type != CanvasEventType::Wheel;
}

}  // namespace

void RunPalettePickerWindow(QWidget* mainWindow, PalettePicker& picker) {
  // No parent: a disabled main window would disable its child windows too.
  QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint);
  dialog.setObjectName("palettePicker");
  dialog.setWindowTitle(QString::fromUtf8(kPaletteTitle));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setFixedSize(kPaletteWidth, kPaletteHeight);

  const PalettePlace& area = kPalettePictureCanvas;
  auto* canvas = new CanvasWidget(&picker.Picture(), true, &dialog);
  canvas->setObjectName("paletteCanvas");
  canvas->setGeometry(area.x, area.y, area.w, area.h);
  QLabel* preview = MakeField(dialog, kPalettePreview, "palettePreview");
  QLabel* picked = MakeField(dialog, kPalettePickedField, "palettePicked");
  auto* ok = new QPushButton(QString::fromUtf8(kPaletteOkText), &dialog);
  ok->setObjectName("paletteOk");
  ok->setGeometry(kPaletteOkButton.x, kPaletteOkButton.y, kPaletteOkButton.w, kPaletteOkButton.h);
  QLabel* hover = MakeField(dialog, kPaletteHoverField, "paletteHover");
  ShowPicker(picker, preview, picked, hover);

  canvas->SetListener([&](CanvasEventType type, int x, int y, int buttons) {
    if (!IsPictureEvent(type)) return;
    picker.CanvasEvent(x, y, buttons);
    ShowPicker(picker, preview, picked, hover);
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
    picker.Ok();
    dialog.accept();
  });

  if (mainWindow) {
    dialog.move(mainWindow->pos() + QPoint(kPaletteOffsetX, kPaletteOffsetY));
    dialog.winId();
    if (mainWindow->windowHandle()) dialog.windowHandle()->setTransientParent(mainWindow->windowHandle());
    mainWindow->setEnabled(false);
  }
  dialog.exec();
  if (!picker.IsClosed()) picker.Close();
  if (mainWindow) {
    mainWindow->setEnabled(true);
    mainWindow->activateWindow();
  }
}
