/*
 * Runs the modal dialog that exports a part of the map. The part list and buttons hand each choice
 * straight to the logic object, which is closed once the dialog has ended.
 */
#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include "CaptionFit.h"
#include "Dialogs.h"
#include "MapExportButtons.h"
#include "ModalDialog.h"
#include "app/dialogs/AtariMapExportDialog.h"

void RunAtariMapExportWindow(QWidget* mapWindow, AtariMapExportDialog& logic) {
  QDialog dialog;
  PrepareModal(dialog, "atariMapExport", AtariMapExportDialog::kTitle, 300, 145);

  PlaceGadget(new QLabel("Export", &dialog), "mapPartLabel", 10, 10, 90, 20);
  auto* parts = PlaceGadget(new QComboBox(&dialog), "mapPart", 110, 10, 180, 20);
  for (const AtariMapExportDialog::PartChoice& choice : AtariMapExportDialog::Parts())
    parts->addItem(choice.caption);
  parts->setCurrentIndex(logic.PartIndex());
  PlaceGadget(new QLabel(AtariMapExportDialog::RowsNote(), &dialog), "mapPartNote",
              10, 35, 280, 20);
  // Connected after the initial index is set; activated reports only choices made by the user.
  QObject::connect(parts, &QComboBox::activated, &dialog,
                   [&](int index) { logic.SelectPart(index); });
  PlaceMapExportButtons(dialog, logic, 60);

  FitCaptions(&dialog);
  RunModal(dialog, mapWindow, 100, 100);
  logic.Close();
}
