/*
 * Draws a picture owned by someone else at the widget's top left corner and turns mouse input over
 * it into events of one gadget. The buffer is held by reference, so it must outlive the widget,
 * and each repaint reads its current pixels.
 */
#include "MapPictureView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "CanvasWidget.h"

MapPictureView::MapPictureView(const PixelBuffer& picture, Gadget gadget,
                               std::function<void(const Event&)> dispatch, QWidget* parent)
    : QWidget(parent), picture_(picture), gadget_(gadget), dispatch_(std::move(dispatch)) {}

void MapPictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (picture_.Width() <= 0 || picture_.Height() <= 0) return;
  // Pixels are 0xFFRRGGBB, exactly what an RGB32 image holds: wrap, do not copy.
  const QImage image(reinterpret_cast<const uchar*>(picture_.Data()), picture_.Width(), picture_.Height(),
                     picture_.Width() * 4, QImage::Format_RGB32);
  painter.drawImage(0, 0, image);
}

void MapPictureView::Report(CanvasEventType type, QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  dispatch_(Event::Mouse(gadget_, type, p.x(), p.y(), CanvasWidget::ButtonBits(event->buttons())));
}

void MapPictureView::mousePressEvent(QMouseEvent* event) { Report(CanvasEventType::Press, event); }
void MapPictureView::mouseReleaseEvent(QMouseEvent* event) { Report(CanvasEventType::Release, event); }
void MapPictureView::mouseMoveEvent(QMouseEvent* event) {
  // Movement counts only while a button is held: a drag is reported, hovering is not.
  if (event->buttons() != Qt::NoButton) Report(CanvasEventType::Move, event);
}

void MapPictureView::wheelEvent(QWheelEvent* event) {
  // One notch is 120 units and the division drops the rest: 240 gives 2, -120 gives -1, and 60
  // gives 0, which sends nothing.
  const int notches = event->angleDelta().y() / 120;
  if (notches == 0) return;
  const QPoint p = event->position().toPoint();
  dispatch_(Event::Wheel(gadget_, p.x(), p.y(), notches, 0));
  event->accept();
}
