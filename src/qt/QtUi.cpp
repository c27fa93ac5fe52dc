/*
 * Carries out the app's requests to its user interface with Qt widgets and hands back the answers.
 * Calls that name a gadget find its widget through the window it belongs to, and have no effect
 * when that window is not open. At most one view, map and usage window is in use at a time, and a
 * finished one counts as closed. Messages and questions for a file, a text or a map size block
 * until answered, unless a hook is set to answer instead.
 */
#include "QtUi.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStringList>

#include "CanvasWidget.h"
#include "CaptionFit.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "MapEditorWindow.h"
#include "RecoveryBar.h"
#include "UsageWindow.h"
#include "ViewEditorWindow.h"
#include "files/BinaryFile.h"

// A hook that is set gets the question in place of the dialog, which is then not built, and its
// answer is returned as it is.
std::function<FileChoice(bool, const std::string&, const std::string&)> QtUi::fileDialogHook;
std::function<MessageResult(const std::string&, const std::string&, MessageButtons)>
    QtUi::messageHook;
std::function<bool(const std::string&, int&, int&)> QtUi::mapSizeHook;
std::function<bool(const std::string&, std::string&)> QtUi::textHook;

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }


}  // namespace

// Null stands for a gadget whose window is closed. The callers rely on it: qobject_cast passes
// null through, so their casts fail and they do nothing.
QWidget* QtUi::GadgetWidget(Gadget g) const {
  switch (WindowOfGadget(g)) {
    case GadgetWindow::Main: return window_ ? window_->GadgetWidget(g) : nullptr;
    case GadgetWindow::View: return ViewGadget(g);
    case GadgetWindow::Map: break;  // the map window is told its state as one value
    case GadgetWindow::Usage: return UsageWindowShown() ? UsageWindowShown()->GadgetWidget(g) : nullptr;
  }
  return nullptr;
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
    // Without the blocker, setting the tick from the app would raise toggled just as a click does.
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
  // A plain widget does not paint its Window colour by itself; the fill makes the new palette
  // visible.
  w->setAutoFillBackground(true);
  w->update();
}

void QtUi::SetEnabled(Gadget g, bool enabled) {
  if (QWidget* w = GadgetWidget(g)) w->setEnabled(enabled);
}

void QtUi::SetGeometry(Gadget g, int x, int y, int w, int h) {
  if (WindowOfGadget(g) == GadgetWindow::View) {
    if (ViewEditorWindow* view = OpenView()) view->PlaceGadget(g, x, y, w, h);
  } else if (WindowOfGadget(g) == GadgetWindow::Main && window_) {
    window_->PlaceGadget(g, x, y, w, h);
  }
}

void QtUi::SetStatusText(int field, const std::string& text) {
  if (!window_) return;
  if (QLabel* label = window_->StatusField(field)) label->setText(Q(text));
}

std::string QtUi::Text(Gadget g) {
  auto* field = qobject_cast<QLineEdit*>(GadgetWidget(g));
  return field ? field->text().toStdString() : std::string();
}

// Offers the picture in two forms, the PNG bytes untouched and a decoded image, so that programs
// asking for either can paste it, with the text beside them.
void QtUi::PutOnClipboard(const std::vector<uint8_t>& png, const std::string& text) {
  auto* data = new QMimeData;
  const QByteArray bytes(reinterpret_cast<const char*>(png.data()), qsizetype(png.size()));
  data->setData(QStringLiteral("image/png"), bytes);
  data->setImageData(QImage::fromData(bytes, "PNG"));
  data->setText(Q(text));
  // The clipboard takes ownership of the data, so the pointer is kept only for ClipboardHolds to
  // recognise it.
  clipboardData_ = data;
  QGuiApplication::clipboard()->setMimeData(data);
}

SystemClipboard QtUi::ClipboardHolds() {
  SystemClipboard held;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // Ours means the very object PutOnClipboard made, not equal content. In that case png stays
  // empty, as it does for an empty clipboard.
  held.ours = data && data == clipboardData_.data();
  if (!data || held.ours) return held;
  QByteArray png;
  // PNG bytes are preferred when they are offered, since they need no decoding and encoding.
  if (data->hasFormat(QStringLiteral("image/png"))) {
    png = data->data(QStringLiteral("image/png"));
  } else if (data->hasImage()) {
    // Another program's picture in a form of its own: as PNG, losslessly.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(data->imageData()).save(&buffer, "PNG");
  }
  held.png.assign(png.begin(), png.end());
  return held;
}

void QtUi::RunAnimationTimer(int msPerFrame) {
  if (window_) window_->RunAnimationTimer(msPerFrame);
}

void QtUi::SetZoom(int zoom) {
  if (window_) window_->ApplyZoom(zoom);
}

void QtUi::CanvasPainted(Canvas c) {
  QWidget* w = nullptr;
  // The view's map canvas lives in a window of its own; other canvases are looked up in the main
  // window. update() only schedules the repaint, so several calls in a row can end in one.
  if (c == Canvas::ViewMap) w = ViewGadget(Gadget::ViewMapCanvas);
  else if (window_) w = window_->CanvasView(c);
  if (w) w->update();
}

namespace {

struct BoxButton {
  const char* text;
  QMessageBox::ButtonRole role;
  MessageResult result;
};

// The order matters: Message makes the first button the default one, and matches the clicked
// button to its result by position.
std::vector<BoxButton> ButtonsOf(MessageButtons buttons) {
  using R = MessageResult;
  switch (buttons) {
    case MessageButtons::Ok: return {{"OK", QMessageBox::AcceptRole, R::Ok}};
    case MessageButtons::YesNo:
      return {{"Yes", QMessageBox::YesRole, R::Yes}, {"No", QMessageBox::NoRole, R::No}};
    case MessageButtons::SaveDiscardCancel:
      return {{"Save", QMessageBox::AcceptRole, R::Save},
              {"Discard", QMessageBox::DestructiveRole, R::Discard},
              {"Cancel", QMessageBox::RejectRole, R::Cancel}};
    case MessageButtons::RecoverDiscardLater:
      return {{"Recover", QMessageBox::AcceptRole, R::Recover},
              {"Discard", QMessageBox::DestructiveRole, R::Discard},
              {"Later", QMessageBox::RejectRole, R::Later}};
    case MessageButtons::KeepDiscard:
      return {{"Keep", QMessageBox::AcceptRole, R::Keep},
              {"Discard", QMessageBox::DestructiveRole, R::Discard}};
  }
  return {};
}

}  // namespace

// Shows the box and returns the result that belongs to the button clicked. When the box closes
// with no button of the list clicked, the answer is SafeAnswer's for that set of buttons.
MessageResult QtUi::Message(const std::string& title, const std::string& text,
                            MessageButtons buttons) {
  if (messageHook) return messageHook(title, text, buttons);
  QMessageBox box(QMessageBox::NoIcon, Q(title), Q(text), QMessageBox::NoButton, Parent());
  const MessageResult safe = SafeAnswer(buttons);
  const std::vector<BoxButton> wanted = ButtonsOf(buttons);
  std::vector<QAbstractButton*> made;
  for (const BoxButton& b : wanted) {
    QPushButton* button = box.addButton(QString::fromUtf8(b.text), b.role);
    made.push_back(button);
    // Escape and the close box then press this button, so dismissing the box gives the safe answer
    // too.
    if (b.result == safe) box.setEscapeButton(button);
  }
  // The first button is the default one, except where it would throw work
  // away: a Yes/No box keeps Qt's choice.
  if (buttons != MessageButtons::YesNo) box.setDefaultButton(static_cast<QPushButton*>(made[0]));
  // A box sized for a short text would have the window manager cut its
  // title ("Defau… ont…"): a spacer across the layout keeps it wide enough.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(TitleWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  box.exec();
  // made and wanted were filled in the same order, so index i is the same button in both.
  for (size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return wanted[i].result;
  return safe;
}

namespace {

// Qt's own pattern of a name filter: the caption, then the patterns in the
// last parentheses.
const QRegularExpression& FilterPattern() {
  // The first group is greedy and the second holds no parentheses, so of several bracketed parts
  // only the last one is taken as the patterns.
  static const QRegularExpression pattern(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
  return pattern;
}

// A file dialog that gives a typed name the extension of the filter chosen
// before it asks whether to replace the file, as the name will be saved.
class NamingFileDialog : public QFileDialog {
 public:
  NamingFileDialog(QWidget* parent, const QString& title, const QString& filters,
                   const std::vector<std::string>& extensions)
      : QFileDialog(parent, title, QString(), filters) {
    extensions_ = extensions;
    // A native dialog goes by the default suffix, which Qt adds to names without a dot.
    connect(this, &QFileDialog::filterSelected, this, [this] {
      // The suffix is set without its dot: mid(1) turns ".png" into "png" and leaves an empty
      // extension empty.
      setDefaultSuffix(Extension().mid(1));
      // A name that ends in another filter's extension takes the new one's.
      auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // The field is found by the name Qt's own dialog gives it; a native dialog may have none,
      // and then only the suffix above applies.
      if (!field || field->text().isEmpty()) return;
      const QString named = Named(field->text());
      // A name that would merely gain the extension is left as typed. With ".png" chosen, "font"
      // stays, while "font.bmp", if ".bmp" belongs to another filter, becomes "font.png".
      if (named != field->text() && named != field->text() + Extension()) field->setText(named);
    });
  }

  // The name is settled before the base class runs, because that is where Qt asks about replacing
  // an existing file: asked earlier, the question would be about a different file from the one
  // written.
  void accept() override {
    setDefaultSuffix(Extension().mid(1));  // the filter may have changed without a signal
    const QStringList files = selectedFiles();
    if (files.size() == 1) {
      const QString name = files.first();
      const QString named = Named(name);
      // A folder typed or selected here is entered rather than saved to, so it must not get an
      // extension.
      if (!QFileInfo(name).isDir() && named != name) {
        // selectFile leaves alone a name field that has the focus.
        if (QWidget* focus = focusWidget()) focus->clearFocus();
        selectFile(named);
      }
    }
    QFileDialog::accept();
  }

  // The name as the filter chosen names it: with its extension, which
  // replaces another filter's (WithFilterExtension).
  QString Named(const QString& name) const {
    return Q(WithFilterExtension(name.toStdString(), extensions_, FilterIndex()));
  }

  // The index of the filter chosen: Qt names it in full or, hiding the
  // details, by its caption alone.
  int FilterIndex() const {
    const QString chosen = selectedNameFilter();
    const QStringList filters = nameFilters();
    for (qsizetype i = 0; i < filters.size(); ++i)
      if (filters[i] == chosen || QtUi::ShownFilter(filters[i]) == chosen) return int(i);
    // With no match the first filter counts as chosen, so the index is usable even when the dialog
    // has no filters.
    return 0;
  }

  QString Extension() const {
    const std::size_t i = std::size_t(FilterIndex());
    // An open dialog is built with no extensions, so it gets an empty string here and no suffix is
    // added to the names typed.
    return i < extensions_.size() ? Q(extensions_[i]) : QString();
  }

 private:
  std::vector<std::string> extensions_;
};

}  // namespace

// Turns the app's filter list, caption and patterns in turn between bars, into Qt's.
// "Images|*.png;*.bmp" becomes "Images (*.png *.bmp) (*.png *.bmp)": the patterns appear twice
// because the dialog hides the last brackets, and the first pair stays visible. A caption that
// already ends in brackets gets only the second pair. A last part without a partner is dropped.
QString QtUi::QtNameFilters(const std::string& filters) {
  const QStringList parts = Q(filters).split(u'|');
  QStringList named;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString caption = parts[i];
    const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
    if (!FilterPattern().match(caption).hasMatch())
      caption += QStringLiteral(" (%1)").arg(patterns);
    // Both values go into one arg call, so a percent sign and digit inside the caption are not
    // taken for a place marker.
    named << QStringLiteral("%1 (%2)").arg(caption, patterns);
  }
  return named.join(QStringLiteral(";;"));
}

// Gives the name as the dialog shows it with details hidden: "Images (*.png *.bmp) (*.png *.bmp)"
// becomes "Images (*.png *.bmp)". A filter without brackets comes back unchanged.
QString QtUi::ShownFilter(const QString& nameFilter) {
  const QRegularExpressionMatch m = FilterPattern().match(nameFilter);
  return m.hasMatch() ? m.captured(1).trimmed() : nameFilter;
}

// Sets the place for the next file question only; AskFile clears it. The name is used just for
// saving, the folder for opening as well.
void QtUi::StartFileDialogAt(const std::string& folder, const std::string& name) {
  startFolder_ = folder;
  startName_ = name;
}

// The one path behind the open and save calls. A cancelled dialog returns a default FileChoice;
// otherwise the choice carries the file name and the index of the filter in use.
FileChoice QtUi::AskFile(bool save, const std::string& title, const std::string& filters,
                         const std::vector<std::string>& extensions) {
  const QString folder = QFile::decodeName(startFolder_.c_str());
  const QString name = QFile::decodeName(startName_.c_str());
  // Cleared before the hook or the dialog can return, so a cancelled question does not leave its
  // start place to a later, unrelated one.
  startFolder_.clear();
  startName_.clear();
  if (fileDialogHook) return fileDialogHook(save, title, filters);
  const QString nameFilters = QtNameFilters(filters);
  const QStringList filterList = nameFilters.split(QStringLiteral(";;"));
  NamingFileDialog dialog(Parent(), Q(title), nameFilters,
                          save ? extensions : std::vector<std::string>{});
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!filterList.isEmpty()) dialog.selectNameFilter(filterList.first());
  // filterSelected reports the user's own choices, so the suffix of the filter it opens with is
  // set by hand.
  dialog.setDefaultSuffix(dialog.Extension().mid(1));
  // A folder that has gone since is passed over: the dialog opens where it would.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
  // The name offered last time, in the extension of the filter it opens with.
  if (save && !name.isEmpty()) dialog.selectFile(dialog.Named(name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  FileChoice choice;
  // encodeName turns the name back into the bytes the file system uses, the reverse of the
  // decodeName calls above.
  choice.name = QFile::encodeName(dialog.selectedFiles().first()).toStdString();
  choice.filterIndex = dialog.FilterIndex();
  return choice;
}

FileChoice QtUi::OpenFile(const std::string& title, const std::string& filters) {
  return AskFile(false, title, filters);
}

FileChoice QtUi::SaveFile(const std::string& title, const std::string& filters) {
  return AskFile(true, title, filters);
}

FileChoice QtUi::SaveFileWithExtensions(const std::string& title, const std::string& filters,
                                        const std::vector<std::string>& extensions) {
  return AskFile(true, title, filters, extensions);
}

void QtUi::RunPalettePicker(PalettePicker& picker) { RunPalettePickerWindow(Parent(), picker); }
void QtUi::RunFontRangeDialog(FontRangeDialog& dialog) { RunFontRangeWindow(Parent(), dialog); }
void QtUi::RunTextExportDialog(TextExportDialog& dialog) { RunTextExportWindow(Parent(), dialog); }
void QtUi::RunMapExportDialog(MapExportDialog& dialog) { RunMapExportWindow(Parent(), dialog); }
void QtUi::RunAtariMapExportDialog(AtariMapExportDialog& dialog) {
  // Over the map window it belongs to.
  QWidget* over = MapWindow() ? static_cast<QWidget*>(MapWindow()) : Parent();
  RunAtariMapExportWindow(over, dialog);
}
void QtUi::RunImageExportDialog(ImageExportDialog& dialog) {
  RunImageExportWindow(Parent(), dialog);
}

void QtUi::RunReduceDialog(ReduceDialog& dialog) { RunReduceWindow(Parent(), dialog); }

// A window that is done can still exist for a while before it is deleted. Treating it as absent
// keeps requests away from it and lets OpenViewWindow make a new one at once.
ViewEditorWindow* QtUi::OpenView() const {
  return view_ && !view_->Finished() ? view_.data() : nullptr;
}

QWidget* QtUi::ViewGadget(Gadget g) const {
  ViewEditorWindow* view = OpenView();
  return view ? view->GadgetWidget(g) : nullptr;
}

void QtUi::OpenViewWindow() {
  // Without an editor there is nothing to show, and a second call while the window is open changes
  // nothing.
  if (!editor_ || OpenView()) return;
  view_ = new ViewEditorWindow(Parent(), *editor_);
  view_->show();
}

std::string QtUi::ToolkitVersion() { return std::string("Qt ") + qVersion(); }

void QtUi::SetViewOnTop(bool onTop) {
  if (ViewEditorWindow* view = OpenView()) view->SetOnTop(onTop);
}

MapEditorWindow* QtUi::MapWindow() const { return map_ && !map_->Finished() ? map_.data() : nullptr; }

void QtUi::OpenMapWindow() {
  if (!editor_ || MapWindow()) return;
  map_ = new MapEditorWindow(Parent(), *editor_);
  map_->show();
  // The failure may have been reported before this window existed, so the stored text is shown
  // again here.
  if (!recoveryFailure_.empty()) ::ShowRecoveryFailure(map_->statusBar(), Q(recoveryFailure_));
}

void QtUi::MapPainted() {
  if (MapEditorWindow* map = MapWindow()) map->ShowPainted();
}

void QtUi::ShowMapWindow(const MapWindowShown& shown) {
  if (MapEditorWindow* map = MapWindow()) map->Show(shown);
}

void QtUi::ShowRecoveryFailure(const std::string& text) {
  // Stored even when no window is open to show it, for a map window opened later. The calls below
  // need the leading colons, as this method hides the free function of the same name.
  recoveryFailure_ = text;
  if (window_) ::ShowRecoveryFailure(window_->statusBar(), Q(text));
  if (MapEditorWindow* map = MapWindow()) ::ShowRecoveryFailure(map->statusBar(), Q(text));
}

void QtUi::ShowViewMapArea(int x, int y, int w, int h) {
  if (ViewEditorWindow* view = OpenView()) view->ShowMapArea(x, y, w, h);
}

UsageWindow* QtUi::UsageWindowShown() const {
  return usage_ && !usage_->Finished() ? usage_.data() : nullptr;
}

void QtUi::OpenUsageWindow() {
  if (!editor_ || UsageWindowShown()) return;
  usage_ = new UsageWindow(Parent(), *editor_);
  usage_->show();
}

void QtUi::ShowUsage(const UsageShown& shown) {
  if (UsageWindow* usage = UsageWindowShown()) usage->Show(shown);
}

void QtUi::SetMenuChecked(int menuId, bool ticked) {
  if (!window_) return;
  if (QAction* action = window_->MenuAction(menuId)) {
    // An action that is not checkable ignores setChecked, so this comes first. setChecked raises
    // toggled but not triggered, so the menu's command is not run.
    action->setCheckable(true);
    action->setChecked(ticked);
  }
}

void QtUi::SetMapStatus(const std::string& text) {
  if (MapEditorWindow* map = MapWindow()) map->SetStatus(Q(text));
}

// text is both the answer offered at first and the result; it is left as it was when the user
// cancels. An empty answer confirmed with OK counts as an answer.
bool QtUi::AskText(const std::string& title, const std::string& label, std::string& text) {
  if (textHook) return textHook(title, text);
  QWidget* parent = MapWindow() ? static_cast<QWidget*>(MapWindow()) : Parent();
  bool ok = false;
  const QString answer =
      QInputDialog::getText(parent, Q(title), Q(label), QLineEdit::Normal, QString::fromStdString(text), &ok);
  if (!ok) return false;
  text = answer.toStdString();
  return true;
}

// width and height supply the starting values and are written only after OK, so on false the
// caller still has its old size.
bool QtUi::AskMapSize(const std::string& title, int& width, int& height) {
  if (mapSizeHook) return mapSizeHook(title, width, height);
  QDialog dialog(MapWindow() ? static_cast<QWidget*>(MapWindow()) : Parent());
  dialog.setWindowTitle(Q(title));
  auto* form = new QFormLayout(&dialog);
  QSpinBox* fields[2];
  for (int i = 0; i < 2; ++i) {
    fields[i] = new QSpinBox(&dialog);
    // The range must come before the value: a spin box starts with 0 to 99, and a width of 200
    // would be cut to 99. Values outside the new range are clamped too, so 0 is shown as 1.
    fields[i]->setRange(1, kAtariMapMaxSide);
    fields[i]->setValue(i == 0 ? width : height);
    form->addRow(QString::fromUtf8(i == 0 ? "Width" : "Height"), fields[i]);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  width = fields[0]->value();
  height = fields[1]->value();
  return true;
}
