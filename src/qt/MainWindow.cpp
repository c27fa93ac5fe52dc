#include "MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "CanvasWidget.h"
#include "CaptionFit.h"
#include "FileDrop.h"
#include "GadgetFactory.h"
#include "KeyTranslation.h"
#include "MenuBuilder.h"
#include "QtSettings.h"
#include "QtUi.h"
#include "app/Dispatch.h"
#include "app/core/Keys.h"
#include "MapEditorWindow.h"
#include "ViewEditorWindow.h"
#include "app/main/Animation.h"
#include "app/OpenFiles.h"
#include "app/core/FileCommands.h"
#include "app/main/MainEvent.h"
#include "app/main/MainLayout.h"
#include "app/settings/Remembered.h"
#include "app/main/Zoom.h"

namespace {

// The fixed layout leaves room for a small dialog font only.
constexpr int kGadgetFontPixels = 11;

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<QtUi>(this)),
      editor_(std::make_unique<::Editor>(*ui_)) {
  ui_->SetEditor(editor_.get());
  setWindowTitle(QString::fromUtf8(kMainTitle));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  BuildStatusBar();
  BuildMenus();
  BuildGadgets();
  ApplyZoom(kMinZoom);
  setAcceptDrops(true);
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  editor_->settings = &editor_->memorySettings;
  // The gadgets outlive this object's members by a little; let none of them
  // reach the handler any more.
  for (QWidget* gadget : gadgets_)
    if (auto* canvas = qobject_cast<CanvasWidget*>(gadget)) canvas->SetListener(nullptr);
}

void MainWindow::BuildGadgets() {
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  // The keys belong to the gadgets and the handler, never to the scrolling.
  scroll_->setFocusPolicy(Qt::NoFocus);
  auto* area = new QWidget(scroll_);
  area_ = area;
  scroll_->setWidget(area);
  setCentralWidget(scroll_);
  QButtonGroup* options = nullptr;
  for (const GadgetSpec& row : MainGadgets()) {
    QWidget* widget = MakeGadget(row, area, *editor_);
    gadgets_[static_cast<int>(row.id)] = widget;
    if (Canvas shown; CanvasOfGadget(row.id, &shown))
      canvasViews_[static_cast<int>(shown)] = qobject_cast<CanvasWidget*>(widget);
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
      if (row.options & kFirstOfGroup || !options) options = new QButtonGroup(area);
      options->addButton(option);
    }
    ConnectGadget(row, widget);
  }
}

void MainWindow::PlaceGadget(Gadget g, int x, int y, int w, int h) {
  if (QWidget* widget = GadgetWidget(g))
    widget->setGeometry(x * zoom_, y * zoom_, w * zoom_, h * zoom_);
}

void MainWindow::ApplyZoom(int zoom) {
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  QFont small = area_->font();
  small.setPixelSize(kGadgetFontPixels * zoom_);
  area_->setFont(small);
  area_->setFixedSize(kMainWidth * zoom_, (kMainHeight - kStatusHeight) * zoom_);
  for (const GadgetSpec& row : MainGadgets()) {
    QWidget* widget = GadgetWidget(row.id);
    if (!widget) continue;
    // The area's font again, before the captions are fitted anew.
    widget->setFont(QFont());
    PlaceGadget(row.id, row.x, row.y, row.w, row.h);
    if (auto* canvas = qobject_cast<CanvasWidget*>(widget)) canvas->SetZoom(zoom_);
  }
  FitCaptions(area_);
  QStatusBar* bar = statusBar();
  bar->setFixedHeight(kStatusHeight * zoom_);
  QFont status = QApplication::font(bar);
  status.setPixelSize(QFontInfo(status).pixelSize() * zoom_);
  int left = 0;
  for (std::size_t i = 0; i < StatusFields().size() && i < statusFields_.size(); ++i) {
    const int width = StatusFields()[i].width;
    statusFields_[i]->setFont(status);
    statusFields_[i]->setGeometry(left * zoom_, 0, width * zoom_, kStatusHeight * zoom_);
    left += width;
  }
  FitOnScreen();
}

void MainWindow::ConnectGadget(const GadgetSpec& row, QWidget* widget) {
  const Gadget g = row.id;
  if (auto* canvas = qobject_cast<CanvasWidget*>(widget)) {
    canvas->SetListener([this, g](CanvasEventType type, int x, int y, int buttons) {
      Dispatch(Event::Mouse(g, type, x, y, buttons));
    });
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    // clicked comes from the user only, never from setChecked.
    connect(button, &QAbstractButton::clicked, this, [this, g] { Dispatch(Event::Press(g)); });
  }
}

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(false);
  // Fields sit at fixed places (see ApplyZoom); the last one runs past the
  // window's edge.
  for (std::size_t i = 0; i < StatusFields().size() && i < statusFields_.size(); ++i) {
    auto* label = new QLabel(QString::fromUtf8(StatusFields()[i].text), bar);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusFields_[i] = label;
  }
}

void MainWindow::BuildMenus() {
  for (const MenuGroup& group : MainMenus()) {
    QMenu* menu = AddMenuGroup(menuBar(), group, menuActions_,
                               [this](int id) { Dispatch(Event::Menu(id)); });
    if (&group == &MainMenus().front()) BuildRecentProjects(menu);
  }
}

// After the Project menu's own items, filled from the settings each time the
// menu opens.
void MainWindow::BuildRecentProjects(QMenu* project) {
  project->addSeparator();
  QMenu* recent = project->addMenu(QStringLiteral("Recent projects"));
  recent->setObjectName(QStringLiteral("recentProjects"));
  connect(project, &QMenu::aboutToShow, this, [this, recent] {
    recent->clear();
    const std::vector<std::string> paths = RecentProjects(*editor_->settings);
    for (std::size_t i = 0; i < paths.size(); ++i) {
      QString text = QFile::decodeName(paths[i].c_str());
      QAction* action = recent->addAction(text.replace(u'&', QStringLiteral("&&")));
      const int id = kRecentProjectMenuId + int(i);
      connect(action, &QAction::triggered, this, [this, id] { Dispatch(Event::Menu(id)); });
    }
    recent->setEnabled(!paths.empty());
  });
}

void MainWindow::StartSettings() {
  settings_ = std::make_unique<QtSettings>();
  editor_->settings = settings_.get();
}

QWidget* MainWindow::GadgetWidget(Gadget g) const {
  const int index = static_cast<int>(g);
  return index > 0 && index <= kMainGadgetCount ? gadgets_[index] : nullptr;
}

CanvasWidget* MainWindow::CanvasView(Canvas c) const {
  const int index = static_cast<int>(c);
  return index >= 0 && index < kCanvasCount ? canvasViews_[index] : nullptr;
}

QLabel* MainWindow::StatusField(int field) const {
  return field >= 0 && field < int(statusFields_.size()) ? statusFields_[field] : nullptr;
}

QAction* MainWindow::MenuAction(int menuId) const {
  auto it = menuActions_.find(menuId);
  return it == menuActions_.end() ? nullptr : it->second;
}

QWidget* MainWindow::ViewEditorGadget(Gadget g) const { return ui_->ViewGadget(g); }

void MainWindow::OpenFiles(const std::vector<std::string>& paths) {
  if (finished_ || editor_->dispatching || paths.empty()) return;
  editor_->dispatching = true;
  ::OpenFiles(*editor_, paths);
  editor_->dispatching = false;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::vector<std::string> paths = DroppedFiles(event->mimeData());
  if (paths.empty()) return;
  event->acceptProposedAction();
  OpenFiles(paths);
}

void MainWindow::StartRecovery(const std::string& folder) {
  editor_->recovery.Enable(folder);
  if (!recoveryTimer_) {
    recoveryTimer_ = new QTimer(this);
    connect(recoveryTimer_, &QTimer::timeout, this,
            [this] { if (!finished_) RecoveryTick(*editor_, Clock::now()); });
  }
  recoveryTimer_->start(1000);
}

void MainWindow::RunAnimationTimer(int msPerFrame) {
  if (!animationTimer_) {
    animationTimer_ = new QTimer(this);
    // A frame waits while the handler is busy, in a dialog say.
    connect(animationTimer_, &QTimer::timeout, this,
            [this] { if (!finished_ && !editor_->dispatching) AnimTick(*editor_); });
  }
  if (msPerFrame > 0)
    animationTimer_->start(msPerFrame);
  else
    animationTimer_->stop();
}

int MainWindow::Dispatch(const Event& event) {
  if (finished_) return 0;
  const int goOn = ::Dispatch(*editor_, AppWindow::Main, event);
  if (goOn == 0) {
    finished_ = true;
    if (!inCloseEvent_) close();  // from closeEvent, accepting the event closes
    QCoreApplication::exit(0);
  }
  return goOn;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (finished_) {
    event->accept();
    return;
  }
  // The handler asks first; the window closes only on its say-so.
  inCloseEvent_ = true;
  const bool end = Dispatch(Event::Close()) == 0;
  inCloseEvent_ = false;
  event->setAccepted(end);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (centred_) return;
  centred_ = true;
  // The largest factor that fits the screen, unless a smaller one was chosen.
  if (const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QMargins frame = FrameMargins();
    const QSize room = where->availableGeometry().size();
    StartZoom(*editor_, FittingZoom({room.width(), room.height()},
                                    {frame.left() + frame.right(),
                                     frame.top() + frame.bottom() + MenuBarHeight()},
                                    {kMainWidth, kMainHeight}));
  }
  CentreOnScreen();
}

// Before the window manager framed the window, its frame is not known yet:
// then room is kept for a title bar of a usual height.
QMargins MainWindow::FrameMargins() const {
  const QRect frame = frameGeometry(), client = geometry();
  const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                       frame.right() - client.right(), frame.bottom() - client.bottom());
  constexpr int kUsualTitleBar = 40, kUsualBorder = 4;
  return known.top() > 0 ? known : QMargins(kUsualBorder, kUsualTitleBar, kUsualBorder, kUsualBorder);
}

int MainWindow::MenuBarHeight() const { return menuBar()->sizeHint().height(); }

// The whole drawing when the screen has room for it, at a fixed size as
// ever; else as much as fits, with scroll bars, and never past the
// screen's edges.
void MainWindow::FitOnScreen() {
  const QSize whole(kMainWidth * zoom_, kMainHeight * zoom_ + MenuBarHeight());
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect room = where ? where->availableGeometry() - FrameMargins() : QRect(QPoint(), whole);
  if (whole.width() <= room.width() && whole.height() <= room.height()) {
    setFixedSize(whole);
  } else {
    // A scroll bar along a side that is cut takes room across the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize wanted = whole;
    if (whole.width() > room.width()) wanted.rheight() += bar;
    if (whole.height() > room.height()) wanted.rwidth() += bar;
    setMinimumSize(qMin(whole.width(), 200), qMin(whole.height(), 150));
    setMaximumSize(wanted);
    resize(wanted.boundedTo(room.size()));
  }
  // Pull the window back inside from any edge it passes.
  QRect client(geometry().topLeft(), size());
  if (client.right() > room.right()) client.moveRight(room.right());
  if (client.bottom() > room.bottom()) client.moveBottom(room.bottom());
  if (client.left() < room.left()) client.moveLeft(room.left());
  if (client.top() < room.top()) client.moveTop(room.top());
  move(pos() + client.topLeft() - geometry().topLeft());
}

void MainWindow::CentreOnScreen() {
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  const QRect frame = frameGeometry();
  QRect centred = frame;
  centred.moveCenter(where->availableGeometry().center());
  move(pos() + centred.topLeft() - frame.topLeft());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) return ForwardKey(watched, event);
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::ForwardKey(QObject* watched, QEvent* event) {
  // A key event travels from the focus widget up through its parents; take
  // it once, at the first widget it reaches; of other windows only F9.
  if (finished_ || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  const int code = VirtualKeyOf(*key);
  if (widget->window() != this) return ShortcutOfDialog(*widget, *key, code);
  QWidget* focus = QApplication::focusWidget();
  if (widget != (focus ? focus : this)) return false;
  if (event->type() == QEvent::KeyRelease) {
    // Auto-repeat sends a release before each repeated press; the key is
    // still held, so only the real release counts.
    if (!key->isAutoRepeat()) Dispatch(Event::KeyUp(code));
    return false;
  }
  if (finished_) return false;
  return DispatchKey(*editor_, AppWindow::Main, code, ShortcutModifiersOf(key->modifiers()));
}

// The map and view editors take their own keys. A dialog's F9 belongs to
// the window the dialog serves: the map editor's for its dialogs, else this
// one's. The first widget of the dialog that the key reaches takes it, so it
// runs once.
bool MainWindow::ShortcutOfDialog(const QWidget& widget, const QKeyEvent& key, int code) {
  if (key.type() != QEvent::KeyPress || key.isAutoRepeat()) return false;
  AppWindow served = AppWindow::Main;
  for (const QWidget* w = widget.window(); w; w = w->parentWidget()) {
    if (dynamic_cast<const ViewEditorWindow*>(w)) {
      if (w == widget.window()) return false;
      break;
    }
    if (dynamic_cast<const MapEditorWindow*>(w)) {
      if (w == widget.window()) return false;
      served = AppWindow::Map;
      break;
    }
  }
  const unsigned modifiers = ShortcutModifiersOf(key.modifiers());
  const int menuId = ShortcutMenuId(served, code, modifiers);
  if (menuId != ShortcutMenuId(served, kKeyF9, kNoModifier) || menuId < 0) return false;
  ::Dispatch(*editor_, served, Event::Menu(menuId));
  return true;
}
