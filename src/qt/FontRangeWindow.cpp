/*
 * Runs the modal dialog that picks a range of font items and saves it. The gadgets take their
 * places, texts and starting values from the logic object, and changes flow back to it through
 * signals. The logic decides when a save has finished, and it hears of every cancel or close
 * through RangeWindow.
 */
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "CaptionFit.h"
#include "Dialogs.h"
#include "ModalDialog.h"
#include "app/dialogs/FontRangeDialog.h"

namespace {

using Place = FontRangeDialog::Place;

void PlaceAt(QWidget* widget, const Place& place, const char* name) {
  widget->setObjectName(name);
  widget->setGeometry(place.x, place.y, place.width, place.height);
}

QComboBox* MakeList(QDialog& dialog, const Place& place, const char* name, int selected) {
  auto* list = new QComboBox(&dialog);
  PlaceAt(list, place, name);
  list->setEditable(false);
  for (int n = 0; n < FontRangeDialog::kItemCount; ++n)
    list->addItem(QString::fromStdString(FontRangeDialog::ItemText(n)));
  // Set before the caller connects currentIndexChanged, which also fires for changes made by code;
  // otherwise filling the list would reach the logic as a choice.
  list->setCurrentIndex(selected);
  return list;
}

// The close box goes through the logic like any other event.
class RangeWindow : public QDialog {
 public:
  explicit RangeWindow(FontRangeDialog& logic) : logic_(logic) {}

 protected:
  // QDialog may answer a close by calling reject(), which tells the logic again, so CloseClicked
  // must bear two calls for one close.
  void closeEvent(QCloseEvent* event) override {
    logic_.CloseClicked();
    QDialog::closeEvent(event);
  }
  // Escape and the Cancel button arrive here without a close event of their own.
  void reject() override {
    logic_.CloseClicked();
    QDialog::reject();
  }

 private:
  FontRangeDialog& logic_;
};

}  // namespace

void RunFontRangeWindow(QWidget* mainWindow, FontRangeDialog& logic) {
  RangeWindow dialog(logic);
  PrepareModal(dialog, "fontRange", FontRangeDialog::kTitle, logic.Width(), logic.Height());

  QComboBox* from = MakeList(dialog, FontRangeDialog::kFromList, "rangeFrom", logic.From());
  auto* label = new QLabel(QString::fromUtf8(FontRangeDialog::kToText), &dialog);
  PlaceAt(label, FontRangeDialog::kToLabel, "rangeToLabel");
  label->setAlignment(Qt::AlignCenter);
  QComboBox* to = MakeList(dialog, FontRangeDialog::kToList, "rangeTo", logic.To());
  auto* save = new QPushButton(QString::fromUtf8(FontRangeDialog::kSaveText), &dialog);
  PlaceAt(save, FontRangeDialog::kSaveButton, "rangeSave");
  // Neither button is an automatic default, so Enter does not save or cancel by accident.
  save->setAutoDefault(false);
  auto* cancel = new QPushButton(QString::fromUtf8(FontRangeDialog::kCancelText), &dialog);
  PlaceAt(cancel, FontRangeDialog::kCancelButton, "rangeCancel");
  cancel->setAutoDefault(false);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* compress = new QCheckBox(QString::fromUtf8(FontRangeDialog::kCompressText), &dialog);
  PlaceAt(compress, FontRangeDialog::kCompressCheck, "rangeCompress");
  compress->setChecked(logic.Compress());
  QObject::connect(compress, &QCheckBox::toggled, &dialog, [&](bool on) { logic.SetCompress(on); });

  QObject::connect(from, &QComboBox::currentIndexChanged, &dialog,
                   [&](int index) { logic.SelectFrom(index); });
  QObject::connect(to, &QComboBox::currentIndexChanged, &dialog,
                   [&](int index) { logic.SelectTo(index); });
  QObject::connect(save, &QPushButton::clicked, &dialog, [&] {
    logic.SaveClicked();
    // A save that leaves the logic open keeps the dialog up with its choices; only a closed logic
    // ends it.
    if (logic.Closed()) dialog.accept();
  });

  FitCaptions(&dialog);
  // Logic that is already closed by now gets no dialog at all.
  if (!logic.Closed()) RunModal(dialog, mainWindow, logic.OffsetX(), logic.OffsetY());
}
