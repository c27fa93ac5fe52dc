/*
 * Builds the map export dialog around the logic object it is given and runs it modally. The fields
 * start from the logic's values, each edit goes back to it as it is typed, and the shared foot
 * does the exporting and cancelling.
 */
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "CaptionFit.h"
#include "Dialogs.h"
#include "MapExportButtons.h"
#include "ModalDialog.h"
#include "app/dialogs/MapExportDialog.h"

void RunMapExportWindow(QWidget* mainWindow, MapExportDialog& logic) {
  QDialog dialog;
  PrepareModal(dialog, "mapExport", MapExportDialog::kTitle, 300, 155);

  PlaceGadget(new QLabel("Blank code", &dialog), "mapBlankLabel", 10, 10, 90, 20);
  auto* blank = PlaceGadget(new QLineEdit(&dialog), "mapBlank", 110, 10, 60, 20);
  blank->setText(QString::fromStdString(logic.BlankText()));
  auto* note = PlaceGadget(new QLabel(QString::fromStdString(logic.Note()), &dialog), "mapBlankNote",
                           10, 35, 280, 30);
  note->setWordWrap(true);
  QObject::connect(blank, &QLineEdit::textEdited, &dialog,
                   [&](const QString& text) { logic.SetBlankText(text.toStdString()); });
  PlaceMapExportButtons(dialog, logic, 70);

  FitCaptions(&dialog);
  RunModal(dialog, mainWindow, 100, 100);
  // Reached however the dialog ended, so after Cancel a Close has already been called.
  logic.Close();
}
