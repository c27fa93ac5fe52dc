#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include "CanvasWidget.h"
#include "Dialogs.h"
#include "export/ImageExportDialog.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

template <class W>
W* Place(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  return widget;
}

}  // namespace

void RunImageExportWindow(QWidget* mainWindow, ImageExportDialog& logic) {
  // No parent: a disabled main window would disable its child windows too.
  QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint);
  dialog.setObjectName("imageExport");
  dialog.setWindowTitle(ImageExportDialog::kTitle);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setFixedSize(logic.Width(), logic.Height());

  Place(new QLabel("Image scale:", &dialog), "imageScaleLabel", 20, 23, 70, 20);
  auto* scales = Place(new QComboBox(&dialog), "imageScale", 100, 20, 40, 20);
  for (const std::string& name : ImageExportDialog::ScaleNames()) scales->addItem(Q(name));
  scales->setCurrentIndex(logic.ScaleIndex());
  auto* saveBmp = Place(new QPushButton("Save BMP", &dialog), "imageSaveBmp", 410, 20, 70, 20);
  auto* sizeLabel =
      Place(new QLabel(Q(logic.SizeLabel()), &dialog), "imageSizeLabel", 260, 23, 130, 20);
  auto* savePng = Place(new QPushButton("Save PNG", &dialog), "imageSavePng", 490, 20, 70, 20);
  auto* scroll = Place(new QScrollArea(&dialog), "imageScroll", 10, 50, 550, 280);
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

  if (mainWindow) {
    dialog.move(mainWindow->pos() + QPoint(logic.OffsetX(), logic.OffsetY()));
    dialog.winId();
    if (mainWindow->windowHandle())
      dialog.windowHandle()->setTransientParent(mainWindow->windowHandle());
    mainWindow->setEnabled(false);
  }
  dialog.exec();
  logic.Close();
  if (mainWindow) {
    mainWindow->setEnabled(true);
    mainWindow->activateWindow();
  }
}
