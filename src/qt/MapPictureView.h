#pragma once
// A picture the app painted for the map window (the row margin, the
// character palette), shown as it is; its mouse events go to the app as
// events of its gadget.
#include <QWidget>
#include <functional>

#include "app/core/Events.h"
#include "pixels/PixelBuffer.h"

class MapPictureView : public QWidget {
 public:
  MapPictureView(const PixelBuffer& picture, Gadget gadget, std::function<void(const Event&)> dispatch,
                 QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Report(CanvasEventType type, QMouseEvent* event);

  const PixelBuffer& picture_;
  Gadget gadget_;
  std::function<void(const Event&)> dispatch_;
};
