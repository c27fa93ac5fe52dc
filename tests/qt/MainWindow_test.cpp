// The real main window, opened headless: its frame, gadgets, menus, status bar
// and what its canvases and QtUi show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QValidator>
#include <memory>
#include <string>
#include <vector>

#include "CanvasWidget.h"
#include "MainWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "WrapButton.h"
#include "app/main/PaletteMenu.h"
#include "app/main/MainEvent.h"
#include "app/main/MainLayout.h"
#include "app/core/Ui.h"
#include "render/Canvases.h"

namespace {

// Each window test gets a fresh MainWindow whose editor has been through StartUp. Tests drive one
// side and check the other: clicks and menu triggers go in at the widgets and are read back from
// the session, while Ui calls and buffer paints go in at the editor and are read back from the
// widgets. Message boxes and file dialogs are answered through static QtUi hooks, which outlive a
// test unless they are cleared. Derived fixtures run the same window over tables of dialogs and
// exit answers. The filter and hook tests near the end use QtUi without any window.
class MainWindowTest : public ::testing::Test {
 protected:
  // The window is shown first, then the editor started, then the wait for exposure, so a test body
  // begins with a window that is on screen and filled. A failed ASSERT here makes gtest skip the
  // test body. The exit test also calls this by hand to get a second window.
  void SetUp() override {
    window = std::make_unique<MainWindow>();
    window->show();
    StartUp(window->Editor());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  // The hooks are static and may hold references to locals of a test body that has already ended.
  // They are cleared before the window is destroyed, so nothing that runs during its destruction
  // can call them.
  void TearDown() override {
    QtUi::messageHook = nullptr;
    QtUi::fileDialogHook = nullptr;
    window.reset();
  }

  QWidget* Gadget_(Gadget g) const { return window->GadgetWidget(g); }
  Ui& TheUi() const { return window->Editor().ui; }
  Session& TheSession() const { return window->Editor().session; }
  PixelBuffer& CanvasBuffer(Canvas c) const { return window->Editor().CanvasBuffer(c); }
  // Tries the widget kinds that carry text one after another. A canvas, or a null widget, matches
  // none of them because qobject_cast then yields null, and the result is an empty string. Empty
  // text therefore doesn't prove that the gadget exists; check the pointer separately.
  QString TextOf(Gadget g) const {
    QWidget* w = Gadget_(g);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* f = qobject_cast<QGroupBox*>(w)) return f->title();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return {};
  }

  std::unique_ptr<MainWindow> window;
};

// The screen (800 x 800) is narrower than the window: its drawing keeps its
// size and scrolls sideways; the status bar stays below it.
TEST_F(MainWindowTest, ClientAreaKeepsItsSizeWithTheTitle) {
  EXPECT_EQ(window->windowTitle().toStdString(), "Glyphbench (ver$ 0.97.1) - Kestrelwood");
  EXPECT_EQ(window->GadgetArea()->size(), QSize(945, 623));
  const QRect scroller = window->GadgetScroller()->geometry();
  const QRect status = window->statusBar()->geometry();
  // QRect::bottom() is the last row inside the rectangle, top + height - 1. A menu bar at row 0
  // and 20 high has bottom 19, so the scroller must start at 20. The status bar check below works
  // the same way.
  EXPECT_EQ(scroller.top(), window->menuBar()->geometry().bottom() + 1);
  EXPECT_EQ(status.height(), 22);
  EXPECT_EQ(status.top(), scroller.bottom() + 1);
  EXPECT_LE(window->width(), window->screen()->availableGeometry().width());
  // The height fits: only the width scrolls, and its scroll bar takes no
  // room from the drawing.
  EXPECT_TRUE(window->GadgetScroller()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(window->GadgetScroller()->verticalScrollBar()->isVisible());
  // 623 is the full height of the gadget area, so the visible horizontal scroll bar must lie
  // outside the viewport's rows.
  EXPECT_EQ(window->GadgetScroller()->viewport()->height(), 623);
}

TEST_F(MainWindowTest, HasACloseBoxButNoMinimiseOrMaximise) {
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, OpensCentredOnTheScreen) {
  const QPoint centre = window->screen()->availableGeometry().center();
  // frameGeometry() includes the title bar and borders, while width() and height() leave them out.
  // Centring the bare window thus puts the framed one off centre by up to half of what the frame
  // adds.
  const QPoint mine = window->frameGeometry().center();
  // The window is placed before the system adds its frame.
  const int slackX = (window->frameGeometry().width() - window->width()) / 2 + 1;
  // The extra 1 absorbs integer rounding. A frame that adds 30 rows allows 30 / 2 + 1 = 16 rows of
  // offset.
  const int slackY = (window->frameGeometry().height() - window->height()) / 2 + 1;
  EXPECT_LE(std::abs(centre.x() - mine.x()), slackX);
  EXPECT_LE(std::abs(centre.y() - mine.y()), slackY);
}

// QObject::children() lists children in the order they were added, so comparing it with the table
// by index checks creation order as well as presence. Children whose names don't start with
// "gadget" are passed over.
TEST_F(MainWindowTest, EveryGadgetExistsInCreationOrderAtItsPlace) {
  std::vector<QString> built;
  for (QObject* child : window->GadgetArea()->children())
    if (child->objectName().startsWith("gadget")) built.push_back(child->objectName());
  // Must be fatal: the loop below uses the same index for the built names and for the gadget
  // table.
  ASSERT_EQ(built.size(), std::size_t(kMainGadgetCount));
  for (std::size_t i = 0; i < built.size(); ++i) {
    const GadgetSpec& row = MainGadgets()[i];
    SCOPED_TRACE(row.text);
    // The object name is "gadget" followed by the enum's number, so an id with value 5 must be
    // named "gadget5". Renumbering the enum changes the names too.
    EXPECT_EQ(built[i], QString("gadget%1").arg(static_cast<int>(row.id)));
    EXPECT_EQ(Gadget_(row.id)->geometry(), QRect(row.x, row.y, row.w, row.h));
    // Lower edges stop at row 590 of the 623 in the area. The default font button reaches it
    // exactly, with 550 + 40.
    EXPECT_LE(row.y + row.h, 590);
  }
}

// One gadget's expected state, written out by hand. The test above compares the widgets with the
// gadget table, so a wrong number in that table would pass there; these rows catch it.
struct GadgetSample {
  Gadget id;
  QRect place;
  const char* text;
  bool enabled;
};

// Expects the state after StartUp, not only after construction. Canvases and empty edit fields
// both have "" as their text. The two disabled rows are the dual font option and REDO.
TEST_F(MainWindowTest, SampleGadgetsHaveTheirPlaceTextAndState) {
  const GadgetSample samples[] = {
      {Gadget::SetCanvas, {150, 10, 404, 404}, "", true},
      {Gadget::FontStrip, {90, 450, 547, 139}, "", true},
      {Gadget::ButtonFrame, {570, 260, 100, 110}, " LMB         RMB", true},
      {Gadget::GfxButton, {820, 10, 110, 30}, "Change GFX", true},
      {Gadget::DefaultFontButton, {660, 550, 90, 40}, "Set Default ATARI FONT", true},
      {Gadget::AnimCanvas, {30, 320, 80, 80}, "", true},
      {Gadget::AnimStart, {90, 290, 40, 20}, "Start", true},
      {Gadget::AnimFrom, {10, 290, 20, 20}, "", true},
      {Gadget::AnimFrame, {2, 270, 138, 140}, "Anim SET:", true},
      {Gadget::FontNumber, {33, 570, 25, 20}, "1", true},
      {Gadget::SetNumber, {115, 60, 23, 20}, "1", true},
      {Gadget::Pf1Pick, {900, 310, 20, 20}, "<", true},
      {Gadget::MapEditorButton, {800, 560, 120, 30}, "MAP EDITOR", true},
      {Gadget::DualFontOption, {270, 420, 80, 20}, "Dual font", false},
      {Gadget::CharCode, {10, 520, 70, 20}, "", true},
      {Gadget::ViewEditorButton, {800, 530, 120, 20}, "View Editor >>>", true},
      {Gadget::SetClear, {110, 120, 30, 20}, "Cls", true},
      {Gadget::RedoButton, {880, 235, 55, 20}, "REDO", false},
      {Gadget::DrawOnSetCheck, {565, 380, 90, 20}, "Draw on SET", true},
  };
  for (const GadgetSample& s : samples) {
    SCOPED_TRACE(static_cast<int>(s.id));
    QWidget* w = Gadget_(s.id);
    // Stops before the widget is dereferenced, and tells a gadget that is absent from one whose
    // text is empty, which TextOf reports alike.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), s.place);
    EXPECT_EQ(TextOf(s.id).toStdString(), s.text);
    EXPECT_EQ(w->isEnabled(), s.enabled);
  }
}

TEST_F(MainWindowTest, GadgetOptionsShow) {
  EXPECT_TRUE(qobject_cast<QCheckBox*>(Gadget_(Gadget::GridCheck))->isChecked());
  EXPECT_TRUE(qobject_cast<QCheckBox*>(Gadget_(Gadget::DrawOnSetCheck))->isChecked());

  auto* normal = qobject_cast<QRadioButton*>(Gadget_(Gadget::NormalOption));
  auto* mask = qobject_cast<QRadioButton*>(Gadget_(Gadget::MaskOption));
  auto* dual = qobject_cast<QRadioButton*>(Gadget_(Gadget::DualFontOption));
  ASSERT_TRUE(normal && mask && dual);
  EXPECT_TRUE(normal->isChecked());
  EXPECT_FALSE(mask->isChecked());
  // Without this check the two equalities below would also hold if none of the three buttons had a
  // group.
  ASSERT_NE(normal->group(), nullptr);
  EXPECT_EQ(normal->group(), mask->group());
  EXPECT_EQ(normal->group(), dual->group());
  // Exclusive means that ticking one option clears the others, which the click on the mask option
  // in a later test relies on.
  EXPECT_TRUE(normal->group()->exclusive());

  EXPECT_EQ(Gadget_(Gadget::LumPick)->toolTip().toStdString(), "Set color - LUM");
  EXPECT_EQ(Gadget_(Gadget::Pf1Swatch)->toolTip().toStdString(), "Get color - FP1");
  EXPECT_TRUE(Gadget_(Gadget::SetNext)->toolTip().isEmpty());

  // A plain QPushButton keeps its caption on one line. The cast to WrapButton gives null for any
  // other class, so the third line proves that the load button is not a wrapping one.
  EXPECT_NE(qobject_cast<WrapButton*>(Gadget_(Gadget::DefaultFontButton)), nullptr);
  EXPECT_NE(qobject_cast<WrapButton*>(Gadget_(Gadget::ExportImageButton)), nullptr);
  EXPECT_EQ(qobject_cast<WrapButton*>(Gadget_(Gadget::LoadFontButton)), nullptr);

  auto* from = qobject_cast<QLineEdit*>(Gadget_(Gadget::AnimFrom));
  ASSERT_TRUE(from && from->validator());
  // validate() takes both arguments by non-const reference, so it needs named variables and not
  // literals.
  QString digits = "12", letters = "1a";
  int pos = 0;
  EXPECT_EQ(from->validator()->validate(digits, pos), QValidator::Acceptable);
  // Invalid matters here, not just "not acceptable": a QLineEdit refuses a keystroke that makes
  // the text Invalid, but lets an Intermediate one in. After "1", typing "a" must leave "1".
  EXPECT_EQ(from->validator()->validate(letters, pos), QValidator::Invalid);

  // ClickFocus takes the keyboard on a click but is skipped by Tab. NoFocus leaves the keyboard
  // where it was, even when the canvas is clicked.
  EXPECT_EQ(Gadget_(Gadget::FontStrip)->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(Gadget_(Gadget::CharCanvas)->focusPolicy(), Qt::NoFocus);
}

// Used for two kinds of widget: a canvas reports its border through Sunken(), a label through its
// QFrame settings.
struct Border {
  Gadget id;
  bool sunken;
};

TEST_F(MainWindowTest, CanvasesAndLabelsHaveTheirBorders) {
  const Border canvases[] = {{Gadget::SetCanvas, true}, {Gadget::SetThumb, false},
                             {Gadget::FontStrip, true}, {Gadget::CharPreview, true},
                             {Gadget::LumSwatch, true}, {Gadget::AnimCanvas, false}};
  for (const Border& b : canvases) {
    auto* canvas = qobject_cast<CanvasWidget*>(Gadget_(b.id));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Sunken(), b.sunken) << static_cast<int>(b.id);
  }
  const Border labels[] = {{Gadget::FontNumber, true}, {Gadget::LeftIndicator, true},
                           {Gadget::ShiftLabel, false}, {Gadget::CharCode, false}};
  for (const Border& b : labels) {
    auto* label = qobject_cast<QLabel*>(Gadget_(b.id));
    ASSERT_NE(label, nullptr);
    // Both parts are needed. A QFrame may have its shadow set to Sunken and still draw nothing
    // while its shape is NoFrame.
    EXPECT_EQ(label->frameShadow() == QFrame::Sunken && label->frameShape() != QFrame::NoFrame,
              b.sunken)
        << static_cast<int>(b.id);
  }
  EXPECT_TRUE(qobject_cast<QLabel*>(Gadget_(Gadget::FontsLabel))->alignment() & Qt::AlignHCenter);
  EXPECT_FALSE(qobject_cast<QLabel*>(Gadget_(Gadget::LumLabel))->alignment() & Qt::AlignHCenter);
}

struct Background {
  Gadget id;
  QColor color;
};

TEST_F(MainWindowTest, LabelsShowTheirBackgrounds) {
  const Background backgrounds[] = {{Gadget::FontNumber, QColor(128, 255, 128)},
                                    {Gadget::SetNumber, QColor(255, 255, 0)},
                                    {Gadget::LeftIndicator, QColor(255, 255, 255)},
                                    {Gadget::RightIndicator, QColor(0, 0, 0)}};
  for (const Background& b : backgrounds) {
    QWidget* label = Gadget_(b.id);
    // A QLabel paints its palette's Window colour only when autoFillBackground is on. The palette
    // alone could be right while the label still looks plain, so a pixel of the rendered label is
    // checked as well.
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window), b.color) << static_cast<int>(b.id);
    const QImage shot = label->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(3, 3)), b.color);  // inside the border, clear of any text
  }
}

TEST_F(MainWindowTest, MenusHoldTheirItemsIdsAndShortcutTexts) {
  const QList<QAction*> titles = window->menuBar()->actions();
  // The six menus first, in their order; the character budget's and the palette's after them.
  ASSERT_EQ(titles.size(), 8);
  const char* names[] = {"Project", "Font", "Char", "Set", "Atari", "View", "Characters", "Palette"};
  for (int m = 0; m < 8; ++m) {
    SCOPED_TRACE(names[m]);
    EXPECT_EQ(titles[m]->text().toStdString(), names[m]);
    QMenu* menu = titles[m]->menu();
    ASSERT_NE(menu, nullptr);
    // Only what comes from the menu table is compared item by item; the two extra entries at the
    // end of Project are checked on their own.
    const auto& want = MainMenus()[m].items;
    const QList<QAction*> got = menu->actions();
    // Project ends with its recent projects, after a separator.
    const qsizetype after = m == 0 ? 2 : 0;
    // Fatal because the loop below indexes the menu's actions by table position. For Project the
    // count must be the table's size plus the separator and the submenu.
    ASSERT_EQ(got.size(), qsizetype(want.size()) + after);
    if (after) {
      EXPECT_TRUE(got[got.size() - 2]->isSeparator());
      ASSERT_NE(got.last()->menu(), nullptr);
      EXPECT_EQ(got.last()->text().toStdString(), "Recent projects");
    }
    for (std::size_t i = 0; i < want.size(); ++i) {
      // A negative id in the table marks a separator. Such a row has no data, text or tick to
      // compare, so the loop goes on to the next.
      EXPECT_EQ(got[i]->isSeparator(), want[i].id < 0);
      if (want[i].id < 0) continue;
      // The action carries its menu id as its data.
      EXPECT_EQ(got[i]->data().toInt(), want[i].id);
      EXPECT_EQ(got[i]->text().toStdString(), want[i].text);
      EXPECT_TRUE(got[i]->isEnabled());
      // Checkable: the shading and the palettes, one of which is ticked.
      const bool palette = want[i].id >= kBuiltInPaletteMenuId && want[i].id <= kLoadPaletteMenuId;
      EXPECT_EQ(got[i]->isCheckable(), want[i].id == kShadeUnusedMenuId || palette);
      // Only the built-in palette may be ticked in a freshly started window; every other entry in
      // the id range must be clear.
      if (palette) EXPECT_EQ(got[i]->isChecked(), want[i].id == kBuiltInPaletteMenuId) << want[i].text;
    }
  }
  // The parts the user reads, straight from the window.
  EXPECT_EQ(window->MenuAction(1)->text().toStdString(), "Save\tF5, Ctrl+S");
  EXPECT_EQ(window->MenuAction(16)->text().toStdString(), "Shift left\tShift+Left");
  EXPECT_EQ(window->MenuAction(24)->text().toStdString(), "Next\tPageDown");
  EXPECT_EQ(window->MenuAction(33)->text().toStdString(), "Run on Atari\tF9");
  const QList<QAction*> font = titles[1]->menu()->actions();
  EXPECT_EQ(font.last()->text().toStdString(), "Import picture as font...");
  EXPECT_TRUE(font[font.size() - 2]->isSeparator());
  EXPECT_EQ(window->MenuAction(37)->text().toStdString(), "Import picture as screen...");
  for (int id = 0; id <= 32; ++id) EXPECT_NE(window->MenuAction(id), nullptr) << id;
}

// Qt hides a menu's leading, trailing and doubled separators unless told
// not to: every separator of the table takes its place in the menu.
TEST_F(MainWindowTest, EverySeparatorIsLaidOutTheFontMenusLastToo) {
  for (QAction* title : window->menuBar()->actions()) {
    QMenu* menu = title->menu();
    const QList<QAction*> items = menu->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
      if (!items[i]->isSeparator()) continue;
      // A separator that Qt has left out of the layout gets an empty rectangle, so a positive
      // height shows that it takes up room.
      const QRect place = menu->actionGeometry(items[i]);
      EXPECT_GT(place.height(), 0) << title->text().toStdString() << " separator " << i;
      if (i > 0) {
        // The separator must also lie in its own place: if the item above covers rows 0 to 19, the
        // separator may not start before row 19.
        EXPECT_GE(place.top(), menu->actionGeometry(items[i - 1]).bottom());
      }
    }
  }
  QMenu* font = window->menuBar()->actions()[1]->menu();
  const QRect last = font->actionGeometry(font->actions().last());
  // The last item must end within the height the menu asks for, otherwise room for the separators
  // was not counted.
  EXPECT_LE(last.bottom(), font->sizeHint().height());
}

// At the gadgets' fixed sizes, with the font the window really uses, no
// caption is cut: "PF0 - 01" must not read "PF0 - 0".
TEST_F(MainWindowTest, EveryCaptionIsReadWhole) {
  EXPECT_TRUE(CaptionsReadWhole(window->GadgetArea()));
  // The view editor is a window of its own, so its gadgets are not reached by the check of the
  // main gadget area. The click opens it, and the map canvas serves as a handle to its top-level
  // window.
  QTest::mouseClick(Gadget_(Gadget::ViewEditorButton), Qt::LeftButton);
  QWidget* view = window->ViewEditorGadget(Gadget::ViewMapCanvas);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(CaptionsReadWhole(view->window()));
  view->window()->close();
}

// The modal dialogs: the gadget that opens each, its title and its Cancel button.
struct DialogCaptionCase {
  Gadget opener;
  const char* title;
  // The button's object name, looked up with findChild. It is not the caption, which is "Cancel"
  // in each dialog.
  const char* cancel;
};

// Shared by the caption suite and the cancel suite, so a dialog added here is tested by both and
// needs a named Cancel button.
const DialogCaptionCase kDialogs[] = {
    {Gadget::ExportTextButton, "Export font as...", "exportCancel"},
    {Gadget::ExportImageButton, "Export font to image PNG, BMP...", "imageCancel"},
    {Gadget::SaveRangeButton, "Save font range ...", "rangeCancel"},
    {Gadget::LumPick, "ATARI palette... ", "paletteCancel"},
};

class DialogCaptionTest : public MainWindowTest,
                          public ::testing::WithParamInterface<DialogCaptionCase> {};

TEST_P(DialogCaptionTest, EveryCaptionIsReadWhole) {
  // The checks run inside the callback because that is where the dialog is handed over. The outer
  // ASSERT fails the test if the dialog could not be pressed and scripted.
  ASSERT_TRUE(PressAndScriptDialog(*window, GetParam().opener, GetParam().title,
                                   [](QDialog* dialog) {
                                     EXPECT_TRUE(CaptionsReadWhole(dialog));
                                     EXPECT_TRUE(TitleReadWhole(dialog));
                                   }));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogCaptionTest, ::testing::ValuesIn(kDialogs));

// Every dialog that can be left without a change shows a Cancel button that
// leaves it so, as the close box and Escape do.
class DialogCancelTest : public MainWindowTest,
                         public ::testing::WithParamInterface<DialogCaptionCase> {};

TEST_P(DialogCancelTest, CancelClosesTheDialogAndChangesNothing) {
  const DialogCaptionCase& c = GetParam();
  int fileDialogs = 0;
  // Stands in for the file dialog. If Cancel went on to save anyway, the empty choice would come
  // back at once and the counter would show it.
  QtUi::fileDialogHook = [&](bool, const std::string&, const std::string&) {
    ++fileDialogs;
    return FileChoice{};
  };
  // A copy by value, so later edits to the editor's document can't alter what it is compared with.
  const Document before = window->Editor().doc;
  ASSERT_TRUE(PressAndScriptDialog(*window, c.opener, c.title, [&](QDialog* dialog) {
    auto* cancel = dialog->findChild<QPushButton*>(c.cancel);
    // A failing ASSERT in a lambda leaves only the lambda; the test body continues with the checks
    // after it.
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_TRUE(dialog->rect().contains(cancel->geometry()));
    // Only a dialog with a palette canvas gets this click. It makes a pending change first, so the
    // comparison of documents tests that Cancel drops it.
    if (auto* palette = dialog->findChild<CanvasWidget*>("paletteCanvas"))
      QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(72, 152));  // a pick, then thrown away
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Checked inside the script, right after the click, so it is the button that must have closed
    // the dialog.
    EXPECT_EQ(VisibleDialog(c.title), nullptr);
  }));
  EXPECT_TRUE(window->Editor().doc == before);
  EXPECT_EQ(fileDialogs, 0);
  // The main window must accept input again once the modal dialog has gone.
  EXPECT_TRUE(window->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogCancelTest, ::testing::ValuesIn(kDialogs));

TEST_F(MainWindowTest, StatusBarHasThreeFieldsWithTheirStartTexts) {
  const int widths[] = {100, 500, 350};
  const char* texts[] = {"", "Font: ", "Project: "};
  // Running sum of the widths: the fields must start at 0, 100 and 600, with no gap between them.
  int left = 0;
  for (int i = 0; i < 3; ++i) {
    QLabel* field = window->StatusField(i);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->width(), widths[i]);
    EXPECT_EQ(field->x(), left);
    EXPECT_EQ(field->text().toStdString(), texts[i]);
    left += widths[i];
  }
  // An index past the last field gives null, not a crash.
  EXPECT_EQ(window->StatusField(3), nullptr);
  TheUi().SetStatusText(2, "Project: demo.proj");
  EXPECT_EQ(window->StatusField(2)->text().toStdString(), "Project: demo.proj");
}

TEST_F(MainWindowTest, CanvasesShowTheirPaintedBuffersAfterStartUp) {
  const Canvas canvases[] = {Canvas::FontStrip, Canvas::SetThumb, Canvas::SetCanvas,
                             Canvas::CharCanvas, Canvas::CharPreview, Canvas::LumSwatch,
                             Canvas::Pf3Swatch};
  for (Canvas c : canvases) {
    CanvasWidget* view = window->CanvasView(c);
    ASSERT_NE(view, nullptr);
    // Compares addresses, not contents: the view must show the editor's own buffer, so that
    // painting into it needs no copy.
    EXPECT_EQ(view->Buffer(), &CanvasBuffer(c));
    // The inset is taken off both sides, so the buffer must fill the inside exactly. With an inset
    // of 2, a view 404 wide would need a buffer 400 wide.
    EXPECT_EQ(view->width() - 2 * view->Inset(), CanvasBuffer(c).Width());
    EXPECT_EQ(view->height() - 2 * view->Inset(), CanvasBuffer(c).Height());
    EXPECT_TRUE(ShowsBuffer(view, CanvasBuffer(c))) << static_cast<int>(c);
  }
}

TEST_F(MainWindowTest, ACanvasShowsANewPictureOnceItIsPainted) {
  PixelBuffer& buffer = CanvasBuffer(Canvas::CharPreview);
  // The colour depends on both coordinates, for example 12, 20, 200 at (3, 5), so a drawing that
  // is shifted or has its axes swapped would not match.
  for (int y = 0; y < buffer.Height(); ++y)
    for (int x = 0; x < buffer.Width(); ++x) buffer.SetPixel(x, y, MakePixel(x * 4, y * 4, 200));
  // Writing pixels tells the widget nothing. This call is the notice that the buffer has a new
  // picture to show.
  TheUi().CanvasPainted(Canvas::CharPreview);
  EXPECT_TRUE(ShowsBuffer(window->CanvasView(Canvas::CharPreview), buffer));
}

TEST_F(MainWindowTest, UiSetsTextsTicksAndBackgroundsOnTheGadgets) {
  TheUi().SetText(Gadget::GfxButton, "Change FONT");
  TheUi().SetText(Gadget::FontNumber, "7");
  TheUi().SetText(Gadget::CharCode, "$41 (65)");
  EXPECT_EQ(TextOf(Gadget::GfxButton).toStdString(), "Change FONT");
  EXPECT_EQ(TextOf(Gadget::FontNumber).toStdString(), "7");
  EXPECT_EQ(TextOf(Gadget::CharCode).toStdString(), "$41 (65)");

  // The three components differ, so swapped colour channels between MakePixel and QColor would
  // fail the comparison.
  TheUi().SetBackground(Gadget::LeftIndicator, MakePixel(194, 119, 31));
  EXPECT_EQ(Gadget_(Gadget::LeftIndicator)->palette().color(QPalette::Window), QColor(194, 119, 31));

  EXPECT_TRUE(TheUi().IsChecked(Gadget::GridCheck));
  EXPECT_FALSE(TheUi().IsChecked(Gadget::MaskOption));
  EXPECT_FALSE(TheUi().IsChecked(Gadget::ViewGridCheck));  // the view editor is closed
}

// A tick set by the program must not come back as if the user had clicked, or the handler would
// flip the session's flag. Both flags are asserted true first, so that an unwanted event would be
// visible.
TEST_F(MainWindowTest, SettingATickRaisesNoGadgetEvent) {
  ASSERT_TRUE(TheSession().DrawOnSet);
  TheUi().SetChecked(Gadget::DrawOnSetCheck, false);
  EXPECT_FALSE(TheUi().IsChecked(Gadget::DrawOnSetCheck));
  EXPECT_TRUE(TheSession().DrawOnSet);  // a gadget event would have turned it off
  ASSERT_TRUE(TheSession().EditorGrid);
  TheUi().SetChecked(Gadget::GridCheck, false);
  EXPECT_TRUE(TheSession().EditorGrid);
}

// The counterpart of the test above: a simulated click goes through the widget and must change the
// session. Picking the mask option also clears the normal one through their exclusive group.
TEST_F(MainWindowTest, ClickingACheckBoxReachesTheHandler) {
  QTest::mouseClick(Gadget_(Gadget::DrawOnSetCheck), Qt::LeftButton);
  EXPECT_FALSE(TheSession().DrawOnSet);
  QTest::mouseClick(Gadget_(Gadget::MaskOption), Qt::LeftButton);
  EXPECT_EQ(TheSession().Display, DisplayMode::Mask);
  EXPECT_FALSE(TheUi().IsChecked(Gadget::NormalOption));
}

TEST_F(MainWindowTest, ButtonsAndMenuItemsReachTheHandler) {
  QTest::mouseClick(Gadget_(Gadget::FontNext), Qt::LeftButton);
  EXPECT_EQ(TheSession().CurrentFont, 2);
  EXPECT_EQ(TextOf(Gadget::FontNumber).toStdString(), "2");
  // trigger() fires the action as a choice from the menu would, without opening the menu.
  window->MenuAction(24)->trigger();  // Set > Next
  EXPECT_EQ(TheSession().CurrentSet, 2);
  EXPECT_EQ(TextOf(Gadget::SetNumber).toStdString(), "2");
  QTest::mouseClick(Gadget_(Gadget::GfxButton), Qt::LeftButton);
  EXPECT_TRUE(TheSession().GfxMode);
  EXPECT_EQ(TextOf(Gadget::GfxButton).toStdString(), "Change FONT");
}

// Qt doesn't deliver mouse clicks to a disabled button. The session and the ticked option are both
// checked, since either could change without the other.
TEST_F(MainWindowTest, DisabledGadgetsRaiseNothing) {
  const DisplayMode before = TheSession().Display;
  QTest::mouseClick(Gadget_(Gadget::DualFontOption), Qt::LeftButton);
  EXPECT_EQ(TheSession().Display, before);
  EXPECT_TRUE(TheUi().IsChecked(Gadget::NormalOption));
}

// The scripted answer to the exit question, and whether the window must still be visible
// afterwards.
struct ExitCase {
  MessageResult answer;
  bool stillOpen;
};

class MainWindowExitTest : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(MainWindowExitTest, CloseBoxAndExitAskFirst) {
  for (bool fromMenu : {false, true}) {
    SCOPED_TRACE(fromMenu ? "Exit menu" : "close box");
    // After a Yes the first pass has destroyed the window, so the second builds a new one. After a
    // No the same window is used again, which also shows that a refused exit leaves it usable.
    if (!window) SetUp();
    std::vector<std::string> asked;
    // Set again on each pass because it refers to that pass's own list.
    QtUi::messageHook = [&](const std::string& title, const std::string& text, MessageButtons b) {
      asked.push_back(title + "|" + text + (b == MessageButtons::YesNo ? "|yes/no" : "|ok"));
      return GetParam().answer;
    };
    if (fromMenu) window->MenuAction(4)->trigger();
    else window->close();
    // Comparing the whole list proves that the question came exactly once, with this title, this
    // text and yes/no buttons.
    ASSERT_EQ(asked, std::vector<std::string>{"Exit...|Exit ?|yes/no"});
    EXPECT_EQ(window->isVisible(), GetParam().stillOpen);
    // Destroyed here, while the list the hook refers to is still in scope.
    if (!GetParam().stillOpen) window.reset();
  }
}

TEST_F(MainWindowTest, AYesToExitEndsTheEventLoopWithStatusZero) {
  QtUi::messageHook = [](const std::string&, const std::string&, MessageButtons) {
    return MessageResult::Yes;
  };
  // A zero timer fires only once the event loop is running. Closing before exec() would leave no
  // loop to end, and exec() would then wait.
  QTimer::singleShot(0, window.get(), [this] {
    window->close();
    // If the window refuses to close, status 99 ends the loop and fails the check below, where the
    // test would otherwise hang.
    if (window->isVisible()) QCoreApplication::exit(99);  // never left hanging
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, MainWindowExitTest,
                         ::testing::Values(ExitCase{MessageResult::No, true},
                                           ExitCase{MessageResult::Yes, false}));


// The model's form is caption and patterns in turn, split by "|", with ";" between patterns. Qt's
// form puts the patterns in brackets and separates the filters with ";;".
struct FilterCase {
  const char* model;
  const char* qt;
};

class FilterTest : public ::testing::TestWithParam<FilterCase> {};

// The patterns are appended even when the caption already shows them: "Font (*.fnt)|*.fnt" becomes
// "Font (*.fnt) (*.fnt)". A caption without brackets, such as "Picture", gets them twice, once to
// be read and once for Qt. An empty list stays empty.
TEST_P(FilterTest, FilterListsBecomeQtNameFilters) {
  EXPECT_EQ(QtUi::QtNameFilters(GetParam().model).toStdString(), GetParam().qt);
}

// The dialog shows the captions only: "All files (*.*)" as it always read.
TEST(QtNameFilters, TheDialogShowsTheCaptionsAsWritten) {
  const QStringList filters =
      QtUi::QtNameFilters("Font (*.fnt)|*.fnt|All files (*.*)|*|Picture|*.bmp;*.png").split(";;");
  ASSERT_EQ(filters.size(), 3);
  // ShownFilter drops the last bracketed group, the one added for Qt: "Font (*.fnt) (*.fnt)" is
  // shown as "Font (*.fnt)".
  EXPECT_EQ(QtUi::ShownFilter(filters[0]).toStdString(), "Font (*.fnt)");
  EXPECT_EQ(QtUi::ShownFilter(filters[1]).toStdString(), "All files (*.*)");
  EXPECT_EQ(QtUi::ShownFilter(filters[2]).toStdString(), "Picture (*.bmp *.png)");
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FilterTest,
    ::testing::Values(
        FilterCase{"Font (*.fnt)|*.fnt|All files (*.*)|*",
                   "Font (*.fnt) (*.fnt);;All files (*.*) (*)"},
        FilterCase{"Picture|*.bmp;*.png|All files (*.*)|*",
                   "Picture (*.bmp *.png) (*.bmp *.png);;All files (*.*) (*)"},
        FilterCase{"", ""}));

TEST(QtUiHooks, ScriptedAnswersReplaceTheDialogs) {
  QtUi ui;
  std::vector<std::string> asked;
  // One hook serves both dialogs, told apart by the save flag. The filters arrive in the model's
  // form, before any change to Qt's.
  QtUi::fileDialogHook = [&](bool save, const std::string& title, const std::string& filters) {
    asked.push_back((save ? "save|" : "open|") + title + "|" + filters);
    return FileChoice{"/tmp/x.fnt", 1};
  };
  QtUi::messageHook = [](const std::string&, const std::string&, MessageButtons) {
    return MessageResult::Yes;
  };
  const FileChoice opened = ui.OpenFile("Load font", "Font (*.fnt)|*.fnt|All files (*.*)|*");
  const FileChoice saved = ui.SaveFile("Save font", "Font (*.fnt)|*.fnt");
  EXPECT_EQ(opened.name, "/tmp/x.fnt");
  EXPECT_EQ(opened.filterIndex, 1);
  EXPECT_EQ(saved.name, "/tmp/x.fnt");
  // The extra brackets keep the commas inside the braces from being read as separators between
  // macro arguments.
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "open|Load font|Font (*.fnt)|*.fnt|All files (*.*)|*",
                       "save|Save font|Font (*.fnt)|*.fnt"}));
  EXPECT_EQ(ui.Message("t", "x", MessageButtons::YesNo), MessageResult::Yes);
  // This test has no fixture to clear the hooks. Left set, the file hook would refer to a list
  // that no longer exists.
  QtUi::fileDialogHook = nullptr;
  QtUi::messageHook = nullptr;
}

// With no window attached the calls have no widget to act on and must simply return. Nothing is
// remembered either: the grid was ticked above, yet IsChecked still answers false.
TEST(QtUiWithoutWindow, GadgetCallsAreHarmless) {
  QtUi ui;
  ui.SetText(Gadget::FontNumber, "3");
  ui.SetChecked(Gadget::GridCheck, true);
  ui.SetStatusText(0, "x");
  ui.CanvasPainted(Canvas::FontStrip);
  ui.CanvasPainted(Canvas::ViewMap);
  EXPECT_FALSE(ui.IsChecked(Gadget::GridCheck));
}

}  // namespace
