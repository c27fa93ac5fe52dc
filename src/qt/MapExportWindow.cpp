#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CaptionFit.h"
#include "Dialogs.h"
#include "ModalDialog.h"
#include "app/dialogs/MapExportDialog.h"

void RunMapExportWindow(QWidget* mainWindow, MapExportDialog& logic) {
  QDialog dialog;
  PrepareModal(dialog, "mapExport", MapExportDialog::kTitle, 300, 130);

  PlaceGadget(new QLabel("Blank code", &dialog), "mapBlankLabel", 10, 10, 90, 20);
  auto* blank = PlaceGadget(new QLineEdit(&dialog), "mapBlank", 110, 10, 60, 20);
  blank->setText(QString::fromStdString(logic.BlankText()));
  auto* note = PlaceGadget(new QLabel(QString::fromStdString(logic.Note()), &dialog), "mapBlankNote",
                           10, 35, 280, 30);
  note->setWordWrap(true);
  PlaceGadget(new QLabel("Line ends", &dialog), "mapLineEndLabel", 10, 70, 90, 20);
  auto* lineEnds = PlaceGadget(new QComboBox(&dialog), "mapLineEnd", 110, 70, 180, 20);
  for (const LineEndChoice& choice : LineEndChoices()) lineEnds->addItem(choice.caption);
  lineEnds->setCurrentIndex(logic.LineEndIndex());
  auto* save = PlaceGadget(new QPushButton("Export...", &dialog), "mapExportSave", 120, 100, 80, 20);
  auto* cancel = PlaceGadget(new QPushButton("Cancel", &dialog), "mapExportCancel", 220, 100, 70, 20);

  QObject::connect(blank, &QLineEdit::textEdited, &dialog,
                   [&](const QString& text) { logic.SetBlankText(text.toStdString()); });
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
  RunModal(dialog, mainWindow, 100, 100);
  logic.Close();
}
