#pragma once
// The foot of both map export dialogs: BASIC's line ends, "Compress (ZX0)",
// then Export... and Cancel, from row y down in a dialog 300 pixels wide.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ModalDialog.h"
#include "app/dialogs/MapExportChoices.h"

// Logic is a MapExportChoices with an Export() that is true once a file is written.
template <class Logic>
void PlaceMapExportButtons(QDialog& dialog, Logic& logic, int y) {
  MapExportChoices& choices = logic;
  PlaceGadget(new QLabel("Line ends", &dialog), "mapLineEndLabel", 10, y, 90, 20);
  auto* lineEnds = PlaceGadget(new QComboBox(&dialog), "mapLineEnd", 110, y, 180, 20);
  for (const LineEndChoice& choice : LineEndChoices()) lineEnds->addItem(choice.caption);
  lineEnds->setCurrentIndex(choices.LineEndIndex());
  auto* compress = PlaceGadget(new QCheckBox("Compress (ZX0)", &dialog), "mapCompress", 110, y + 25, 180, 20);
  compress->setChecked(choices.Compress());
  compress->setToolTip("Raw bytes packed as ZX0, for a program that unpacks them");
  QObject::connect(compress, &QCheckBox::toggled, &dialog, [&choices](bool on) { choices.SetCompress(on); });
  auto* save = PlaceGadget(new QPushButton("Export...", &dialog), "mapExportSave", 120, y + 55, 80, 20);
  auto* cancel = PlaceGadget(new QPushButton("Cancel", &dialog), "mapExportCancel", 220, y + 55, 70, 20);
  QObject::connect(lineEnds, &QComboBox::activated, &dialog,
                   [&choices](int index) { choices.SelectLineEnd(index); });
  QObject::connect(save, &QPushButton::clicked, &dialog, [&dialog, &logic] {
    if (logic.Export()) dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog, &choices] {
    choices.Close();
    dialog.reject();
  });
}
