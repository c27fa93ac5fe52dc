#pragma once
// What the headless window tests share: scripting the main window's modal
// dialogs, and comparing a canvas on screen with its pixel buffer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sstream>

#include "CanvasWidget.h"
#include "MainWindow.h"
#include "WrapButton.h"
#include "app/main/MainEvent.h"
#include "pixels/PixelBuffer.h"

// A main window shown and started for each test, and gone after it.
class ShownMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    StartUp(window_->Editor());
  }
  void TearDown() override {
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QWidget* Gadget_(Gadget g) const { return window_->GadgetWidget(g); }
  Document& Doc() const { return window_->Editor().doc; }

  std::unique_ptr<MainWindow> window_;
};

// A modal dialog runs an event loop of its own, so a script for it is queued
// to run inside that loop.

// The visible dialog with that title, or null.
inline QDialog* VisibleDialog(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(w);
    if (dialog && dialog->isVisible() && dialog->windowTitle() == title) return dialog;
  }
  return nullptr;
}

// A named child of the dialog; a missing one fails the test.
template <class W>
W* Child(QDialog* dialog, const char* name) {
  W* w = dialog->findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Presses gadget and runs script in the dialog with that title which it
// opens; whatever the script leaves open is closed so the test never hangs.
// False when no such dialog opened.
inline bool PressAndScriptDialog(MainWindow& window, Gadget gadget, const QString& title,
                                 const std::function<void(QDialog*)>& script) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    QDialog* dialog = VisibleDialog(title);
    ran = dialog != nullptr;
    if (dialog) script(dialog);
    if (QDialog* left = VisibleDialog(title)) left->reject();
  });
  QTest::mouseClick(window.GadgetWidget(gadget), Qt::LeftButton);
  return ran;
}

// Every pixel of the widget's drawing area equals the buffer's, each a square
// of the canvas's zoom.
inline ::testing::AssertionResult ShowsBuffer(CanvasWidget* canvas, const PixelBuffer& buffer) {
  QApplication::processEvents();
  const QImage shot = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int inset = canvas->Inset(), zoom = canvas->Zoom();
  for (int y = 0; y < buffer.Height() * zoom; ++y)
    for (int x = 0; x < buffer.Width() * zoom; ++x)
      if (shot.pixel(x + inset, y + inset) != buffer.At(x / zoom, y / zoom))
        return ::testing::AssertionFailure()
               << "screen pixel " << x << "," << y << " at zoom " << zoom << " shows " << std::hex
               << shot.pixel(x + inset, y + inset) << " instead of " << buffer.At(x / zoom, y / zoom);
  return ::testing::AssertionSuccess();
}

// Every caption of the gadgets directly under parent can be read whole: its
// text, measured with the widget's own font, fits the room the style leaves
// it inside the widget's frame, margins, indent or tick box.
inline ::testing::AssertionResult CaptionsReadWhole(QWidget* parent) {
  std::ostringstream result;
  bool ok = true;
  auto check = [&](QWidget* w, const QString& text, int room, int needed) {
    if (text.isEmpty() || needed <= room) return;
    ok = false;
    result << "\"" << text.toStdString() << "\" (" << w->metaObject()->className() << " "
           << w->objectName().toStdString() << ", " << w->width() << " x " << w->height()
           << ", font " << w->font().family().toStdString() << " "
           << QFontInfo(w->font()).pixelSize() << " px) needs " << needed << " pixels, has "
           << room << "; ";
  };
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QFontMetrics fm(w->font());
    QStyle* style = w->style();
    if (auto* wrap = qobject_cast<WrapButton*>(w)) {
      // Drawn on the face less 2 pixels a side, 1 above and below; broken
      // between words when one line is too long.
      const QRect area = w->rect().adjusted(2, 1, -2, -1);
      const QString text = wrap->text();
      if (fm.horizontalAdvance(text) <= area.width()) continue;
      const QRect wrapped = fm.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text);
      check(w, text, area.width(), wrapped.width());
      check(w, text + " (lines)", area.height(), wrapped.height());
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
      QStyleOptionButton o;
      o.initFrom(box);
      o.text = box->text();
      check(w, box->text(), style->subElementRect(QStyle::SE_CheckBoxContents, &o, box).width(),
            fm.horizontalAdvance(box->text()));
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
      QStyleOptionButton o;
      o.initFrom(option);
      o.text = option->text();
      check(w, option->text(),
            style->subElementRect(QStyle::SE_RadioButtonContents, &o, option).width(),
            fm.horizontalAdvance(option->text()));
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      QStyleOptionButton o;
      o.initFrom(button);
      o.text = button->text();
      if (button->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
      check(w, button->text(),
            style->subElementRect(QStyle::SE_PushButtonContents, &o, button).width(),
            fm.horizontalAdvance(button->text()));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      // As QLabel lays out its text: the margin all round, and an indent on
      // the aligned side (half an "x" by default inside a frame).
      int indent = label->indent();
      if (indent < 0 && label->frameWidth() > 0) indent = fm.horizontalAdvance(u'x') / 2 - label->margin();
      const bool sided = label->alignment() & (Qt::AlignLeft | Qt::AlignRight);
      const int room = label->contentsRect().width() - 2 * label->margin() -
                       (sided && indent > 0 ? indent : 0);
      check(w, label->text(), room, fm.horizontalAdvance(label->text()));
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      QStyleOptionGroupBox o;
      o.initFrom(frame);
      o.text = frame->title();
      o.textAlignment = frame->alignment();
      o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      const QRect title = style->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, frame);
      check(w, frame->title(), frame->width() - title.left(), title.width());
      check(w, frame->title() + " (measured)", title.width(), fm.horizontalAdvance(frame->title()));
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      QStyleOptionComboBox o;
      o.initFrom(list);
      const int room =
          style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, list).width();
      for (int i = 0; i < list->count(); ++i)
        check(w, list->itemText(i), room, fm.horizontalAdvance(list->itemText(i)));
    }
  }
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << result.str();
}

// The window is wide enough for the window manager to show its whole title:
// the title in bold, an icon and three title bar buttons of 24 pixels beside
// it, and a margin either side.
inline ::testing::AssertionResult TitleReadWhole(const QWidget* window) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  const int needed = QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 4 * 24 + 2 * 8;
  if (window->width() >= needed) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << window->windowTitle().toStdString() << "\" needs "
                                       << needed << " pixels, the window is " << window->width();
}
