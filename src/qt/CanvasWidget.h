#pragma once
// A widget that shows a model-painted PixelBuffer and reports every mouse
// event of its drawing area as plain values. The buffer is owned elsewhere and
// shown as it is at each repaint; call update() after the model painted it.
#include <QWidget>
#include <functional>

#include "app/core/Events.h"
#include "pixels/PixelBuffer.h"

class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  // x, y are drawing-area coordinates (inside the border); buttons is the
  // MouseButtons bit set held at the time of the event.
  using Listener = std::function<void(CanvasEventType type, int x, int y, int buttons)>;

  static constexpr int kBorder = 2;

  explicit CanvasWidget(const PixelBuffer* buffer, bool sunken = false, QWidget* parent = nullptr);

  void SetBuffer(const PixelBuffer* buffer);
  const PixelBuffer* Buffer() const { return buffer_; }
  void SetListener(Listener listener) { listener_ = std::move(listener); }
  void SetTakesFocus(bool takesFocus);
  bool Sunken() const { return sunken_; }
  // Each pixel of the picture (and of the border) covers zoom x zoom pixels
  // of the widget; positions are reported at 1x.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }
  // Top-left corner of the drawing area inside the widget, in its pixels.
  int Inset() const { return Border() * zoom_; }

  static int ButtonBits(Qt::MouseButtons buttons);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The border's width at 1x.
  int Border() const { return sunken_ ? kBorder : 0; }
  void Report(CanvasEventType type, QPointF pos, Qt::MouseButtons buttons);

  const PixelBuffer* buffer_;
  bool sunken_;
  int zoom_ = 1;
  Listener listener_;
  Qt::MouseButtons pressedHere_;   // buttons whose press began in this widget
};
