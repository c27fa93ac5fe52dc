#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "CaptionFit.h"
#include "Dialogs.h"
#include "ModalDialog.h"
#include "app/dialogs/AtariMapExportDialog.h"

void RunAtariMapExportWindow(QWidget* mapWindow, AtariMapExportDialog& logic) {
  QDialog dialog;
  PrepareModal(dialog, "atariMapExport", AtariMapExportDialog::kTitle, 300, 120);

  PlaceGadget(new QLabel("Export", &dialog), "mapPartLabel", 10, 10, 90, 20);
  auto* parts = PlaceGadget(new QComboBox(&dialog), "mapPart", 110, 10, 180, 20);
  for (const AtariMapExportDialog::PartChoice& choice : AtariMapExportDialog::Parts())
    parts->addItem(choice.caption);
  parts->setCurrentIndex(logic.PartIndex());
  PlaceGadget(new QLabel(AtariMapExportDialog::RowsNote(), &dialog), "mapPartNote",
              10, 35, 280, 20);
  PlaceGadget(new QLabel("Line ends", &dialog), "mapLineEndLabel", 10, 60, 90, 20);
  auto* lineEnds = PlaceGadget(new QComboBox(&dialog), "mapLineEnd", 110, 60, 180, 20);
  for (const LineEndChoice& choice : LineEndChoices()) lineEnds->addItem(choice.caption);
  lineEnds->setCurrentIndex(logic.LineEndIndex());
  auto* save = PlaceGadget(new QPushButton("Export...", &dialog), "mapExportSave", 120, 90, 80, 20);
  auto* cancel = PlaceGadget(new QPushButton("Cancel", &dialog), "mapExportCancel", 220, 90, 70, 20);

  QObject::connect(parts, &QComboBox::activated, &dialog,
                   [&](int index) { logic.SelectPart(index); });
  QObject::connect(lineEnds, &QComboBox::activated, &dialog,
                   [&](int index) { logic.SelectLineEnd(index); });
  QObject::connect(save, &QPushButton::clicked, &dialog, [&] {
    if (logic.Export()) dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&] {
    logic.Close();
    dialog.reject();
  });

  FitCaptions(&dialog);
  RunModal(dialog, mapWindow, 100, 100);
  logic.Close();
}
