// Edit > Colour ramp... of the map window: the register and the two colours.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include "MapEditorWindow.h"
#include "QtUi.h"
#include "app/dialogs/ColourRamp.h"
#include "app/map/MapEditor.h"

std::function<bool(ColourRamp& ramp)> QtUi::colourRampHook;

bool QtUi::AskColourRamp(ColourRamp& ramp) {
  if (colourRampHook) return colourRampHook(ramp);
  // Lives on the stack and owns the gadgets made below, so they go with it on each return.
  QDialog dialog(MapWindow() ? static_cast<QWidget*>(MapWindow()) : Parent());
  dialog.setWindowTitle(QStringLiteral("Colour ramp"));
  auto* form = new QFormLayout(&dialog);
  auto* reg = new QComboBox(&dialog);
  for (const char* name : kMapRegisterNames) reg->addItem(QString::fromUtf8(name));
  // The register is its position in kMapRegisterNames, so the items must keep that order: the same
  // index is read back after OK.
  reg->setCurrentIndex(ramp.reg);
  form->addRow(QStringLiteral("Register"), reg);
  QSpinBox* colours[2];
  for (int i = 0; i < 2; ++i) {
    colours[i] = new QSpinBox(&dialog);
    // Both colours stay within a byte, which makes the casts to uint8_t below lossless: 255 comes
    // back as 255.
    colours[i]->setRange(0, 255);
    colours[i]->setValue(i == 0 ? ramp.from : ramp.to);
    form->addRow(QString::fromUtf8(i == 0 ? "From colour" : "To colour"), colours[i]);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  // Cancel, Escape or the close box leaves ramp untouched; it is written only after OK.
  if (dialog.exec() != QDialog::Accepted) return false;
  ramp.reg = reg->currentIndex();
  ramp.from = uint8_t(colours[0]->value());
  ramp.to = uint8_t(colours[1]->value());
  return true;
}
