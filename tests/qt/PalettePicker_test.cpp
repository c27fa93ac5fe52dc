/*
 * Drives the colour picker that the "<" buttons of the main window open, with real mouse events,
 * and checks what reaches the colour registers. Each test hands PressPick a script that runs while
 * the modal picker is open; the press returns once the picker has closed, so checks inside the
 * script see the dialog and checks after it see the document. The hovered and the picked colour
 * are separate fields: moving changes the first, a left click inside a cell the second, and only
 * OK writes the pick to the register.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "CanvasWidget.h"
#include "MainWindow.h"
#include "QtTestKit.h"
#include "app/main/MainEvent.h"
#include "render/Canvases.h"

namespace {

// The picker window while it runs, found by its caption.
constexpr char kTitle[] = "ATARI palette... ";

// Null once the picker has closed, which the scripts use to check that OK or the close box really
// ended it.
QDialog* OpenPicker() { return VisibleDialog(kTitle); }

// A missing label gives a text that names it, so the comparison fails readably instead of crashing
// on null.
QString FieldText(QDialog* dialog, const char* name) {
  auto* field = dialog->findChild<QLabel*>(name);
  return field ? field->text() : QString("<missing %1>").arg(name);
}

// The preview shows its colour as the label's background. Without the label the result is an
// invalid QColor, which differs even from black.
QColor PreviewColor(QDialog* dialog) {
  auto* preview = dialog->findChild<QLabel*>("palettePreview");
  return preview ? preview->palette().color(QPalette::Window) : QColor();
}

// A point of the palette picture in the picker window's coordinates.
QPoint PicturePoint(QDialog* dialog, int x, int y) {
  // x and y count from the picture's own corner; the canvas's inset is added before mapping.
  auto* canvas = dialog->findChild<CanvasWidget*>("paletteCanvas");
  return canvas->mapTo(dialog, QPoint(x + canvas->Inset(), y + canvas->Inset()));
}

// Mouse events go through the picker's window, as the window system delivers them.
void MoveTo(QDialog* dialog, int x, int y) {
  QTest::mouseMove(dialog->windowHandle(), PicturePoint(dialog, x, y));
}
void ClickAt(QDialog* dialog, Qt::MouseButton button, int x, int y) {
  QTest::mouseClick(dialog->windowHandle(), button, {}, PicturePoint(dialog, x, y));
}

class PalettePickerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    StartUp(window_->Editor());
  }
  void TearDown() override { window_.reset(); }

  // Presses a "<" button of the main window and runs script in the picker it opens.
  void PressPick(Gadget button, const std::function<void(QDialog*)>& script) {
    EXPECT_TRUE(PressAndScriptDialog(*window_, button, kTitle, script)) << "the picker did not open";
  }

  Colors& TheColors() const { return window_->Editor().doc.colors; }
  PixelBuffer& CanvasBuffer(Canvas c) const { return window_->Editor().CanvasBuffer(c); }

  std::unique_ptr<MainWindow> window_;
};

TEST_F(PalettePickerWindowTest, BakButtonOpensPickerAndOkAppliesThePickedCell) {
  PressPick(Gadget::BakPick, [&](QDialog* dialog) {
    // The picker is modal, so the main window takes no input while the script runs.
    EXPECT_FALSE(window_->isEnabled());
    EXPECT_EQ(dialog->size(), QSize(250, 340));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->pos(), window_->pos() + QPoint(300, 150));
    // At opening both fields show the register's value with as few hex digits as it needs, "$0"; a
    // hovered cell is written with two, "$00".
    EXPECT_EQ(FieldText(dialog, "paletteHover"), "0, $0");
    EXPECT_EQ(FieldText(dialog, "palettePicked"), "0, $0");
    EXPECT_EQ(PreviewColor(dialog), QColor(0, 0, 0));

    MoveTo(dialog, 24, 24);
    EXPECT_EQ(FieldText(dialog, "paletteHover"), "0, $00");
    // The high hex digit grows downwards and the low one to the right in steps of two, so this
    // cell near the bottom right is 15 * 16 + 14 = 254.
    MoveTo(dialog, 133, 261);
    EXPECT_EQ(FieldText(dialog, "paletteHover"), "254, $FE");
    EXPECT_EQ(FieldText(dialog, "palettePicked"), "0, $0");

    // A press on a grid line names the cell but picks nothing.
    ClickAt(dialog, Qt::LeftButton, 64, 149);
    EXPECT_EQ(FieldText(dialog, "paletteHover"), "134, $86");
    EXPECT_EQ(FieldText(dialog, "palettePicked"), "0, $0");
    EXPECT_EQ(PreviewColor(dialog), QColor(0, 0, 0));

    // The same cell as the press before, but off its grid line: now 8 * 16 + 6 = 134 is picked as
    // well as named.
    ClickAt(dialog, Qt::LeftButton, 72, 152);
    EXPECT_EQ(FieldText(dialog, "paletteHover"), "134, $86");
    EXPECT_EQ(FieldText(dialog, "palettePicked"), "134, $86");
    EXPECT_EQ(PreviewColor(dialog), QColor(44, 119, 207));

    QTest::mouseClick(dialog->findChild<QPushButton*>("paletteOk"), Qt::LeftButton);
    EXPECT_EQ(OpenPicker(), nullptr);
  });
  // OK has to update three things together: the register's number, its RGB colour and the swatch
  // drawn in the main window.
  EXPECT_EQ(TheColors().ColorRegisters[2], 134);
  EXPECT_EQ(TheColors().DisplayColors[2], ColorRef(44, 119, 207));
  EXPECT_EQ(CanvasBuffer(Canvas::BakSwatch).At(5, 5), MakePixel(44, 119, 207));
  EXPECT_TRUE(window_->isEnabled());

  // The next opening starts from the new register.
  PressPick(Gadget::BakPick, [](QDialog* dialog) {
    EXPECT_EQ(FieldText(dialog, "palettePicked"), "134, $86");
    EXPECT_EQ(PreviewColor(dialog), QColor(44, 119, 207));
  });
}

TEST_F(PalettePickerWindowTest, CloseBoxDiscardsThePick) {
  PressPick(Gadget::Pf3Pick, [](QDialog* dialog) {
    // 16 pixels below the first cell, one row down, hence 16.
    ClickAt(dialog, Qt::LeftButton, 24, 40);
    EXPECT_EQ(FieldText(dialog, "palettePicked"), "16, $10");
    dialog->close();
    EXPECT_EQ(OpenPicker(), nullptr);
  });
  // Still the value from before the picker opened, although 16 had been picked.
  EXPECT_EQ(TheColors().ColorRegisters[6], 68);
  EXPECT_EQ(TheColors().DisplayColors[6], ColorRef(149, 20, 123));
  EXPECT_TRUE(window_->isEnabled());
}

TEST_F(PalettePickerWindowTest, RightButtonPressPicksNothing) {
  PressPick(Gadget::LumPick, [](QDialog* dialog) {
    ClickAt(dialog, Qt::RightButton, 72, 152);
    EXPECT_EQ(FieldText(dialog, "paletteHover"), "134, $86");
    // The right click moves the hover field to 134 but leaves the pick at the register's starting
    // 14, so the OK below writes 14 back and nothing changes.
    EXPECT_EQ(FieldText(dialog, "palettePicked"), "14, $E");
    QTest::mouseClick(dialog->findChild<QPushButton*>("paletteOk"), Qt::LeftButton);
  });
  EXPECT_EQ(TheColors().ColorRegisters[1], 14);
  EXPECT_EQ(TheColors().DisplayColors[1], ColorRef(255, 255, 255));
}

}  // namespace
