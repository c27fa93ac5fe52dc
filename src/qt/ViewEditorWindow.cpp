/*
 * Builds the view editor's window from the ViewGadgets table and passes what the user does in it
 * to the app's handler as events. Clicks, mouse actions on the map, scrolling, resizing, shortcuts
 * and closing all go through Dispatch, and an answer of 0 from the handler ends the window.
 * Dropped files take another way, through the main window if that is the parent. The map is a
 * canvas of full size inside a scroll area, so the two are addressed separately.
 */
#include "ViewEditorWindow.h"

#include "app/Dispatch.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "CanvasWidget.h"
#include "CaptionFit.h"
#include "FileDrop.h"
#include "MainWindow.h"
#include "WindowPlace.h"
#include "KeyTranslation.h"
#include "app/core/Editor.h"
#include "app/OpenFiles.h"
#include "app/core/FileCommands.h"
#include "app/settings/Settings.h"
#include "app/view/ViewEditor.h"
#include "app/history/Undo.h"
#include "app/view/ViewLayout.h"
#include "render/CanvasGeometry.h"

ViewEditorWindow::ViewEditorWindow(QWidget* mainWindow, Editor& editor)
    : QWidget(mainWindow, Qt::Window), editor_(editor) {
  // A child of the main window, so that modal dialogs of the main window block it too.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8(kViewTitle));
  setMinimumSize(kViewWidth, kViewHeight);
  setMaximumSize(kViewMaxWidth, kViewMaxHeight);
  resize(kViewWidth, kViewHeight);
  if (mainWindow) move(mainWindow->frameGeometry().topLeft() + QPoint(kViewOffset, kViewOffset));
  KeepWindowPlace(this, editor_, "view/place", QSize(kViewWidth, kViewHeight),
                  QSize(kViewMaxWidth, kViewMaxHeight));
  BuildGadgets();
  FitCaptions(this);
  setAcceptDrops(true);
}

void ViewEditorWindow::BuildGadgets() {
  for (const ViewGadgetSpec& row : ViewGadgets()) {
    // A copy of the id, which the click handler below captures by value.
    const Gadget g = row.id;
    if (row.kind == ViewGadgetKind::Canvas) {
      gadgets_[g] = BuildMapArea(g);
    } else {
      QAbstractButton* button = nullptr;
      if (row.kind == ViewGadgetKind::Button)
        button = new QPushButton(QString::fromUtf8(row.text), this);
      else
        button = new QCheckBox(QString::fromUtf8(row.text), this);
      // clicked comes from the user only, never from setChecked.
      connect(button, &QAbstractButton::clicked, this, [this, g] { Dispatch(Event::Press(g)); });
      gadgets_[g] = button;
    }
    // Comes after the gadgets_ entry is made, because PlaceGadget looks the widget up there.
    PlaceGadget(g, row.x, row.y, row.w, row.h);
  }
}

QWidget* ViewEditorWindow::BuildMapArea(Gadget g) {
  // The whole map, of which the scroll bars bring any part into sight.
  mapArea_ = new QScrollArea(this);
  mapArea_->setFrameShape(QFrame::NoFrame);
  // The canvas draws from a buffer that belongs to the editor, so the editor has to outlive this
  // window.
  auto* canvas = new CanvasWidget(&editor_.CanvasBuffer(Canvas::ViewMap), false);
  canvas->setFixedSize(kViewMapGeometry.Width(), kViewMapGeometry.Height());
  mapArea_->setWidget(canvas);
  canvas->SetListener([this, g](CanvasEventType type, int x, int y, int buttons) {
    Dispatch(Event::Mouse(g, type, x, y, buttons));
  });
  // Either bar's change reports both positions. valueChanged also comes when the program scrolls,
  // as ShowMapArea does, not only when the user drags a bar.
  auto scrolled = [this] {
    Dispatch(Event::Scrolled(mapArea_->horizontalScrollBar()->value(),
                             mapArea_->verticalScrollBar()->value()));
  };
  connect(mapArea_->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  connect(mapArea_->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  // The canvas, not the scroll area, is what gadgets_ holds for the map.
  return canvas;
}

void ViewEditorWindow::PlaceGadget(Gadget g, int x, int y, int w, int h) {
  // Geometry given for the map is meant for the scroll area; set on the canvas it would only shift
  // the picture inside it. A gadget this window does not have is ignored.
  QWidget* widget = g == Gadget::ViewMapCanvas ? mapArea_ : GadgetWidget(g);
  if (widget) widget->setGeometry(x, y, w, h);
}

QWidget* ViewEditorWindow::GadgetWidget(Gadget g) const {
  const auto it = gadgets_.find(g);
  return it == gadgets_.end() ? nullptr : it->second;
}

void ViewEditorWindow::Dispatch(const Event& event) {
  if (finished_) return;
  if (::Dispatch(editor_, AppWindow::View, event) == 0) Finish();
}

void ViewEditorWindow::Finish() {
  // Set before hide, so that an event raised by hiding or arriving before the deletion no longer
  // reaches the handler.
  finished_ = true;
  hide();
  deleteLater();
}

void ViewEditorWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Without this acceptance Qt sends no drop, so a drag that carries no files is refused from the
  // start.
  if (!DroppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void ViewEditorWindow::dropEvent(QDropEvent* event) {
  const std::vector<std::string> paths = DroppedFiles(event->mimeData());
  if (paths.empty()) return;
  event->acceptProposedAction();
  // The main window's guard against a handler busy with a question applies here too.
  if (auto* main = qobject_cast<MainWindow*>(parentWidget()))
    main->OpenFiles(paths);
  else
    ::OpenFiles(editor_, paths);
}

void ViewEditorWindow::closeEvent(QCloseEvent* event) {
  // The handler decides; the window goes only when it says so.
  event->ignore();
  Dispatch(Event::Close());
}

void ViewEditorWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Qt holds this event back while the window is hidden, so the resize in the constructor
  // dispatches nothing until the window is shown.
  Dispatch(Event::Resized(event->size().width(), event->size().height()));
}

// This window's shortcuts: undo and redo on the editor's one history, the
// project's save and the view map's program on the Atari.
void ViewEditorWindow::keyPressEvent(QKeyEvent* event) {
  const int menuId =
      ShortcutMenuId(AppWindow::View, VirtualKeyOf(*event), ShortcutModifiersOf(event->modifiers()));
  // A negative id means the key is no shortcut here; such a key gets Qt's usual handling.
  if (menuId >= 0 && !finished_) {
    Dispatch(Event::Menu(menuId));
    return;
  }
  QWidget::keyPressEvent(event);
}

void ViewEditorWindow::SetOnTop(bool onTop) {
  // Read before the flag changes, as it would be false afterwards; a window that was hidden stays
  // hidden.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  // Changing a window's flags hides it.
  if (visible) show();
}

void ViewEditorWindow::ShowMapArea(int x, int y, int w, int h) {
  // ensureVisible takes a point and margins around it. An area at x 100 with width 40 gives the
  // centre 120 and a margin of 40, so 80 to 160 is brought into sight: half the area's width to
  // spare on either side.
  if (mapArea_) mapArea_->ensureVisible(x + w / 2, y + h / 2, w, h);
}
