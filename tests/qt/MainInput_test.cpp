// Real mouse and key events on the main window reach the handler: the font
// strip, drawing on the editor, the shortcuts and the plain keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "CanvasWidget.h"
#include "KeyTranslation.h"
#include "MainWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "app/Dispatch.h"
#include "app/main/MainEvent.h"
#include "app/main/MainLayout.h"
#include "app/core/Ui.h"
#include "font/CharOps.h"
#include "render/Canvases.h"
#include "support/TempDir.h"

namespace {

// A glyph that no rotation, mirror, shift or inversion leaves as it is.
Glyph Lopsided() {
  Glyph g;
  // In an 8 pixel row, five from the left sit off centre, so a mirror moves them, and a rotation
  // turns the row into a column.
  for (int x = 0; x < 5; ++x) g.Set(x, 0, true);  // most of the top row
  g.Set(0, 1, true);                              // and one pixel under its left end
  return g;
}

class MainInputTest : public ::testing::Test {
 protected:
  // StartUp fills the editor before any event is sent. The window must be exposed and active,
  // since KeyTarget relies on the focus widget.
  void SetUp() override {
    window = std::make_unique<MainWindow>();
    window->show();
    StartUp(window->Editor());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QApplication::processEvents();
  }
  // A message hook set in a test refers to that test's locals, which are gone by now, so it is
  // cleared before the window closes. A file dialog hook isn't cleared here: a test that sets one
  // must reset it itself.
  void TearDown() override {
    QtUi::messageHook = nullptr;
    window.reset();
  }

  CanvasWidget* Canvas_(Gadget g) const {
    return qobject_cast<CanvasWidget*>(window->GadgetWidget(g));
  }
  QString LabelText(Gadget g) const {
    return qobject_cast<QLabel*>(window->GadgetWidget(g))->text();
  }
  // Where the keyboard events go: the focus widget, as the system would send them.
  QWidget* KeyTarget() const {
    // Null when no widget of the application has the focus; the window itself then gets the key.
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window.get();
  }

  // The middle of character k's cell in the strip's upper block (k 0..127)
  // or lower block (k 128..255), in widget coordinates.
  QPoint StripPoint(int k) const {
    // Cells are 17 pixels apart, 32 to a row, and the four rows of a block take 4 * 17 = 68.
    // Character 65 is column 1, row 2: x = 17 + 8 = 25, y = 34 + 8 = 42, plus the inset. For 193,
    // the same character in the lower block, y is 110.
    const int top = k >= 128 ? 68 : 0;
    k %= 128;
    const int inset = Canvas_(Gadget::FontStrip)->Inset();
    return {inset + 17 * (k % 32) + 8, inset + top + 17 * (k / 32) + 8};
  }
  // Cells are 30 pixels wide and high, and 15 leads to the middle: column 3, row 2 is (105, 75)
  // plus the inset.
  QPoint EditorPoint(int col, int row) const {
    const int inset = Canvas_(Gadget::CharCanvas)->Inset();
    return {inset + 30 * col + 15, inset + 30 * row + 15};
  }
  void ClickStrip(int k, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Canvas_(Gadget::FontStrip), button, Qt::NoModifier, StripPoint(k));
  }
  // Presses at the first cell, moves through the others and releases at the last.
  void DragOverEditor(Qt::MouseButton button, std::initializer_list<QPoint> cells) {
    CanvasWidget* editor = Canvas_(Gadget::CharCanvas);
    // Each QPoint is a column and a row, not pixels. The list must not be empty, as its first and
    // last entries are read unchecked.
    const QPoint first = *cells.begin();
    QTest::mousePress(editor, button, Qt::NoModifier, EditorPoint(first.x(), first.y()));
    for (QPoint c : cells) QTest::mouseMove(editor, EditorPoint(c.x(), c.y()));
    const QPoint last = *(cells.end() - 1);
    QTest::mouseRelease(editor, button, Qt::NoModifier, EditorPoint(last.x(), last.y()));
  }
  // QTest::keyPress and keyClick have no auto-repeat flag, so the event is built by hand.
  // sendEvent delivers it before it returns, so a local event will do.
  void SendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, bool autoRepeat) {
    QKeyEvent event(type, key, mods, QString(), autoRepeat);
    QApplication::sendEvent(KeyTarget(), &event);
  }

  Document& Doc() const { return window->Editor().doc; }
  Session& TheSession() const { return window->Editor().session; }
  Ui& TheUi() const { return window->Editor().ui; }
  PixelBuffer& CanvasBuffer(Canvas c) const { return window->Editor().CanvasBuffer(c); }
  Glyph GlyphOf(int font, int ch) const { return Doc().FontBank[font][ch]; }
  // Writes past the handler: the font changes, but no canvas is redrawn by this.
  void SetGlyph(int font, int ch, const Glyph& g) { Doc().FontBank[font][ch] = g; }

  std::unique_ptr<MainWindow> window;
};

TEST_F(MainInputTest, AClickInTheStripPicksTheCharacterAndShowsIt) {
  const QImage before = Canvas_(Gadget::CharPreview)->grab().toImage();
  ClickStrip(65);
  EXPECT_EQ(TheSession().PickedChar, 65);
  EXPECT_EQ(TheSession().CurrentChar, 65);
  EXPECT_EQ(LabelText(Gadget::CharCode).toStdString(), "$41 (65)");
  EXPECT_EQ(window->StatusField(0)->text().toStdString(), "Char: $41 (65)");
  EXPECT_NE(Canvas_(Gadget::CharPreview)->grab().toImage(), before);
  EXPECT_TRUE(ShowsBuffer(Canvas_(Gadget::CharPreview), CanvasBuffer(Canvas::CharPreview)));
  EXPECT_TRUE(ShowsBuffer(Canvas_(Gadget::CharCanvas), CanvasBuffer(Canvas::CharCanvas)));
}

TEST_F(MainInputTest, TheStripsLowerBlockPicksTheCharacterAbove) {
  // The lower block repeats the 128 characters, so the code is the cell number minus 128: cell 128
  // picks 0 and cell 255 picks 127.
  ClickStrip(128);
  EXPECT_EQ(TheSession().CurrentChar, 0);
  EXPECT_EQ(LabelText(Gadget::CharCode).toStdString(), "$0 (0)");
  ClickStrip(255);
  EXPECT_EQ(TheSession().CurrentChar, 127);
}

TEST_F(MainInputTest, ARightClickInTheStripOnlyShowsTheCode) {
  ClickStrip(65, Qt::RightButton);
  // -1 and 1 are the values from before the click: the status line changes, the selection does
  // not.
  EXPECT_EQ(TheSession().CurrentChar, -1);
  EXPECT_EQ(TheSession().PickedChar, 1);
  EXPECT_EQ(LabelText(Gadget::CharCode).toStdString(), "");
  EXPECT_EQ(window->StatusField(0)->text().toStdString(), "Char: $41 (65)");
}

TEST_F(MainInputTest, DraggingOverTheEditorPaintsThenErases) {
  ClickStrip(0);  // the blank space character
  ASSERT_EQ(TheSession().CurrentChar, 0);
  // A blank start, so the glyph afterwards holds exactly what the drag painted.
  ASSERT_EQ(GlyphOf(1, 0), Glyph{});
  DragOverEditor(Qt::LeftButton, {{1, 1}, {2, 1}, {3, 1}, {3, 2}});
  Glyph painted;
  for (QPoint p : {QPoint(1, 1), QPoint(2, 1), QPoint(3, 1), QPoint(3, 2)})
    painted.Set(p.x(), p.y(), true);
  EXPECT_EQ(GlyphOf(1, 0), painted);
  EXPECT_TRUE(ShowsBuffer(Canvas_(Gadget::CharCanvas), CanvasBuffer(Canvas::CharCanvas)));

  DragOverEditor(Qt::RightButton, {{2, 1}, {3, 1}});
  // The right button clears (2, 1) and (3, 1) from the four painted pixels; (1, 1) and (3, 2)
  // remain.
  Glyph erased;
  erased.Set(1, 1, true);
  erased.Set(3, 2, true);
  EXPECT_EQ(GlyphOf(1, 0), erased);
  EXPECT_TRUE(ShowsBuffer(Canvas_(Gadget::FontStrip), CanvasBuffer(Canvas::FontStrip)));
}

TEST_F(MainInputTest, MovingWithoutAButtonPaintsNothing) {
  ClickStrip(0);
  CanvasWidget* editor = Canvas_(Gadget::CharCanvas);
  // Built by hand so that it carries no button at all: a move alone must not paint.
  QMouseEvent move(QEvent::MouseMove, EditorPoint(4, 4), editor->mapToGlobal(EditorPoint(4, 4)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(editor, &move);
  EXPECT_EQ(GlyphOf(1, 0), Glyph{});
}

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  std::optional<CharOp> op;  // none: nothing may change
  const char* name;
};

// gtest finds this by name and prints the case with it in place of its raw bytes.
void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.name; }

class ShortcutTest : public MainInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ShortcutTest, FiresItsOperationOnTheCurrentCharacter) {
  const KeyCase& k = GetParam();
  ClickStrip(10);
  SetGlyph(1, 10, Lopsided());
  Glyph expected = Lopsided();
  if (k.op) {
    // The expected glyph comes from running the operation directly, after which the glyph is put
    // back. So the test covers the way from key to operation, not what the operation itself does.
    ApplyCharOp(Doc(), TheSession(), *k.op);
    expected = GlyphOf(1, 10);
    SetGlyph(1, 10, Lopsided());
  }
  QTest::keyClick(KeyTarget(), k.key, k.modifiers);
  EXPECT_EQ(GlyphOf(1, 10), expected);
  if (k.op) {
    // An operation that left the glyph alone would match even if the key did nothing; this rules
    // that out.
    EXPECT_NE(GlyphOf(1, 10), Lopsided());
  }
}

// The names end up in the test names, so they must be unique and consist of letters, digits or
// underscores. The cases with nullopt pair a key with modifiers that make it no character
// operation, and must change nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest,
    ::testing::Values(KeyCase{Qt::Key_R, Qt::NoModifier, CharOp::Rotate, "R"},
                      KeyCase{Qt::Key_H, Qt::NoModifier, CharOp::HMirror, "H"},
                      KeyCase{Qt::Key_V, Qt::NoModifier, CharOp::VMirror, "V"},
                      KeyCase{Qt::Key_I, Qt::NoModifier, CharOp::Inverse, "I"},
                      KeyCase{Qt::Key_Delete, Qt::NoModifier, CharOp::Clear, "Delete"},
                      KeyCase{Qt::Key_Left, Qt::ShiftModifier, CharOp::ShiftLeft, "ShiftLeft"},
                      KeyCase{Qt::Key_Down, Qt::ShiftModifier, CharOp::ShiftDown, "ShiftDown"},
                      KeyCase{Qt::Key_R, Qt::ShiftModifier, std::nullopt, "ShiftR"},
                      KeyCase{Qt::Key_H, Qt::ControlModifier, std::nullopt, "CtrlH"},
                      KeyCase{Qt::Key_I, Qt::AltModifier, std::nullopt, "AltI"},
                      KeyCase{Qt::Key_I, Qt::MetaModifier, std::nullopt, "SuperI"},
                      KeyCase{Qt::Key_Left, Qt::NoModifier, std::nullopt, "Left"},
                      // Ctrl+Z undoes now (see Undo_test); Alt+Z is no shortcut.
                      KeyCase{Qt::Key_Z, Qt::AltModifier, std::nullopt, "AltZ"}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys as a keyboard with another layout, or with Shift held, sends them:
// the character typed is not the US one, the place (the XKB key code that
// Qt's Linux platforms report as the scan code) is.
struct PlacedKeyCase {
  const char* name;
  int key;              // what the layout types there
  quint32 scanCode;     // where the key is
  Qt::KeyboardModifiers modifiers;
  std::optional<CharOp> op;  // a letter shortcut; none: the digit 2 (row 1 of the set)
};

class PlacedKeyTest : public MainInputTest, public ::testing::WithParamInterface<PlacedKeyCase> {
 protected:
  // This QKeyEvent constructor carries the native scan code, which QTest::keyClick does not let a
  // test choose.
  void Send(QEvent::Type type) {
    const PlacedKeyCase& k = GetParam();
    QKeyEvent event(type, k.key, k.modifiers, k.scanCode, 0, 0, QString());
    QApplication::sendEvent(KeyTarget(), &event);
  }
};

TEST_P(PlacedKeyTest, WorksByItsPlaceOnTheKeyboard) {
  const PlacedKeyCase& k = GetParam();
  if (k.op) {
    ClickStrip(10);
    SetGlyph(1, 10, Lopsided());
    ApplyCharOp(Doc(), TheSession(), *k.op);
    const Glyph expected = GlyphOf(1, 10);
    SetGlyph(1, 10, Lopsided());
    Send(QEvent::KeyPress);
    Send(QEvent::KeyRelease);
    EXPECT_EQ(GlyphOf(1, 10), expected);
    EXPECT_NE(GlyphOf(1, 10), Lopsided());
  } else {
    // The digit has to be down during the click: press, click, release. The character then goes to
    // cell 5 of SetTable[1] and PickedChar keeps its old value.
    Send(QEvent::KeyPress);
    ClickStrip(65);
    Send(QEvent::KeyRelease);
    EXPECT_EQ(Doc().SetTable[1][5], 65);
    EXPECT_EQ(TheSession().PickedChar, 1);
  }
}

// Three of the cases share scan code 11 with three different characters typed, and must still work
// as the digit 2. The others send Cyrillic letters from the places of R, H, V and I.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PlacedKeyTest,
    ::testing::Values(
        PlacedKeyCase{"RussianR", 0x041A, 27, Qt::NoModifier, CharOp::Rotate},
        PlacedKeyCase{"RussianH", 0x0420, 43, Qt::NoModifier, CharOp::HMirror},
        PlacedKeyCase{"RussianV", 0x041C, 55, Qt::NoModifier, CharOp::VMirror},
        PlacedKeyCase{"RussianI", 0x0428, 31, Qt::NoModifier, CharOp::Inverse},
        PlacedKeyCase{"UsShift2", Qt::Key_At, 11, Qt::ShiftModifier, std::nullopt},
        PlacedKeyCase{"French2", Qt::Key_Eacute, 11, Qt::NoModifier, std::nullopt},
        PlacedKeyCase{"RussianShift2", Qt::Key_QuoteDbl, 11, Qt::ShiftModifier, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainInputTest, DTogglesByItsPlaceOnAnyLayout) {
  for (Qt::KeyboardModifiers mods : {Qt::NoModifier, Qt::ShiftModifier}) {
    const bool before = TheSession().DrawOnSet;
    QKeyEvent press(QEvent::KeyPress, 0x0412, mods, 40, 0, 0, QString());  // Cyrillic VE
    QApplication::sendEvent(KeyTarget(), &press);
    QKeyEvent release(QEvent::KeyRelease, 0x0412, mods, 40, 0, 0, QString());
    QApplication::sendEvent(KeyTarget(), &release);
    EXPECT_NE(TheSession().DrawOnSet, before);
    EXPECT_EQ(TheUi().IsChecked(Gadget::DrawOnSetCheck), TheSession().DrawOnSet);
  }
}

// Where a layout types a Latin letter, the letter counts, not the place: a
// German keyboard's Z sits where a US one has Y, and Ctrl+Z must not redo.
TEST(KeyTranslation, ALatinLetterCountsWhereTheLayoutTypesOne) {
  QKeyEvent germanZ(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, 29, 0, 0, QString());
  EXPECT_EQ(VirtualKeyOf(germanZ), 'Z');
  QKeyEvent frenchA(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 24, 0, 0, QString());
  EXPECT_EQ(VirtualKeyOf(frenchA), 'A');
  // The keypad's 2 gets a code of its own, 0x62, and not the 0x32 of the digit row, which lets the
  // handler tell the two apart.
  QKeyEvent keypadTwo(QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier, 88, 0, 0, QString());
  EXPECT_EQ(VirtualKeyOf(keypadTwo), 0x62);
}

// Each shortcut fires with exactly its own modifiers: Alt or the Super key
// held as well makes it none (Super+Z belongs to the desktop, not to undo).
TEST(KeyTranslation, EveryShortcutWantsExactlyItsModifiers) {
  // With an empty table the loop would check nothing and pass.
  ASSERT_FALSE(MainShortcuts().empty());
  for (const Shortcut& s : MainShortcuts()) {
    SCOPED_TRACE(FindMenuItem(s.menuId)->text);
    Qt::KeyboardModifiers own;
    // The shortcut's own modifiers are turned into Qt's, then sent back through
    // ShortcutModifiersOf, so the lookup gets them the way a key event would supply them.
    if (s.modifiers & kShift) own |= Qt::ShiftModifier;
    if (s.modifiers & kCtrl) own |= Qt::ControlModifier;
    EXPECT_EQ(ShortcutMenuId(AppWindow::Main, s.key, ShortcutModifiersOf(own)), s.menuId);
    // Adding one foreign modifier must make the lookup find nothing, which it reports as -1.
    for (const Qt::KeyboardModifier extra : {Qt::AltModifier, Qt::MetaModifier})
      EXPECT_EQ(ShortcutMenuId(AppWindow::Main, s.key, ShortcutModifiersOf(own | extra)), -1)
          << (extra == Qt::AltModifier ? "with Alt" : "with Super");
  }
}

TEST_F(MainInputTest, ShortcutsWorkWhicheverGadgetHasTheFocus) {
  ClickStrip(10);
  SetGlyph(1, 10, Lopsided());
  auto* button = qobject_cast<QPushButton*>(window->GadgetWidget(Gadget::SaveFontButton));
  button->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), button);
  QTest::keyClick(KeyTarget(), Qt::Key_H);
  EXPECT_NE(GlyphOf(1, 10), Lopsided());
  QTest::keyClick(KeyTarget(), Qt::Key_PageDown);
  EXPECT_EQ(TheSession().CurrentSet, 2);
  EXPECT_EQ(LabelText(Gadget::SetNumber).toStdString(), "2");
}

// The desktop's keys reach the project's commands: Ctrl+O and Ctrl+Shift+S
// ask for a file, Ctrl+S writes the project to its file, Ctrl+Q asks "Exit ?".
TEST_F(MainInputTest, TheDesktopsKeysOpenSaveAndExit) {
  // Both hooks write into one list, so a case can demand exactly one question, and none of the
  // other kind.
  std::vector<std::string> asked;
  QtUi::fileDialogHook = [&](bool save, const std::string& title, const std::string&) {
    asked.push_back((save ? "save " : "open ") + title);
    return FileChoice{};
  };
  QtUi::messageHook = [&](const std::string& title, const std::string& text, MessageButtons b) {
    asked.push_back(title + " " + text);
    return SafeAnswer(b);
  };
  TempDir dir;
  // Ctrl+S needs a path to write without asking. In the table a null asks marks this case: no
  // question, but the file exists.
  TheSession().ProjectPath = (dir.Path() / "work.proj").string();
  const struct { Qt::Key key; Qt::KeyboardModifiers mods; const char* asks; } keys[] = {
      {Qt::Key_O, Qt::ControlModifier, "open Load project (.proj)"},
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "save Save project (.proj)"},
      {Qt::Key_S, Qt::ControlModifier, nullptr},
      {Qt::Key_Q, Qt::ControlModifier, "Exit... Exit ?"},
  };
  for (const auto& k : keys) {
    asked.clear();
    QTest::keyClick(KeyTarget(), k.key, k.mods);
    if (k.asks) {
      EXPECT_EQ(asked, std::vector<std::string>{k.asks});
    } else {
      EXPECT_TRUE(asked.empty());
      EXPECT_TRUE(std::filesystem::exists(dir.Path() / "work.proj"));
    }
  }
  EXPECT_TRUE(window->isVisible()) << "No to \"Exit ?\" keeps the editor";
  // The hook refers to the local asked, and TearDown clears only the message hook.
  QtUi::fileDialogHook = nullptr;
}

TEST_F(MainInputTest, CopyAndPasteKeysCarryACharacter) {
  ClickStrip(10);
  SetGlyph(1, 10, Lopsided());
  QTest::keyClick(KeyTarget(), Qt::Key_C, Qt::ControlModifier);
  ClickStrip(0);
  // Character 0 is the blank space, so its glyph can match only through the paste.
  QTest::keyClick(KeyTarget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(GlyphOf(1, 0), Lopsided());
}

TEST_F(MainInputTest, DTogglesDrawingOnTheSetWithoutAGadgetEvent) {
  ClickStrip(1);
  ASSERT_EQ(QApplication::focusWidget(), Canvas_(Gadget::FontStrip));  // it takes the focus
  QTest::keyClick(KeyTarget(), Qt::Key_D);
  // DrawOnSet starts out true, so one press turns it off. The check box is read as well, since the
  // key must update it without a click on it.
  EXPECT_FALSE(TheSession().DrawOnSet);
  EXPECT_FALSE(TheUi().IsChecked(Gadget::DrawOnSetCheck));
  QTest::keyClick(KeyTarget(), Qt::Key_D, Qt::ShiftModifier);
  EXPECT_TRUE(TheSession().DrawOnSet);
  EXPECT_TRUE(TheUi().IsChecked(Gadget::DrawOnSetCheck));
}

TEST_F(MainInputTest, HoldingDTogglesOncePerRepeat) {
  // A held key sends release and press pairs marked as auto-repeat. Here are three presses and
  // three releases in all, so the flag goes from true to false, true and false.
  SendKey(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, false);
  SendKey(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, true);
  SendKey(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, true);
  SendKey(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, true);
  SendKey(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, true);
  SendKey(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, false);
  EXPECT_FALSE(TheSession().DrawOnSet);
  EXPECT_FALSE(TheUi().IsChecked(Gadget::DrawOnSetCheck));
}

TEST_F(MainInputTest, HoldingTwoAndClickingTheStripFillsRowOne) {
  QTest::keyPress(KeyTarget(), Qt::Key_2);
  for (int k : {65, 66, 67}) ClickStrip(k);
  QTest::keyRelease(KeyTarget(), Qt::Key_2);
  // The clicks fill the cells in order from 5 on: 65, 66 and 67 go to 5, 6 and 7, and 8 stays at
  // -1, the empty value.
  EXPECT_EQ(Doc().SetTable[1][5], 65);
  EXPECT_EQ(Doc().SetTable[1][6], 66);
  EXPECT_EQ(Doc().SetTable[1][7], 67);
  EXPECT_EQ(Doc().SetTable[1][8], -1);
  EXPECT_EQ(Doc().SetTable[1][0], -1);
  EXPECT_EQ(TheSession().PickedChar, 1);
  // While the digit is held the label follows the click, here to 67, but the picked character
  // stays.
  EXPECT_EQ(LabelText(Gadget::CharCode).toStdString(), "$43 (67)");
  EXPECT_TRUE(ShowsBuffer(Canvas_(Gadget::SetThumb), CanvasBuffer(Canvas::SetThumb)));

  ClickStrip(68);  // the digit is up again: an ordinary pick
  EXPECT_EQ(Doc().SetTable[1][8], -1);
  EXPECT_EQ(TheSession().PickedChar, 68);
}

TEST_F(MainInputTest, AHeldDigitSurvivesItsOwnAutoRepeat) {
  SendKey(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, false);
  // This release is an auto-repeat one and must not count as letting go, or the click below would
  // pick the character and leave cell 10 empty.
  SendKey(QEvent::KeyRelease, Qt::Key_3, Qt::NoModifier, true);
  SendKey(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, true);
  ClickStrip(40);
  // The digit 3 starts at cell 10, where 2 starts at cell 5.
  EXPECT_EQ(Doc().SetTable[1][10], 40);
}

TEST_F(MainInputTest, ReleasingAnyKeyLetsTheDigitGo) {
  QTest::keyPress(KeyTarget(), Qt::Key_2);
  // The click on Shift ends with a release, and that drops the digit although 2 itself was not
  // released. The next click is an ordinary pick.
  QTest::keyClick(KeyTarget(), Qt::Key_Shift);
  ClickStrip(65);
  EXPECT_EQ(Doc().SetTable[1][5], -1);
  EXPECT_EQ(TheSession().PickedChar, 65);
}

TEST_F(MainInputTest, KeypadDigitsAreNotRowKeys) {
  QTest::keyPress(KeyTarget(), Qt::Key_2, Qt::KeypadModifier);
  ClickStrip(65);
  EXPECT_EQ(Doc().SetTable[1][5], -1);
  EXPECT_EQ(TheSession().PickedChar, 65);
}

TEST_F(MainInputTest, HoveringOverTheStripShowsTheCodeOnly) {
  CanvasWidget* strip = Canvas_(Gadget::FontStrip);
  // Character 65 in the lower block, cell 193; the status line has to show 65.
  QMouseEvent move(QEvent::MouseMove, StripPoint(65 + 128), strip->mapToGlobal(StripPoint(65 + 128)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(strip, &move);
  EXPECT_EQ(window->StatusField(0)->text().toStdString(), "Char: $41 (65)");
  EXPECT_EQ(TheSession().CurrentChar, -1);
  EXPECT_EQ(LabelText(Gadget::CharCode).toStdString(), "");
}

TEST_F(MainInputTest, F5SavesTheProjectOnlyOnceItHasAName) {
  TempDir dir;
  QtUi::fileDialogHook = [](bool, const std::string&, const std::string&) { return FileChoice{}; };
  QTest::keyClick(KeyTarget(), Qt::Key_F5);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  // The file dialog hook still cancels, so the file can appear only if F5 uses this path unasked.
  TheSession().ProjectPath = dir.File("work.proj");
  QTest::keyClick(KeyTarget(), Qt::Key_F5);
  EXPECT_TRUE(std::filesystem::exists(TheSession().ProjectPath));
  // TearDown doesn't clear this hook, and later tests would get its cancelled answers.
  QtUi::fileDialogHook = nullptr;
}

TEST_F(MainInputTest, EventsWhileTheHandlerAsksAQuestionAreDropped) {
  int asked = 0;
  QtUi::messageHook = [&](const std::string&, const std::string&, MessageButtons) {
    ++asked;
    // These arrive while the handler is still inside the Exit command, waiting for this answer.
    // They must be dropped, not queued: the checks below find the state untouched after the
    // command is over.
    ClickStrip(65);
    QTest::keyClick(KeyTarget(), Qt::Key_D);
    return MessageResult::No;
  };
  window->MenuAction(4)->trigger();  // Exit: "Exit ?"
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(TheSession().CurrentChar, -1);
  EXPECT_TRUE(TheSession().DrawOnSet);
  EXPECT_TRUE(window->isVisible());
  ClickStrip(65);  // and the window takes events again once answered
  EXPECT_EQ(TheSession().CurrentChar, 65);
}

// What a bare canvas reports for a few mouse gestures.
struct Gesture {
  const char* name;
  Qt::MouseButton button;
  QPoint releaseAt;
  std::vector<CanvasEventType> reported;
};

class CanvasGestureTest : public ::testing::TestWithParam<Gesture> {};

TEST_P(CanvasGestureTest, ReportsPressReleaseAndClicks) {
  // The picture's 20 pixels and a border of 2 on both sides make the widget's 24. A press at (7,
  // 9) is therefore reported as (5, 7).
  PixelBuffer buffer(20, 20);
  CanvasWidget canvas(&buffer, true);
  canvas.resize(24, 24);
  struct Report { CanvasEventType type; int x, y, buttons; };
  std::vector<Report> reports;
  canvas.SetListener([&](CanvasEventType t, int x, int y, int b) { reports.push_back({t, x, y, b}); });
  const Gesture& g = GetParam();
  QTest::mousePress(&canvas, g.button, Qt::NoModifier, QPoint(7, 9));
  QTest::mouseRelease(&canvas, g.button, Qt::NoModifier, g.releaseAt);
  std::vector<CanvasEventType> types;
  for (const Report& r : reports) types.push_back(r.type);
  EXPECT_EQ(types, g.reported);
  ASSERT_FALSE(reports.empty());
  // Drawing-area coordinates, inside the 2-pixel border, and the buttons held.
  EXPECT_EQ(reports[0].x, 5);
  EXPECT_EQ(reports[0].y, 7);
  EXPECT_EQ(reports[0].buttons, CanvasWidget::ButtonBits(g.button));
  // The buttons are those still held after the event, so the release of the single button reports
  // 0.
  EXPECT_EQ(reports[1].buttons, 0);
}

using T = CanvasEventType;
// A click is reported after the release, and only if that lies inside the 24 by 24 widget: (40,
// 12) and (12, -3) do not. The middle button gives no click at all.
INSTANTIATE_TEST_SUITE_P(
    Gestures, CanvasGestureTest,
    ::testing::Values(
        Gesture{"LeftInside", Qt::LeftButton, {12, 12}, {T::Press, T::Release, T::LeftClick}},
        Gesture{"RightInside", Qt::RightButton, {12, 12}, {T::Press, T::Release, T::RightClick}},
        Gesture{"MiddleInside", Qt::MiddleButton, {12, 12}, {T::Press, T::Release}},
        Gesture{"LeftOutside", Qt::LeftButton, {40, 12}, {T::Press, T::Release}},
        Gesture{"RightOutside", Qt::RightButton, {12, -3}, {T::Press, T::Release}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasWidget, ReportsBothButtonsWhileBothAreHeld) {
  PixelBuffer buffer(10, 10);
  CanvasWidget canvas(&buffer);
  canvas.resize(10, 10);
  std::vector<int> buttons;
  canvas.SetListener([&](CanvasEventType t, int, int, int b) {
    if (t == CanvasEventType::Move) buttons.push_back(b);
  });
  QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
  QTest::mousePress(&canvas, Qt::RightButton, Qt::NoModifier, QPoint(1, 1));
  // Both buttons are down for this move, so it reports the two bits combined. The right one comes
  // up before the next move, which reports the left bit alone.
  QTest::mouseMove(&canvas, QPoint(3, 3));
  QTest::mouseRelease(&canvas, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
  QTest::mouseMove(&canvas, QPoint(4, 4));
  QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  EXPECT_EQ(buttons, (std::vector<int>{kLeftButton | kRightButton, kLeftButton}));
}

}  // namespace
