#include "CaptionFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include "WrapButton.h"

namespace {

constexpr int kSmallestPixelSize = 8;

// The width a one-line caption has inside the gadget as its style draws it;
// -1 for a gadget whose captions are not fitted here.
int RoomOf(const QWidget* w, const QFont& font) {
  QStyle* style = w->style();
  if (auto* box = qobject_cast<const QCheckBox*>(w)) {
    QStyleOptionButton option;
    option.initFrom(box);
    return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
  }
  if (auto* option = qobject_cast<const QRadioButton*>(w)) {
    QStyleOptionButton o;
    o.initFrom(option);
    return style->subElementRect(QStyle::SE_RadioButtonContents, &o, option).width();
  }
  if (auto* button = qobject_cast<const QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  }
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    // QLabel's own indent: half an "x" inside a frame, on the aligned side.
    int indent = label->indent();
    if (indent < 0) indent = label->frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(u'x') / 2 : 0;
    const bool sided = label->alignment() & (Qt::AlignLeft | Qt::AlignRight);
    return label->contentsRect().width() - 2 * label->margin() - (sided ? indent : 0);
  }
  if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
    // The style makes the title's room from the font, a pixel or two short
    // of the text at some sizes.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.fontMetrics = QFontMetrics(font);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame).width();
  }
  if (auto* list = qobject_cast<const QComboBox*>(w)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .width();
  }
  return -1;
}

QStringList CaptionsOf(const QWidget* w) {
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return {button->text()};
  if (auto* label = qobject_cast<const QLabel*>(w)) return {label->text()};
  if (auto* frame = qobject_cast<const QGroupBox*>(w)) return {frame->title()};
  if (auto* list = qobject_cast<const QComboBox*>(w)) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
  }
  return {};
}

bool Fits(const QWidget* w, const QFont& font) {
  const QFontMetrics metrics(font);
  if (qobject_cast<const WrapButton*>(w)) {
    // It may break its caption over lines, within the face it paints on.
    const QRect area = WrapButton::TextArea(w->rect());
    for (const QString& text : CaptionsOf(w))
      if (!area.contains(metrics.boundingRect(area, WrapButton::TextFlags(metrics, area, text), text)))
        return false;
    return true;
  }
  const int room = RoomOf(w, font);
  if (room < 0) return true;
  for (const QString& text : CaptionsOf(w))
    if (metrics.horizontalAdvance(text) > room) return false;
  return true;
}

void FitCaption(QWidget* w) {
  if (Fits(w, w->font())) return;
  QFont font = w->font();
  font.setStretch(QFont::Condensed);
  for (int size = QFontInfo(w->font()).pixelSize(); size >= kSmallestPixelSize; --size) {
    font.setPixelSize(size);
    if (Fits(w, font)) break;
  }
  w->setFont(font);
}

}  // namespace

void FitCaptions(QWidget* parent) {
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) FitCaption(w);
}

int TitleWidth(const QString& title) {
  // An icon and three buttons of about 28 pixels, and a margin either side.
  constexpr int kTitleBarExtra = 4 * 28 + 2 * 12;
  QFont bold = QApplication::font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarExtra;
}
