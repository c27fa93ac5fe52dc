#include "CanvasWidget.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <qdrawutil.h>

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

int CanvasWidget::ButtonBits(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= kLeftButton;
  if (buttons & Qt::RightButton) bits |= kRightButton;
  if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
  return bits;
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int inset = Inset();
  const QRect area = rect().adjusted(inset, inset, -inset, -inset);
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
  if (sunken_) qDrawWinPanel(&painter, rect(), palette(), true);
}

void CanvasWidget::Report(CanvasEventType type, QPointF pos, Qt::MouseButtons buttons) {
  if (!listener_) return;
  const QPoint p = pos.toPoint();
  listener_(type, p.x() - Inset(), p.y() - Inset(), ButtonBits(buttons));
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
