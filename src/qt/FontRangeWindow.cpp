#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "Dialogs.h"
#include "files/FontRange.h"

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
  list->setCurrentIndex(selected);
  return list;
}

// The close box goes through the logic like any other event.
class RangeWindow : public QDialog {
 public:
  explicit RangeWindow(FontRangeDialog& logic)
      : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint),
        logic_(logic) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    logic_.CloseClicked();
    QDialog::closeEvent(event);
  }
  void reject() override {
    logic_.CloseClicked();
    QDialog::reject();
  }

 private:
  FontRangeDialog& logic_;
};

}  // namespace

void RunFontRangeWindow(QWidget* mainWindow, FontRangeDialog& logic) {
  // No parent and no explicit disabling of the main window: the file dialog and
  // message boxes of a save open over the main window and must stay usable.
  // Application modality keeps the main window from taking input meanwhile.
  RangeWindow dialog(logic);
  dialog.setObjectName("fontRange");
  dialog.setWindowTitle(QString::fromUtf8(FontRangeDialog::kTitle));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setFixedSize(logic.Width(), logic.Height());

  QComboBox* from = MakeList(dialog, FontRangeDialog::kFromList, "rangeFrom", logic.From());
  auto* label = new QLabel(QString::fromUtf8(FontRangeDialog::kToText), &dialog);
  PlaceAt(label, FontRangeDialog::kToLabel, "rangeToLabel");
  label->setAlignment(Qt::AlignCenter);
  QComboBox* to = MakeList(dialog, FontRangeDialog::kToList, "rangeTo", logic.To());
  auto* save = new QPushButton(QString::fromUtf8(FontRangeDialog::kSaveText), &dialog);
  PlaceAt(save, FontRangeDialog::kSaveButton, "rangeSave");
  save->setAutoDefault(false);

  QObject::connect(from, &QComboBox::currentIndexChanged, &dialog,
                   [&](int index) { logic.SelectFrom(index); });
  QObject::connect(to, &QComboBox::currentIndexChanged, &dialog,
                   [&](int index) { logic.SelectTo(index); });
  QObject::connect(save, &QPushButton::clicked, &dialog, [&] {
    logic.SaveClicked();
    if (logic.Closed()) dialog.accept();
  });

  if (mainWindow) {
    dialog.move(mainWindow->pos() + QPoint(logic.OffsetX(), logic.OffsetY()));
    dialog.winId();
    if (mainWindow->windowHandle())
      dialog.windowHandle()->setTransientParent(mainWindow->windowHandle());
  }
  if (!logic.Closed()) dialog.exec();
  if (mainWindow) mainWindow->activateWindow();
}
