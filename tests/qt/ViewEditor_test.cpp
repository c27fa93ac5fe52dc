/*
 * Exercises the view editor window as a user would, opened from the main window's button, and
 * checks the session flags, the map in the document and the pixels on screen. The fixture reaches
 * the window's widgets through the main window, which gives null for them while the view editor is
 * closed, so each test opens it first. Mouse actions on the map are sent to the native window at
 * points translated from canvas positions, so scrolling and modal blocking take part. The map and
 * the options are held in the editor's document and session, which lets them outlast the window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "CanvasWidget.h"
#include "MainWindow.h"
#include "QtTestKit.h"
#include "app/main/MainEvent.h"
#include "render/Canvases.h"

namespace {

// Every view editor window still on screen.
QList<QWidget*> ViewWindows() {
  // Windows are filtered by visibility as well as title, because a closed one may still be listed
  // until it is deleted.
  QList<QWidget*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "View Editor") found << w;
  return found;
}

// The centre of map cell column or row index.
int Centre(int index) { return 16 * index + 8; }

class ViewEditorWindowTest : public ShownMainWindow {
 protected:

  void PressViewEditorButton() {
    QTest::mouseClick(window_->GadgetWidget(Gadget::ViewEditorButton), Qt::LeftButton);
  }
  // Closing only schedules the deletion, so the pending delete events are sent at once; after that
  // MapCanvas gives null. A failed assertion here leaves this helper but not the test that called
  // it.
  void CloseViewWindow() {
    ASSERT_NE(MapCanvas(), nullptr);
    MapCanvas()->window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Null while the view editor is closed; the helpers below dereference it and so need an open
  // window.
  CanvasWidget* MapCanvas() const {
    return qobject_cast<CanvasWidget*>(window_->ViewEditorGadget(Gadget::ViewMapCanvas));
  }
  // The scroll area round the map canvas, where the layout puts the canvas.
  QScrollArea* MapArea() const {
    // The canvas sits in the scroll area's viewport, so the area itself is two parents up.
    return qobject_cast<QScrollArea*>(MapCanvas()->parentWidget()->parentWidget());
  }
  QAbstractButton* ViewButton(Gadget g) const {
    return qobject_cast<QAbstractButton*>(window_->ViewEditorGadget(g));
  }
  // Where canvas point (x, y) lies in its window, for events the window system delivers.
  QPoint MapPoint(int x, int y) const {
    // The mapping includes the current scroll position, so a point must be worked out after
    // scrolling and not kept from before.
    return MapCanvas()->mapTo(MapCanvas()->window(), QPoint(x, y));
  }
  // Events sent to this handle enter Qt as those of the window system do, and a modal dialog can
  // hold them back.
  QWindow* ViewHandle() const { return MapCanvas()->window()->windowHandle(); }
  // The canvas as it shows on screen.
  QImage Shown() const {
    // Converted to plain 32-bit pixels so that they compare directly with the model's pixel
    // buffer.
    return MapCanvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  Document& Doc() const { return window_->Editor().doc; }
  Session& TheSession() const { return window_->Editor().session; }
  PixelBuffer& CanvasBuffer(Canvas c) const { return window_->Editor().CanvasBuffer(c); }
  Pixel DisplayPixel(int colorIndex) const { return Doc().colors.DisplayPixel(colorIndex); }

};

TEST_F(ViewEditorWindowTest, OpensFromTheMainWindowAtItsPlaceAndSize) {
  PressViewEditorButton();
  ASSERT_EQ(ViewWindows().size(), 1);
  QWidget* view = ViewWindows().first();
  EXPECT_TRUE(TheSession().ViewEditorOpen);
  EXPECT_EQ(view->size(), QSize(530, 430));
  // The window opens at its smallest size and can only grow, up to the limit on the next line.
  EXPECT_EQ(view->minimumSize(), QSize(530, 430));
  EXPECT_EQ(view->maximumSize(), QSize(984, 684));
  EXPECT_EQ(view->pos(), window_->pos() + QPoint(100, 100));
  EXPECT_FALSE(view->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(view->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(view->windowFlags() & Qt::WindowCloseButtonHint);
  // The main window must stay usable beside it.
  EXPECT_FALSE(view->isModal());
  EXPECT_TRUE(window_->isEnabled());

  EXPECT_EQ(MapArea()->geometry(), QRect(10, 10, 510, 370));
  EXPECT_FALSE(MapCanvas()->Sunken());
  struct Expected { Gadget g; const char* text; QRect at; };
  for (const Expected& e : {Expected{Gadget::ViewSaveButton, "Save View", {430, 400, 90, 20}},
                            Expected{Gadget::ViewLoadButton, "Load View", {330, 400, 90, 20}},
                            Expected{Gadget::ViewClearButton, "Clear", {230, 400, 80, 20}},
                            Expected{Gadget::ViewGridCheck, "Grid", {10, 400, 40, 20}},
                            Expected{Gadget::ViewSetDrawCheck, "Set draw", {60, 400, 60, 20}},
                            Expected{Gadget::ViewOnTopCheck, "Always On Top", {130, 400, 90, 20}},
                            Expected{Gadget::ViewAtariColorsCheck, "Atari colours", {10, 380, 100, 20}}}) {
    QAbstractButton* b = ViewButton(e.g);
    ASSERT_NE(b, nullptr) << e.text;
    EXPECT_EQ(b->text(), e.text);
    EXPECT_EQ(b->geometry(), e.at) << e.text;
    // Among these gadgets the check boxes, and no others, can be ticked; all start unticked.
    EXPECT_EQ(b->isCheckable(), qobject_cast<QCheckBox*>(b) != nullptr) << e.text;
    if (b->isCheckable()) {
      EXPECT_FALSE(b->isChecked()) << e.text;
    }
  }
}

TEST_F(ViewEditorWindowTest, PaintsAndErasesWithRealMouseEvents) {
  TheSession().PickedChar = 33;   // "A" in the Atari internal order
  PressViewEditorButton();
  ASSERT_NE(MapCanvas(), nullptr);
  // The press paints cell (10, 5), at canvas point (168, 88), and each move with the button held
  // paints the cell it reaches.
  QTest::mousePress(ViewHandle(), Qt::LeftButton, {}, MapPoint(Centre(10), Centre(5)));
  QTest::mouseMove(ViewHandle(), MapPoint(Centre(11), Centre(5)));
  QTest::mouseMove(ViewHandle(), MapPoint(Centre(12), Centre(5)));
  QTest::mouseRelease(ViewHandle(), Qt::LeftButton, {}, MapPoint(Centre(12), Centre(5)));
  QTest::mouseMove(ViewHandle(), MapPoint(Centre(13), Centre(5)));   // no button: no paint
  EXPECT_EQ(Doc().ViewMap[10][5], 33);
  EXPECT_EQ(Doc().ViewMap[11][5], 33);
  EXPECT_EQ(Doc().ViewMap[12][5], 33);
  // An empty cell holds -1, since 0 is itself a character number.
  EXPECT_EQ(Doc().ViewMap[13][5], -1);

  QTest::mouseClick(ViewHandle(), Qt::RightButton, {}, MapPoint(Centre(11), Centre(5)));
  EXPECT_EQ(Doc().ViewMap[11][5], -1);
  EXPECT_EQ(Doc().ViewMap[10][5], 33);

  // What shows is the model's picture: the glyph of cell (10, 5) in LUM and BAK.
  const QImage shown = Shown();
  const PixelBuffer& map = CanvasBuffer(Canvas::ViewMap);
  // Cells are 16 pixels square, so cell (10, 5) covers 160 to 175 across and 80 to 95 down.
  for (int x = 160; x < 176; ++x)
    for (int y = 80; y < 96; ++y)
      ASSERT_EQ(shown.pixel(x, y), map.At(x, y)) << x << "," << y;
  bool lumShown = false;
  // A picture of background alone could match the buffer as well, so one line through the glyph
  // must hold a lit pixel.
  for (int x = 160; x < 176; ++x) lumShown |= shown.pixel(x, 84) == DisplayPixel(kLum);
  EXPECT_TRUE(lumShown);
  // The cell erased by the right click shows black.
  EXPECT_EQ(shown.pixel(Centre(11), Centre(5)), MakePixel(0, 0, 0));
}

TEST_F(ViewEditorWindowTest, GrowsToItsLargestSizeByTheLayoutRules) {
  PressViewEditorButton();
  QWidget* view = MapCanvas()->window();
  // This is 454 wider and 254 higher than at opening. The map area takes up all of it, the three
  // push buttons move by both amounts, as Save from (430, 400) to (884, 654), and the check boxes
  // only move down.
  view->resize(984, 684);
  EXPECT_EQ(view->size(), QSize(984, 684));
  EXPECT_EQ(MapArea()->geometry(), QRect(10, 10, 964, 624));
  EXPECT_EQ(ViewButton(Gadget::ViewSaveButton)->pos(), QPoint(884, 654));
  EXPECT_EQ(ViewButton(Gadget::ViewLoadButton)->pos(), QPoint(784, 654));
  EXPECT_EQ(ViewButton(Gadget::ViewClearButton)->pos(), QPoint(684, 654));
  EXPECT_EQ(ViewButton(Gadget::ViewGridCheck)->pos(), QPoint(10, 654));
  EXPECT_EQ(ViewButton(Gadget::ViewSetDrawCheck)->pos(), QPoint(60, 654));
  EXPECT_EQ(ViewButton(Gadget::ViewOnTopCheck)->pos(), QPoint(130, 654));
  EXPECT_EQ(ViewButton(Gadget::ViewAtariColorsCheck)->pos(), QPoint(10, 634));

  // The scroll bars bring the last cell into reach.
  MapArea()->horizontalScrollBar()->setValue(MapArea()->horizontalScrollBar()->maximum());
  MapArea()->verticalScrollBar()->setValue(MapArea()->verticalScrollBar()->maximum());
  // Column 59 and row 39 are the last of the map, with their centre at (952, 632), below the 624
  // pixels that the area shows.
  QTest::mouseClick(ViewHandle(), Qt::LeftButton, {}, MapPoint(Centre(59), Centre(39)));
  EXPECT_EQ(Doc().ViewMap[59][39], TheSession().PickedChar);

  // Each direction is limited by itself: 2000 comes down to 984 and 100 goes up to 430.
  view->resize(2000, 100);
  EXPECT_EQ(view->size(), QSize(984, 430));
  EXPECT_EQ(MapArea()->geometry(), QRect(10, 10, 964, 370));
}

TEST_F(ViewEditorWindowTest, CloseAndReopenKeepTheMapAndTheOptions) {
  PressViewEditorButton();
  QTest::mouseClick(ViewHandle(), Qt::LeftButton, {}, MapPoint(Centre(2), Centre(3)));
  // The character picked at the start is 1.
  ASSERT_EQ(Doc().ViewMap[2][3], 1);
  for (Gadget box : {Gadget::ViewGridCheck, Gadget::ViewSetDrawCheck, Gadget::ViewOnTopCheck})
    QTest::mouseClick(ViewButton(box), Qt::LeftButton);
  EXPECT_TRUE(TheSession().ViewGrid);
  EXPECT_TRUE(TheSession().ViewSetDraw);
  EXPECT_TRUE(TheSession().ViewOnTop);
  EXPECT_TRUE(MapCanvas()->window()->windowFlags() & Qt::WindowStaysOnTopHint);
  // Qt hides a window when its flags change, so it has to be shown again after the box is ticked.
  EXPECT_TRUE(MapCanvas()->window()->isVisible());

  CloseViewWindow();
  EXPECT_FALSE(TheSession().ViewEditorOpen);
  EXPECT_TRUE(ViewWindows().isEmpty());
  EXPECT_EQ(MapCanvas(), nullptr);
  // The map belongs to the document and stays as it was with the window gone.
  EXPECT_EQ(Doc().ViewMap[2][3], 1);

  PressViewEditorButton();
  ASSERT_EQ(ViewWindows().size(), 1);
  EXPECT_TRUE(TheSession().ViewEditorOpen);
  for (Gadget box : {Gadget::ViewGridCheck, Gadget::ViewSetDrawCheck, Gadget::ViewOnTopCheck})
    EXPECT_TRUE(ViewButton(box)->isChecked());
  EXPECT_TRUE(ViewWindows().first()->windowFlags() & Qt::WindowStaysOnTopHint);
  const QImage shown = Shown();
  // Pixel column 16 is the first of cell column 1, where the restored grid option draws its line.
  EXPECT_EQ(shown.pixel(16, 5), MakePixel(48, 48, 48));          // grid line
  EXPECT_EQ(shown.pixel(Centre(2), Centre(3)), CanvasBuffer(Canvas::ViewMap).At(Centre(2), Centre(3)));

  // Unticking "Always On Top" makes it a normal window again, still shown.
  QTest::mouseClick(ViewButton(Gadget::ViewOnTopCheck), Qt::LeftButton);
  EXPECT_FALSE(TheSession().ViewOnTop);
  EXPECT_FALSE(ViewWindows().first()->windowFlags() & Qt::WindowStaysOnTopHint);
  // The flag change hides the window in this direction too, so it must have been shown again.
  EXPECT_EQ(ViewWindows().size(), 1);
}

TEST_F(ViewEditorWindowTest, SecondPressOpensNoSecondWindow) {
  PressViewEditorButton();
  ASSERT_EQ(ViewWindows().size(), 1);
  QWidget* first = ViewWindows().first();
  PressViewEditorButton();
  // Lets a second window that was only queued appear before the count.
  QCoreApplication::processEvents();
  ASSERT_EQ(ViewWindows().size(), 1);
  // The same window object is still there, not a new one in its place.
  EXPECT_EQ(ViewWindows().first(), first);
}

// Two editors in one process, as the tests make them, each have a view
// editor of their own.
TEST_F(ViewEditorWindowTest, AnotherEditorHasAViewEditorOfItsOwn) {
  PressViewEditorButton();
  MainWindow other;
  other.show();
  StartUp(other.Editor());
  // The first editor's view window is open now, so null here shows that the two do not share one.
  EXPECT_EQ(other.ViewEditorGadget(Gadget::ViewMapCanvas), nullptr);
  QTest::mouseClick(other.GadgetWidget(Gadget::ViewEditorButton), Qt::LeftButton);
  ASSERT_EQ(ViewWindows().size(), 2);
  QWidget* otherMap = other.ViewEditorGadget(Gadget::ViewMapCanvas);
  ASSERT_NE(otherMap, nullptr);
  // Each view editor is owned by its own main window.
  EXPECT_EQ(otherMap->window()->parentWidget(), &other);
  EXPECT_EQ(MapCanvas()->window()->parentWidget(), window_.get());

  // Ticked in the second editor only, so the first must keep its normal flags.
  QTest::mouseClick(other.ViewEditorGadget(Gadget::ViewOnTopCheck), Qt::LeftButton);
  EXPECT_TRUE(otherMap->window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(MapCanvas()->window()->windowFlags() & Qt::WindowStaysOnTopHint);

  otherMap->window()->close();
  // Carries out the deletion that close has scheduled, so the gadget lookup below already gives
  // null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(other.ViewEditorGadget(Gadget::ViewMapCanvas), nullptr);
  ASSERT_NE(MapCanvas(), nullptr);
  EXPECT_EQ(ViewWindows().size(), 1);
}

TEST_F(ViewEditorWindowTest, FollowsTheModeOfTheMainWindow) {
  // 0x55 is 01010101. Read bit by bit, the second dot is lit and covers pixels 2 and 3 at double
  // size, so pixel 2 is in LUM; read in pairs, the first pair 01 covers pixels 0 to 3, and the
  // same pixel turns to PF0.
  Doc().FontBank[1][1].rows.fill(0x55);   // pairs 01: PF0 in GFX
  PressViewEditorButton();
  QTest::mouseClick(ViewHandle(), Qt::LeftButton, {}, MapPoint(Centre(0), Centre(0)));
  EXPECT_EQ(CanvasBuffer(Canvas::ViewMap).At(2, 0), DisplayPixel(kLum));
  // Only the main window is touched here, so the new colour shows that the mode change also
  // redraws the open view editor.
  QTest::mouseClick(window_->GadgetWidget(Gadget::GfxButton), Qt::LeftButton);
  ASSERT_TRUE(TheSession().GfxMode);
  EXPECT_EQ(CanvasBuffer(Canvas::ViewMap).At(2, 0), DisplayPixel(kPf0));
  EXPECT_EQ(Shown().pixel(2, 0), DisplayPixel(kPf0));
}

TEST_F(ViewEditorWindowTest, ModalDialogOfTheMainWindowBlocksIt) {
  PressViewEditorButton();
  TheSession().PickedChar = 7;
  bool ran = false;
  QDialog dialog(window_.get());
  dialog.setWindowModality(Qt::WindowModal);
  // Queued before exec, which does not return until the dialog ends, so the script runs inside the
  // dialog's own event loop.
  QTimer::singleShot(0, [&] {
    ran = true;
    // Sent through the window handle, where Qt applies the modal block; this click must not paint.
    QTest::mouseClick(ViewHandle(), Qt::LeftButton, {}, MapPoint(Centre(4), Centre(4)));
    dialog.reject();
  });
  dialog.exec();
  // Without this check an unpainted cell could simply mean that the script never ran.
  ASSERT_TRUE(ran);
  EXPECT_EQ(Doc().ViewMap[4][4], -1);
  // The same click at the same cell paints once the dialog is gone, so it was the dialog that held
  // the first one back.
  QTest::mouseClick(ViewHandle(), Qt::LeftButton, {}, MapPoint(Centre(4), Centre(4)));
  EXPECT_EQ(Doc().ViewMap[4][4], 7);
}

}  // namespace
