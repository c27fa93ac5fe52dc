#include "WrapButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Use the whole face: the style's content margins leave too little room
// for a second line in these small buttons.
QRect WrapButton::TextArea(const QRect& rect) { return rect.adjusted(2, 1, -2, -1); }

int WrapButton::TextFlags(const QFontMetrics& metrics, const QRect& area, const QString& text) {
  const bool fits = metrics.horizontalAdvance(text) <= area.width();
  return Qt::AlignCenter | (fits ? 0 : Qt::TextWordWrap);
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect area = TextArea(rect());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
  painter.drawText(area, TextFlags(fontMetrics(), area, text()), text());
}
