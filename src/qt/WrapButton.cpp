#include "WrapButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  // Use the whole face: the style's content margins leave too little room
  // for a second line in these small buttons.
  const QRect textArea = rect().adjusted(2, 1, -2, -1);
  const bool fits = fontMetrics().horizontalAdvance(text()) <= textArea.width();
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
  painter.drawText(textArea, Qt::AlignCenter | (fits ? 0 : Qt::TextWordWrap), text());
}
