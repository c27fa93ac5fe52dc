// On a screen of high density (QT_SCALE_FACTOR 2 or 1.5, set by the test's
// environment) and at every zoom of the main window, the canvases stay
// sharp: each pixel of a picture covers whole screen pixels where the scale
// allows it, and no screen pixel is a blend.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>
#include <memory>
#include <set>

#include "CanvasWidget.h"
#include "MainWindow.h"
#include "app/main/MainEvent.h"
#include "app/main/MainLayout.h"
#include "app/main/Zoom.h"
#include "render/Canvases.h"

namespace {

// Every screen pixel of the canvas's drawing area shows the picture's pixel
// it lies on, found by the scale; where the scale is not whole, it may show a
// neighbour's across an edge but never a colour of neither.
::testing::AssertionResult SharpOnScreen(CanvasWidget* canvas, const PixelBuffer& buffer) {
  QApplication::processEvents();
  const QImage shot = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The screen's scale times the window's zoom.
  const qreal scale = shot.devicePixelRatio() * canvas->Zoom();
  const bool whole = scale == std::floor(scale);
  const int inset = canvas->Inset();
  const int left = int(std::ceil(inset * shot.devicePixelRatio())), top = left;
  // What the drawing area shows of the picture (the view map shows a part).
  const int shownWidth = std::min(buffer.Width(), (canvas->width() - 2 * inset) / canvas->Zoom());
  const int shownHeight = std::min(buffer.Height(), (canvas->height() - 2 * inset) / canvas->Zoom());
  const int width = int(std::floor(shownWidth * scale)), height = int(std::floor(shownHeight * scale));
  for (int y = 0; y < height - 1; ++y)
    for (int x = 0; x < width - 1; ++x) {
      const QRgb seen = shot.pixel(left + x, top + y) | 0xFF000000u;
      const int bx = std::min(buffer.Width() - 1, int(x / scale));
      const int by = std::min(buffer.Height() - 1, int(y / scale));
      if (whole) {
        if (seen != (buffer.At(bx, by) | 0xFF000000u))
          return ::testing::AssertionFailure() << "screen pixel " << x << "," << y << " at scale "
                                               << scale << " is not picture pixel " << bx << "," << by;
        continue;
      }
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = bx + dx, ny = by + dy;
          near = nx >= 0 && ny >= 0 && nx < buffer.Width() && ny < buffer.Height() &&
                 seen == (buffer.At(nx, ny) | 0xFF000000u);
        }
      if (!near)
        return ::testing::AssertionFailure() << "screen pixel " << x << "," << y << " at scale "
                                             << scale << " is a blend: " << std::hex << seen;
    }
  return ::testing::AssertionSuccess();
}

TEST(HighDensity, EveryCanvasIsSharp) {
  MainWindow window;
  window.show();
  StartUp(window.Editor());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
  EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), expected);
  // At every zoom of the View menu as well.
  window.MenuAction(kActualSizeMenuId)->trigger();
  for (int zoom = 1; zoom <= kMaxZoom; ++zoom) {
    ASSERT_EQ(window.Zoom(), zoom);
    for (const GadgetSpec& row : MainGadgets()) {
      auto* canvas = qobject_cast<CanvasWidget*>(window.GadgetWidget(row.id));
      if (!canvas || !canvas->Buffer()) continue;
      EXPECT_TRUE(SharpOnScreen(canvas, *canvas->Buffer())) << "gadget " << int(row.id) << " at zoom " << zoom;
    }
    window.MenuAction(kWindowZoomInMenuId)->trigger();
  }
  QTest::mouseClick(window.GadgetWidget(Gadget::ViewEditorButton), Qt::LeftButton);
  auto* map = qobject_cast<CanvasWidget*>(window.ViewEditorGadget(Gadget::ViewMapCanvas));
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(SharpOnScreen(map, *map->Buffer()));
}

}  // namespace
