/*
 * Runs the map editor's window: a list of maps, a scrolling map view with a row margin, and a
 * panel of settings with a character palette. Mouse, wheel, scroll and gadget input becomes an
 * Event that goes through MapEditorWindow::Dispatch to the app, while keys go to DispatchKey.
 * Results come back by two calls: Show sets the gadgets from the model's values, and ShowPainted
 * repaints pictures that the app has already painted. While Show runs, syncing_ drops the events
 * its own setters cause; once finished_ is set, Dispatch passes nothing on.
 */
#include "MapEditorWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QWheelEvent>

#include "CanvasWidget.h"
#include "KeyTranslation.h"
#include "MapPictureView.h"
#include "MenuBuilder.h"
#include "WindowPlace.h"
#include "app/Dispatch.h"
#include "MapListPanel.h"
#include "app/core/Editor.h"
#include "files/BinaryFile.h"
#include "app/map/MapEditor.h"
#include "app/core/MapState.h"
#include "map/MapCharPalette.h"
#include "map/MapMargin.h"
#include "map/MapRegisters.h"

namespace {

// Pixels right and down from the main window's frame corner: a main window at (100, 50) puts this
// one at (160, 110).
constexpr int kMapWindowOffset = 60;

QString Q(const char* s) { return QString::fromUtf8(s); }

// Of a mouse event: Alt + left picks, so Alt has a bit of its own here.
int ModifierBits(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= kShift;
  if (modifiers & Qt::ControlModifier) bits |= kCtrl;
  if (modifiers & Qt::AltModifier) bits |= kAlt;
  return bits;
}

}  // namespace

MapView::MapView(Editor& editor, std::function<void(const Event&)> dispatch, QWidget* parent)
    : QAbstractScrollArea(parent), editor_(editor), dispatch_(std::move(dispatch)) {
  // Without tracking, Qt sends moves only while a button is held, and the app would hear nothing
  // of a hovering pointer.
  viewport()->setMouseTracking(true);
  // Qt no longer clears the viewport before paintEvent, so what shows there is only what the
  // picture's pieces cover.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Bars that came and went with the range would change the viewport's size, and each change would
  // send the app another Resized event.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The margin sits left of the viewport, inside the frame, row for row with it.
  margin_ = new MapPictureView(editor_.mapMarginPicture, Gadget::MapRowMargin, dispatch_, this);
  setViewportMargins(kMapMarginWidth, 0, 0, 0);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int v) { dispatch_(Event::Value(Gadget::MapHScroll, v)); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int v) { dispatch_(Event::Value(Gadget::MapVScroll, v)); });
}

PixelBuffer MapView::Picture() const { return editor_.mapPicture.Unrolled(); }

// update() only asks for a repaint, so several calls before the event loop runs again end in one
// paint. The app must have finished painting the pictures by then.
void MapEditorWindow::ShowPainted() {
  view_->viewport()->update();
  view_->Margin()->update();
  palette_->update();
}

void MapView::paintEvent(QPaintEvent*) {
  // The app painted the picture, a ring of cells; the view only shows it, in
  // the pieces that put it in order.
  const PixelBuffer& ring = editor_.mapPicture.Ring();
  QPainter painter(viewport());
  if (ring.Width() <= 0 || ring.Height() <= 0) return;
  // Pixels are 0xFFRRGGBB, exactly what an RGB32 image holds: wrap, do not copy.
  const QImage image(reinterpret_cast<const uchar*>(ring.Data()), ring.Width(), ring.Height(),
                     ring.Width() * 4, QImage::Format_RGB32);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Source and target have the same size, so nothing is scaled. For example, if a ring 320 wide
  // starts its view at ringX 16, one piece draws 304 columns at viewX 0 and another draws ringX
  // 0..15 at viewX 304.
  for (const MapPicture::Piece& p : editor_.mapPicture.Pieces())
    painter.drawImage(QPoint(p.viewX, p.viewY), image, QRect(p.ringX, p.ringY, p.width, p.height));
}

// The margin is a child of the scroll area, not of the viewport, so the layout does not move it:
// it is placed here, in the strip that setViewportMargins keeps free. The app learns the
// viewport's size only, without margin or scroll bars.
void MapView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  const QRect port = viewport()->geometry();
  margin_->setGeometry(port.x() - kMapMarginWidth, port.y(), kMapMarginWidth, port.height());
  dispatch_(Event::Resized(viewport()->width(), viewport()->height()));
}

// Positions are viewport pixels, not map cells. Qt's buttons() tells what is held after the event,
// so a Release no longer has the released button in its bits; the event type has to tell the app
// what happened.
void MapView::Report(CanvasEventType type, QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  Event e = Event::Mouse(Gadget::MapCanvas, type, p.x(), p.y(), CanvasWidget::ButtonBits(event->buttons()));
  e.modifiers = ModifierBits(event->modifiers());
  dispatch_(e);
}

void MapView::mousePressEvent(QMouseEvent* event) { Report(CanvasEventType::Press, event); }
void MapView::mouseReleaseEvent(QMouseEvent* event) { Report(CanvasEventType::Release, event); }
void MapView::mouseMoveEvent(QMouseEvent* event) { Report(CanvasEventType::Move, event); }

// Replaces the scroll area's own wheel handling, so the bars move only when the app answers with
// new values. Qt counts 120 to a notch of a usual wheel: a delta of 240 gives 2 and -120 gives -1.
void MapView::wheelEvent(QWheelEvent* event) {
  const int notches = event->angleDelta().y() / 120;
  if (notches == 0) return;
  const QPoint p = event->position().toPoint();
  dispatch_(Event::Wheel(Gadget::MapCanvas, p.x(), p.y(), notches, ModifierBits(event->modifiers())));
  event->accept();
}

// The scroll area would use the arrow and page keys to scroll. Ignored, the event goes on to the
// parents and reaches MapEditorWindow::keyPressEvent.
void MapView::keyPressEvent(QKeyEvent* event) { event->ignore(); }

// The place (-1, -1) lies outside the viewport, so it cannot be mistaken for a cell under the
// pointer.
void MapView::leaveEvent(QEvent* event) {
  QAbstractScrollArea::leaveEvent(event);
  dispatch_(Event::Mouse(Gadget::MapCanvas, CanvasEventType::Exit, -1, -1, 0));
}

MapEditorWindow::MapEditorWindow(QWidget* mainWindow, Editor& editor)
    : QMainWindow(mainWindow, Qt::Window), editor_(editor) {
  // A child of the main window, so that modal dialogs of the main window block it too.
  setWindowTitle(Q(kMapWindowTitle));
  resize(900, 560);
  if (mainWindow)
    move(mainWindow->frameGeometry().topLeft() + QPoint(kMapWindowOffset, kMapWindowOffset));
  BuildMenus();
  auto* centre = new QWidget(this);
  auto* layout = new QHBoxLayout(centre);
  view_ = new MapView(editor_, [this](const Event& e) { Dispatch(e); }, centre);
  gadgets_[Gadget::MapCanvas] = view_;
  auto* maps = new MapListPanel([this](const Event& e) { Dispatch(e); }, centre);
  gadgets_[Gadget::MapList] = maps;
  layout->addWidget(maps);
  layout->addWidget(view_, 1);
  QWidget* panel = BuildPanel();
  // The panel with the palette is taller than a small window: it scrolls.
  auto* panelScroll = new QScrollArea(centre);
  panelScroll->setWidget(panel);
  panelScroll->setWidgetResizable(true);
  panelScroll->setFrameShape(QFrame::NoFrame);
  panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With no horizontal bar, a narrower area would cut the gadgets off; the extra width keeps the
  // vertical bar from covering them.
  panelScroll->setMinimumWidth(panel->sizeHint().width() + panelScroll->verticalScrollBar()->sizeHint().width());
  layout->addWidget(panelScroll);
  // Has to follow setWidget: ForwardEscape finds only the children that exist now, and the panel
  // becomes a child of the scroll area there.
  ForwardEscape(panelScroll);
  setCentralWidget(centre);
  KeepWindowPlace(this, editor_, "map/place", QSize(320, 240), QSize(16384, 16384));
  status_ = new QLabel(this);
  file_ = new QLabel(this);
  statusBar()->addWidget(status_, 1);
  statusBar()->addPermanentWidget(file_);
}

void MapEditorWindow::BuildMenus() {
  for (const MenuGroup& group : MapMenus())
    AddMenuGroup(menuBar(), group, actions_, [this](int id) { Dispatch(Event::Menu(id)); });
  // An action that is not checkable ignores setChecked, and Show sets both marks. Both ids must be
  // in MapMenus(), since operator[] would add a null action for a missing one.
  actions_[kGridMenuId]->setCheckable(true);
  actions_[kTypeTextMenuId]->setCheckable(true);
}

void MapEditorWindow::ForwardEscape(QWidget* root) {
  root->installEventFilter(this);
  for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
}

bool MapEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      !finished_) {
    // A spin box or a button would keep Escape to itself.
    DispatchKey(editor_, AppWindow::Map, VirtualKeyOf(*static_cast<QKeyEvent*>(event)), kNoModifier);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

QWidget* MapEditorWindow::BuildPanel() {
  auto* panel = new QWidget(this);
  auto* form = new QFormLayout(panel);
  auto* font = new QSpinBox(panel);
  // Set before the connection below: raising the minimum to 1 moves the box from its initial 0,
  // and that change must not reach the app as a user's choice.
  font->setRange(1, kFontCount);
  connect(font, &QSpinBox::valueChanged, this,
          [this](int v) { Dispatch(Event::Value(Gadget::MapRowFont, v)); });
  form->addRow(Q("Font"), font);
  gadgets_[Gadget::MapRowFont] = font;
  auto* mode = new QComboBox(panel);
  mode->addItems({Q("Hi-res"), Q("Multicolour")});
  // activated, like clicked on the boxes and buttons below, comes from the user only. The font box
  // has just valueChanged, which setValue sends too, so Show blocks its signals.
  connect(mode, &QComboBox::activated, this,
          [this](int v) { Dispatch(Event::Value(Gadget::MapRowMode, v)); });
  form->addRow(Q("Mode"), mode);
  gadgets_[Gadget::MapRowMode] = mode;
  auto* own = new QCheckBox(Q("Own colours"), panel);
  connect(own, &QCheckBox::clicked, this,
          [this](bool on) { Dispatch(Event::Value(Gadget::MapRowOwnColors, on)); });
  form->addRow(own);
  gadgets_[Gadget::MapRowOwnColors] = own;
  for (int r = 0; r < kMapRegisterCount; ++r) {
    // The register buttons' Gadget values must follow MapColbk without a gap, in register order;
    // Show finds each button by the same sum.
    const Gadget g = Gadget(int(Gadget::MapColbk) + r);
    auto* button = new QPushButton(panel);
    button->setFixedWidth(60);
    connect(button, &QPushButton::clicked, this, [this, g] { Dispatch(Event::Press(g)); });
    form->addRow(Q(kMapRegisterNames[r]), button);
    gadgets_[g] = button;
  }
  for (auto [g, text] : {std::pair{Gadget::MapStampSetCheck, "Stamp set"},
                         std::pair{Gadget::MapInverseCheck, "Inverse"}}) {
    auto* box = new QCheckBox(Q(text), panel);
    connect(box, &QCheckBox::clicked, this,
            [this, g = g](bool on) { Dispatch(Event::Value(g, on)); });
    form->addRow(box);
    gadgets_[g] = box;
  }
  palette_ = new MapPictureView(editor_.mapPalettePicture, Gadget::MapCharPalette,
                                [this](const Event& e) { Dispatch(e); }, panel);
  palette_->setFixedSize(kCharPaletteWidth, kCharPaletteHeight);
  form->addRow(palette_);
  gadgets_[Gadget::MapCharPalette] = palette_;
  return panel;
}

// Uses find, so asking for a gadget that is not here gives nullptr and adds no empty entry.
QWidget* MapEditorWindow::GadgetWidget(Gadget g) const {
  const auto it = gadgets_.find(g);
  return it == gadgets_.end() ? nullptr : it->second;
}

QAction* MapEditorWindow::MenuAction(int menuId) const {
  const auto it = actions_.find(menuId);
  return it == actions_.end() ? nullptr : it->second;
}

void MapEditorWindow::Show(const MapWindowShown& m) {
  if (finished_) return;
  syncing_ = true;
  {
    QScrollBar* h = view_->horizontalScrollBar();
    QScrollBar* v = view_->verticalScrollBar();
    const QSignalBlocker quietH(h), quietV(v);
    // The range goes first because setValue clamps to it: with an old maximum of 10 and a new one
    // of 40, a value of 25 set too early would end as 10.
    h->setRange(0, m.hMax);
    h->setPageStep(m.hPage);
    h->setValue(m.hValue);
    v->setRange(0, m.vMax);
    v->setPageStep(m.vPage);
    v->setValue(m.vValue);
  }
  // The static casts in this method rely on the widget types that BuildPanel and the constructor
  // stored under these ids; change both together.
  auto* font = static_cast<QSpinBox*>(gadgets_[Gadget::MapRowFont]);
  {
    const QSignalBlocker quiet(font);
    font->setValue(m.font);
  }
  static_cast<QComboBox*>(gadgets_[Gadget::MapRowMode])->setCurrentIndex(m.multicolor ? 1 : 0);
  static_cast<QCheckBox*>(gadgets_[Gadget::MapRowOwnColors])->setChecked(m.ownColors);
  // Style sheets are dear: a button's is set only when its colour changed.
  for (int r = 0; r < kMapRegisterCount; ++r) {
    if (registersValid_ && registers_[r] == m.registers[r] && registerColors_[r] == m.registerColors[r]) continue;
    auto* button = static_cast<QPushButton*>(gadgets_[Gadget(int(Gadget::MapColbk) + r)]);
    const Pixel p = m.registerColors[r];
    button->setText(QString::number(m.registers[r]));
    // The mask drops the alpha byte, and the padding keeps six digits. Green alone picks the text
    // colour: 0xFF2040A0 gives #2040a0, and its green of 64 is not above 128, so the text is
    // white.
    button->setStyleSheet(QStringLiteral("background-color: #%1; color: %2")
                              .arg(p & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                              .arg(((p >> 8) & 0xFF) > 128 ? "black" : "white"));
  }
  registers_ = m.registers;
  registerColors_ = m.registerColors;
  registersValid_ = true;
  static_cast<QCheckBox*>(gadgets_[Gadget::MapStampSetCheck])->setChecked(m.stampSet);
  static_cast<QCheckBox*>(gadgets_[Gadget::MapInverseCheck])->setChecked(m.inverse);
  actions_[kGridMenuId]->setChecked(m.grid);
  static_cast<MapListPanel*>(gadgets_[Gadget::MapList])->Show(m.mapNames, m.currentMap);
  actions_[kTypeTextMenuId]->setChecked(m.typing);
  QString file = QStringLiteral("%1 x %2").arg(m.width).arg(m.height);
  if (!m.path.empty()) file += QStringLiteral("  ") + QString::fromStdString(m.path);
  file_->setText(file);
  QString title = Q(kMapWindowTitle);
  if (!m.path.empty()) title += QStringLiteral(" - ") + QString::fromStdString(FileNameOfPath(m.path));
  if (m.modified) title += QStringLiteral(" *");
  setWindowTitle(title);
  syncing_ = false;
}

void MapEditorWindow::SetStatus(const QString& text) { status_->setText(text); }

void MapEditorWindow::Dispatch(const Event& event) {
  if (finished_ || syncing_) return;
  if (::Dispatch(editor_, AppWindow::Map, event) == 0) Finish();
}

// Often runs inside a signal or event of one of the window's own widgets, so deletion waits for
// the event loop. finished_ is set first, so that events caused by hiding are dropped.
void MapEditorWindow::Finish() {
  finished_ = true;
  hide();
  deleteLater();
}

// The event is refused even when the handler agrees, because Finish then hides and deletes the
// window itself.
void MapEditorWindow::closeEvent(QCloseEvent* event) {
  // The handler decides; the window goes only when it says so.
  event->ignore();
  Dispatch(Event::Close());
}

void MapEditorWindow::keyPressEvent(QKeyEvent* event) {
  const int key = VirtualKeyOf(*event);
  // What the key typed, for Type text: the first code point of its text.
  const QList<uint> typed = event->text().toUcs4();
  // toUcs4 joins surrogate pairs, so a character beyond 16 bits arrives whole.
  const int character = typed.isEmpty() ? 0 : int(typed.first());
  // Either value is enough. On a German keyboard under Linux, ö has no virtual key code, so key is
  // 0, but its character 246 still goes to the handler.
  if ((key == 0 && character == 0) || finished_) return QMainWindow::keyPressEvent(event);
  DispatchKey(editor_, AppWindow::Map, key, ShortcutModifiersOf(event->modifiers()), character);
}
