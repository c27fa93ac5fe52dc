// The View menu's zoom: the main window's drawing at 1x..4x by its keys, the
// positions the handlers see at every factor, and the factor the window
// starts at on its screen. The test's environment may give the screen
// (QT_QPA_PLATFORM's configfile), the scale (QT_SCALE_FACTOR) and the factor
// expected at the start (GLYPH_START_ZOOM).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <map>
#include <memory>

#include "CanvasWidget.h"
#include "MainWindow.h"
#include "QtTestKit.h"
#include "app/main/MainLayout.h"
#include "app/settings/Settings.h"
#include "app/main/Zoom.h"

namespace {

class ZoomTest : public ShownMainWindow {
 protected:
  void SetUp() override {
    ShownMainWindow::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QApplication::processEvents();
  }
  CanvasWidget* Canvas_(Gadget g) const { return qobject_cast<CanvasWidget*>(Gadget_(g)); }
  QWidget* KeyTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window_.get();
  }
  void ZoomTo(int zoom) {
    QTest::keyClick(KeyTarget(), Qt::Key_0, Qt::ControlModifier);
    for (int z = 1; z < zoom; ++z) QTest::keyClick(KeyTarget(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(window_->Zoom(), zoom);
  }
  // Widget pixel (x, y) of the canvas's drawing area at 1x, at the zoom.
  QPoint At(Gadget g, int x, int y) const {
    const CanvasWidget* canvas = Canvas_(g);
    return {canvas->Inset() + x * canvas->Zoom(), canvas->Inset() + y * canvas->Zoom()};
  }
};

// The frame stays where its screen can show it, whole or scrolled.
::testing::AssertionResult OnItsScreen(const MainWindow& window) {
  const QRect room = window.screen()->availableGeometry();
  if (room.contains(window.frameGeometry())) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "frame " << window.frameGeometry().x() << ","
                                       << window.frameGeometry().y() << " "
                                       << window.frameGeometry().width() << " x "
                                       << window.frameGeometry().height() << " leaves "
                                       << room.width() << " x " << room.height();
}

TEST_F(ZoomTest, KeysStepThroughTheFactorsAndTheChoiceIsRemembered) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int zoom;
  };
  const Step steps[] = {
      {Qt::Key_0, Qt::ControlModifier, 1},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 2},  // "+" shifted, as on most keyboards
      {Qt::Key_Equal, Qt::ControlModifier, 3},                      // the same key unshifted
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 4},
      {Qt::Key_Plus, Qt::ControlModifier, 4},  // no further
      {Qt::Key_Minus, Qt::ControlModifier, 3},
      {Qt::Key_0, Qt::ControlModifier, 1},
      {Qt::Key_Minus, Qt::ControlModifier, 1},  // no smaller
  };
  for (const Step& s : steps) {
    QTest::keyClick(KeyTarget(), s.key, s.modifiers);
    SCOPED_TRACE(s.zoom);
    EXPECT_EQ(window_->Zoom(), s.zoom);
    EXPECT_EQ(ReadInt(*window_->Editor().settings, kZoomKey, 1, 4), s.zoom);
    EXPECT_TRUE(OnItsScreen(*window_));
  }
}

TEST_F(ZoomTest, EveryGadgetCaptionAndStatusFieldScalesWhole) {
  for (int zoom = 1; zoom <= kMaxZoom; ++zoom) {
    ZoomTo(zoom);
    SCOPED_TRACE(zoom);
    EXPECT_EQ(window_->GadgetArea()->size(), QSize(945 * zoom, 623 * zoom));
    for (const GadgetSpec& row : MainGadgets())
      EXPECT_EQ(Gadget_(row.id)->geometry(),
                QRect(row.x * zoom, row.y * zoom, row.w * zoom, row.h * zoom))
          << row.text;
    EXPECT_EQ(window_->statusBar()->height(), 22 * zoom);
    EXPECT_EQ(window_->StatusField(1)->geometry().left(), StatusFields()[0].width * zoom);
    EXPECT_TRUE(CaptionsReadWhole(window_->GadgetArea()));
    EXPECT_TRUE(OnItsScreen(*window_));
  }
}

// A pointer anywhere on a zoomed picture pixel is on that pixel: the last
// screen pixel of a cell still picks it, the next one picks its neighbour.
TEST_F(ZoomTest, TheHandlersSeeEveryPositionAt1x) {
  for (int zoom = 1; zoom <= kMaxZoom; ++zoom) {
    ZoomTo(zoom);
    SCOPED_TRACE(zoom);
    // The strip's cells are 17 pixels apart; character 37 is column 5, row 1.
    QTest::mouseClick(Canvas_(Gadget::FontStrip), Qt::LeftButton, Qt::NoModifier,
                      At(Gadget::FontStrip, 17 * 5 + 16, 17 * 1 + 16) + QPoint(zoom - 1, zoom - 1));
    EXPECT_EQ(window_->Editor().session.CurrentChar, 37);
    Glyph& glyph = Doc().FontBank[window_->Editor().session.CurrentFont][37];
    glyph = Glyph{};
    // The editor's cells are 30 pixels apart, their right edges their own:
    // the last pixel of cell 2, the first of cell 3.
    CanvasWidget* editor = Canvas_(Gadget::CharCanvas);
    const QPoint lastOf2 = At(Gadget::CharCanvas, 30 * 3, 30 * 4 + 10) + QPoint(zoom - 1, 0);
    const QPoint firstOf3 = At(Gadget::CharCanvas, 30 * 3 + 1, 30 * 6 + 10);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, lastOf2);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, firstOf3);
    Glyph expected;
    expected.Set(2, 4, true);
    expected.Set(3, 6, true);
    EXPECT_EQ(glyph, expected);
  }
}

// Each canvas, its border too, is its 1x look with every pixel a square of
// zoom x zoom, and shows its picture whole.
TEST_F(ZoomTest, CanvasesAreTheir1xLookScaledWhole) {
  const Gadget canvases[] = {Gadget::CharCanvas, Gadget::FontStrip, Gadget::SetCanvas,
                             Gadget::CharPreview, Gadget::BakSwatch};
  std::map<Gadget, QImage> at1x;
  ZoomTo(1);
  for (Gadget g : canvases) at1x[g] = Canvas_(g)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int zoom = 2; zoom <= kMaxZoom; ++zoom) {
    ZoomTo(zoom);
    QApplication::processEvents();
    SCOPED_TRACE(zoom);
    for (Gadget g : canvases) {
      const QImage shot = Canvas_(g)->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QImage& small = at1x[g];
      ASSERT_EQ(shot.size(), small.size() * zoom) << int(g);
      int wrong = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
          wrong += shot.pixel(x, y) != small.pixel(x / zoom, y / zoom);
      EXPECT_EQ(wrong, 0) << "gadget " << int(g);
      EXPECT_TRUE(ShowsBuffer(Canvas_(g), *Canvas_(g)->Buffer())) << int(g);
    }
  }
}

// The largest factor the screen has room for, never past the last one chosen
// when that is smaller; the frame stays on the screen either way.
TEST(ZoomStart, TakesTheLargestFactorThatFitsAndStaysOnTheScreen) {
  const int expected = qEnvironmentVariableIntValue("GLYPH_START_ZOOM");
  for (int remembered : {0, 1, 2, 4}) {
    SCOPED_TRACE(remembered);
    MainWindow window;
    if (remembered) WriteInt(*window.Editor().settings, kZoomKey, remembered);
    window.show();
    StartUp(window.Editor());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    const int fits = expected > 0 ? expected : 1;
    EXPECT_EQ(window.Zoom(), remembered ? std::min(remembered, fits) : fits);
    EXPECT_TRUE(OnItsScreen(window));
    // Shown whole where it fits, at the size it has always had.
    const QSize whole(945 * window.Zoom(), 645 * window.Zoom() + window.menuBar()->height());
    const QSize room = window.screen()->availableGeometry().size();
    if (whole.width() < room.width() && whole.height() + 40 < room.height()) {
      EXPECT_EQ(window.size(), whole);
      EXPECT_EQ(window.minimumSize(), window.maximumSize());
    }
  }
}

}  // namespace
