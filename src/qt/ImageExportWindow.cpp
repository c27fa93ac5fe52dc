#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "CanvasWidget.h"
#include "CaptionFit.h"
#include "Dialogs.h"
#include "ModalDialog.h"
#include "app/ImageExportDialog.h"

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
  scroll->horizontalScrollBar()->setSingleStep(1);
  scroll->verticalScrollBar()->setSingleStep(1);
  auto* canvas = new CanvasWidget(&logic.Preview());
  canvas->setObjectName("imagePreview");
  canvas->resize(logic.Preview().Width(), logic.Preview().Height());
  scroll->setWidget(canvas);

  QObject::connect(scales, &QComboBox::activated, &dialog, [&, sizeLabel, canvas](int index) {
    logic.SelectScale(index);
    sizeLabel->setText(Q(logic.SizeLabel()));
    canvas->resize(logic.Preview().Width(), logic.Preview().Height());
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
  sizeLabel->setText(Q(logic.SizeLabel()));
  RunModal(dialog, mainWindow, logic.OffsetX(), logic.OffsetY());
  logic.Close();
}
