/*
 * Runs the modal dialog that previews an image at a chosen scale and saves it as BMP or PNG.
 * Choosing a scale has the logic redo its preview, after which the size label and the canvas are
 * brought up to date from it. A save ends the dialog only if the logic then reports itself closed.
 * The layout is settled before the dialog is shown, because the scroll area may have to grow
 * first.
 */
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "CanvasWidget.h"
#include "CaptionFit.h"
#include "Dialogs.h"
#include "ModalDialog.h"
#include "app/dialogs/ImageExportDialog.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void RunImageExportWindow(QWidget* mainWindow, ImageExportDialog& logic) {
  QDialog dialog;
  PrepareModal(dialog, "imageExport", ImageExportDialog::kTitle, logic.Width(), logic.Height());

  PlaceGadget(new QLabel("Image scale:", &dialog), "imageScaleLabel", 20, 23, 70, 20);
  auto* scales = PlaceGadget(new QComboBox(&dialog), "imageScale", 100, 20, 40, 20);
  for (const std::string& name : ImageExportDialog::ScaleNames()) scales->addItem(Q(name));
  scales->setCurrentIndex(logic.ScaleIndex());
  auto* saveBmp = PlaceGadget(new QPushButton("Save BMP", &dialog), "imageSaveBmp", 410, 20, 70, 20);
  auto* sizeLabel =
      PlaceGadget(new QLabel(Q(logic.SizeLabel()), &dialog), "imageSizeLabel", 260, 23, 130, 20);
  auto* savePng = PlaceGadget(new QPushButton("Save PNG", &dialog), "imageSavePng", 490, 20, 70, 20);
  auto* scroll = PlaceGadget(new QScrollArea(&dialog), "imageScroll", 10, 50, 550, 280);
  // The largest preview keeps its whole height with the horizontal scroll
  // bar below it, whatever the style's bar and frame take: the area, and the
  // dialog with it, grow when they would not leave room.
  const int needed = ExportImageHeight(kImageScaleCount - 1) +
                     2 * scroll->frameWidth() +
                     scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
  // The area starts 280 high: if 300 is needed, both it and the dialog grow by 20.
  if (needed > scroll->height()) {
    const int more = needed - scroll->height();
    scroll->resize(scroll->width(), needed);
    dialog.setFixedSize(dialog.width(), dialog.height() + more);
  }
  // Placed after the area has its final height, as it hangs below it. QRect's bottom is top +
  // height - 1, so an ungrown area ends at 50 + 280 - 1 = 329 and the button sits at 336.
  auto* cancel = PlaceGadget(new QPushButton("Cancel", &dialog), "imageCancel", 490,
                             scroll->geometry().bottom() + 7, 70, 20);
  cancel->setAutoDefault(false);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  scroll->horizontalScrollBar()->setSingleStep(1);
  scroll->verticalScrollBar()->setSingleStep(1);
  // No border and a zoom of 1, so the preview's own size is exactly the canvas's size.
  auto* canvas = new CanvasWidget(&logic.Preview());
  canvas->setObjectName("imagePreview");
  canvas->resize(logic.Preview().Width(), logic.Preview().Height());
  // The scroll area takes ownership of the canvas and, not being set to resize it, scrolls over
  // the size given above.
  scroll->setWidget(canvas);

  // The canvas keeps the buffer pointer it was made with, so Preview() must still name the same
  // object after SelectScale.
  QObject::connect(scales, &QComboBox::activated, &dialog, [&, sizeLabel, canvas](int index) {
    logic.SelectScale(index);
    sizeLabel->setText(Q(logic.SizeLabel()));
    canvas->resize(logic.Preview().Width(), logic.Preview().Height());
    // A resize to the same size repaints nothing, so the new picture is asked for explicitly.
    canvas->update();
  });
  auto closeIfDone = [&] {
    if (!logic.IsOpen()) dialog.accept();
  };
  QObject::connect(saveBmp, &QPushButton::clicked, &dialog, [&, closeIfDone] {
    logic.SaveBmp();
    closeIfDone();
  });
  QObject::connect(savePng, &QPushButton::clicked, &dialog, [&, closeIfDone] {
    logic.SavePng();
    closeIfDone();
  });

  // The size label is fitted to its longest text.
  sizeLabel->setText(Q(ImageExportDialog::SizeLabel(kImageScaleCount - 1)));
  FitCaptions(&dialog);
  // Back to the current scale's text, now in the font that fits the longest.
  sizeLabel->setText(Q(logic.SizeLabel()));
  RunModal(dialog, mainWindow, logic.OffsetX(), logic.OffsetY());
  // Reached however the dialog ended, also after a save that had already closed the logic.
  logic.Close();
}
