#pragma once
#include <QPushButton>

class QFontMetrics;

// A push button whose caption wraps over further lines when it does not fit.
class WrapButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

  // Where the caption goes in a button of that rectangle, and how: on one
  // line where it fits, else broken between words.
  static QRect TextArea(const QRect& rect);
  static int TextFlags(const QFontMetrics& metrics, const QRect& area, const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
