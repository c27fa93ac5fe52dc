#include "CanvasWidget.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

CanvasWidget::CanvasWidget(const PixelBuffer* buffer, bool sunken, QWidget* parent)
    : QWidget(parent), buffer_(buffer), sunken_(sunken) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void CanvasWidget::SetBuffer(const PixelBuffer* buffer) {
  buffer_ = buffer;
  update();
}

void CanvasWidget::SetTakesFocus(bool takesFocus) {
  setFocusPolicy(takesFocus ? Qt::ClickFocus : Qt::NoFocus);
}

namespace {

// A sunken panel two pixels wide, the Windows style's, from rectangles: the
// style's lines are placed by the painter's rounding, which moves them by a
// screen pixel at some zooms.
void DrawSunkenPanel(QPainter& painter, const QRect& r, const QPalette& palette) {
  const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
  if (w < 2 || h < 2) return;
  const QColor outerTopLeft = palette.dark().color(), outerBottomRight = palette.light().color();
  painter.fillRect(x, y, w - 1, 1, outerTopLeft);
  painter.fillRect(x, y, 1, h - 1, outerTopLeft);
  painter.fillRect(x, y + h - 1, w, 1, outerBottomRight);
  painter.fillRect(x + w - 1, y, 1, h, outerBottomRight);
  if (w <= 4 || h <= 4) return;
  const QColor innerTopLeft = palette.shadow().color(), innerBottomRight = palette.midlight().color();
  painter.fillRect(x + 1, y + 1, w - 3, 1, innerTopLeft);
  painter.fillRect(x + 1, y + 1, 1, h - 3, innerTopLeft);
  painter.fillRect(x + 1, y + h - 2, w - 2, 1, innerBottomRight);
  painter.fillRect(x + w - 2, y + 1, 1, h - 2, innerBottomRight);
}

}  // namespace

void CanvasWidget::SetZoom(int zoom) {
  zoom_ = std::max(1, zoom);
  update();
}

int CanvasWidget::ButtonBits(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= kLeftButton;
  if (buttons & Qt::RightButton) bits |= kRightButton;
  if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
  return bits;
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Everything is drawn at 1x and scaled whole.
  painter.scale(zoom_, zoom_);
  const QRect whole(0, 0, width() / zoom_, height() / zoom_);
  const int inset = Border();
  const QRect area = whole.adjusted(inset, inset, -inset, -inset);
  painter.fillRect(area, Qt::black);
  if (buffer_ && buffer_->Width() > 0 && buffer_->Height() > 0) {
    // Pixels are 0xFFRRGGBB, exactly what an RGB32 image holds: wrap, do not copy.
    const QImage image(reinterpret_cast<const uchar*>(buffer_->Data()), buffer_->Width(),
                       buffer_->Height(), buffer_->Width() * 4, QImage::Format_RGB32);
    painter.setClipRect(area);
    // On a screen of high density each pixel is scaled, never smoothed into
    // its neighbours: whole screen pixels at a whole scale.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area.topLeft(), image);
    painter.setClipping(false);
  }
  if (sunken_) DrawSunkenPanel(painter, whole, palette());
}

void CanvasWidget::Report(CanvasEventType type, QPointF pos, Qt::MouseButtons buttons) {
  if (!listener_) return;
  // The picture pixel under the pointer: rounded down, also left of and
  // above the widget.
  const int inset = Border();
  const int x = int(std::floor(pos.x() / zoom_)) - inset;
  const int y = int(std::floor(pos.y() / zoom_)) - inset;
  listener_(type, x, y, ButtonBits(buttons));
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  pressedHere_ |= event->button();
  Report(CanvasEventType::Press, event->position(), event->buttons());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  const Qt::MouseButton button = event->button();
  const bool began = pressedHere_ & button;
  pressedHere_ &= ~Qt::MouseButtons(button);
  Report(CanvasEventType::Release, event->position(), event->buttons());
  if (!began || !rect().contains(event->position().toPoint())) return;
  if (button == Qt::LeftButton) Report(CanvasEventType::LeftClick, event->position(), event->buttons());
  if (button == Qt::RightButton) Report(CanvasEventType::RightClick, event->position(), event->buttons());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  Report(CanvasEventType::Move, event->position(), event->buttons());
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
  Report(CanvasEventType::Wheel, event->position(), event->buttons());
}

void CanvasWidget::enterEvent(QEnterEvent* event) {
  Report(CanvasEventType::Enter, event->position(), QApplication::mouseButtons());
}

void CanvasWidget::leaveEvent(QEvent*) {
  Report(CanvasEventType::Exit, mapFromGlobal(QCursor::pos()), QApplication::mouseButtons());
}
