#pragma once
// What the headless window tests share: scripting the main window's modal
// dialogs, and comparing a canvas on screen with its pixel buffer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>

#include "CanvasWidget.h"
#include "MainWindow.h"
#include "pixels/PixelBuffer.h"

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

// Every pixel of the widget's drawing area equals the buffer's.
inline ::testing::AssertionResult ShowsBuffer(CanvasWidget* canvas, const PixelBuffer& buffer) {
  QApplication::processEvents();
  const QImage shot = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int inset = canvas->Inset();
  for (int y = 0; y < buffer.Height(); ++y)
    for (int x = 0; x < buffer.Width(); ++x)
      if (shot.pixel(x + inset, y + inset) != buffer.At(x, y))
        return ::testing::AssertionFailure()
               << "pixel " << x << "," << y << " shows " << std::hex << shot.pixel(x + inset, y + inset)
               << " instead of " << buffer.At(x, y);
  return ::testing::AssertionSuccess();
}
