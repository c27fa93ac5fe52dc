#include "QtUi.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStringList>

#include "CanvasWidget.h"
#include "Dialogs.h"
#include "MainWindow.h"

std::function<FileChoice(bool, const std::string&, const std::string&)> QtUi::fileDialogHook;
std::function<MessageResult(const std::string&, const std::string&, MessageButtons)>
    QtUi::messageHook;

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

constexpr bool IsViewGadget(Gadget g) { return static_cast<int>(g) >= 100; }

}  // namespace

QWidget* QtUi::GadgetWidget(Gadget g) const {
  if (IsViewGadget(g)) return ViewEditorGadget(g);
  return window_ ? window_->GadgetWidget(g) : nullptr;
}

QWidget* QtUi::Parent() const { return window_; }

void QtUi::SetText(Gadget g, const std::string& text) {
  QWidget* w = GadgetWidget(g);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(Q(text));
    button->update();
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(Q(text));
  } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
    field->setText(Q(text));
  } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
    frame->setTitle(Q(text));
  }
}

void QtUi::SetChecked(Gadget g, bool ticked) {
  if (auto* button = qobject_cast<QAbstractButton*>(GadgetWidget(g))) {
    const QSignalBlocker quiet(button);
    button->setChecked(ticked);
  }
}

bool QtUi::IsChecked(Gadget g) {
  auto* button = qobject_cast<QAbstractButton*>(GadgetWidget(g));
  return button && button->isChecked();
}

void QtUi::SetBackground(Gadget g, Pixel color) {
  QWidget* w = GadgetWidget(g);
  if (!w) return;
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, QColor(PixelRed(color), PixelGreen(color), PixelBlue(color)));
  w->setPalette(palette);
  w->setAutoFillBackground(true);
  w->update();
}

void QtUi::SetGeometry(Gadget g, int x, int y, int w, int h) {
  if (QWidget* widget = GadgetWidget(g)) widget->setGeometry(x, y, w, h);
}

void QtUi::SetStatusText(int field, const std::string& text) {
  if (!window_) return;
  if (QLabel* label = window_->StatusField(field)) label->setText(Q(text));
}

void QtUi::CanvasPainted(Canvas c) {
  QWidget* w = nullptr;
  if (c == Canvas::ViewMap) w = ViewEditorGadget(Gadget::ViewMapCanvas);
  else if (window_) w = window_->CanvasView(c);
  if (w) w->update();
}

MessageResult QtUi::Message(const std::string& title, const std::string& text,
                            MessageButtons buttons) {
  if (messageHook) return messageHook(title, text, buttons);
  const bool yesNo = buttons == MessageButtons::YesNo;
  QMessageBox box(QMessageBox::NoIcon, Q(title), Q(text),
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, Parent());
  const int answer = box.exec();
  if (!yesNo) return MessageResult::Ok;
  return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
}

QString QtUi::QtNameFilters(const std::string& filters) {
  const QStringList parts = Q(filters).split(u'|');
  QStringList named;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i];
    const QString pattern = parts[i + 1];
    if (!label.contains(QStringLiteral("(%1)").arg(pattern)))
      label += QStringLiteral(" (%1)").arg(QString(pattern).replace(u';', u' '));
    named << label;
  }
  return named.join(QStringLiteral(";;"));
}

FileChoice QtUi::AskFile(bool save, const std::string& title, const std::string& filters) {
  if (fileDialogHook) return fileDialogHook(save, title, filters);
  const QString nameFilters = QtNameFilters(filters);
  const QStringList filterList = nameFilters.split(QStringLiteral(";;"));
  QFileDialog dialog(Parent(), Q(title), QString(), nameFilters);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!filterList.isEmpty()) dialog.selectNameFilter(filterList.first());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  FileChoice choice;
  choice.name = QFile::encodeName(dialog.selectedFiles().first()).toStdString();
  choice.filterIndex = std::max<int>(0, int(filterList.indexOf(dialog.selectedNameFilter())));
  return choice;
}

FileChoice QtUi::OpenFile(const std::string& title, const std::string& filters) {
  return AskFile(false, title, filters);
}

FileChoice QtUi::SaveFile(const std::string& title, const std::string& filters) {
  return AskFile(true, title, filters);
}

void QtUi::RunPalettePicker(PalettePicker& picker) { RunPalettePickerWindow(Parent(), picker); }
void QtUi::RunFontRangeDialog(FontRangeDialog& dialog) { RunFontRangeWindow(Parent(), dialog); }
void QtUi::RunTextExportDialog(TextExportDialog& dialog) { RunTextExportWindow(Parent(), dialog); }
void QtUi::RunImageExportDialog(ImageExportDialog& dialog) {
  RunImageExportWindow(Parent(), dialog);
}

void QtUi::OpenViewWindow() {
  if (editor_) ShowViewEditorWindow(Parent(), *editor_);
}
void QtUi::SetViewOnTop(bool onTop) { SetViewEditorWindowOnTop(onTop); }
