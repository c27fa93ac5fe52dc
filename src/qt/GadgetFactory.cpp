#include "GadgetFactory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "CanvasWidget.h"
#include "WrapButton.h"
#include "render/Canvases.h"

namespace {

constexpr struct { Gadget gadget; Canvas canvas; } kCanvases[] = {
    {Gadget::FontStrip, Canvas::FontStrip},   {Gadget::SetThumb, Canvas::SetThumb},
    {Gadget::SetCanvas, Canvas::SetCanvas},   {Gadget::CharCanvas, Canvas::CharCanvas},
    {Gadget::CharPreview, Canvas::CharPreview}, {Gadget::LumSwatch, Canvas::LumSwatch},
    {Gadget::BakSwatch, Canvas::BakSwatch},   {Gadget::Pf0Swatch, Canvas::Pf0Swatch},
    {Gadget::Pf1Swatch, Canvas::Pf1Swatch},   {Gadget::Pf2Swatch, Canvas::Pf2Swatch},
    {Gadget::Pf3Swatch, Canvas::Pf3Swatch},
};

QWidget* MakeCanvas(const GadgetSpec& spec, QWidget* parent) {
  Canvas canvas;
  const PixelBuffer* buffer = CanvasOfGadget(spec.id, &canvas) ? &CanvasBuffer(canvas) : nullptr;
  auto* widget = new CanvasWidget(buffer, spec.options & kSunken, parent);
  widget->SetTakesFocus(spec.options & kTakesFocus);
  return widget;
}

QWidget* MakeButton(const GadgetSpec& spec, QWidget* parent) {
  const QString text = QString::fromUtf8(spec.text);
  QPushButton* button = spec.options & kWrap ? new WrapButton(text, parent)
                                             : new QPushButton(text, parent);
  button->setAutoDefault(false);
  return button;
}

QWidget* MakeLabel(const GadgetSpec& spec, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(spec.text), parent);
  if (spec.options & kSunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(spec.options & kCentred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  if (spec.background >= 0) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(QRgb(spec.background)));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
  }
  return label;
}

QWidget* MakeFrame(const GadgetSpec& spec, QWidget* parent) {
  auto* frame = new QGroupBox(QString::fromUtf8(spec.text), parent);
  // A frame only draws around the gadgets created before or after it.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  return frame;
}

QWidget* MakeTextField(const GadgetSpec& spec, QWidget* parent) {
  auto* field = new QLineEdit(QString::fromUtf8(spec.text), parent);
  if (spec.options & kDigitsOnly)
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
  return field;
}

QWidget* MakeWidget(const GadgetSpec& spec, QWidget* parent) {
  const QString text = QString::fromUtf8(spec.text);
  switch (spec.kind) {
    case GadgetKind::Canvas: return MakeCanvas(spec, parent);
    case GadgetKind::Button: return MakeButton(spec, parent);
    case GadgetKind::Label: return MakeLabel(spec, parent);
    case GadgetKind::Frame: return MakeFrame(spec, parent);
    case GadgetKind::CheckBox: {
      auto* box = new QCheckBox(text, parent);
      box->setChecked(spec.options & kTicked);
      return box;
    }
    case GadgetKind::OptionButton: {
      auto* option = new QRadioButton(text, parent);
      option->setChecked(spec.options & kSelected);
      return option;
    }
    case GadgetKind::TextField: return MakeTextField(spec, parent);
  }
  return nullptr;
}

}  // namespace

bool CanvasOfGadget(Gadget g, Canvas* canvas) {
  for (const auto& entry : kCanvases) {
    if (entry.gadget != g) continue;
    *canvas = entry.canvas;
    return true;
  }
  return false;
}

QWidget* MakeGadget(const GadgetSpec& spec, QWidget* parent) {
  QWidget* widget = MakeWidget(spec, parent);
  widget->setObjectName(QStringLiteral("gadget%1").arg(static_cast<int>(spec.id)));
  widget->setGeometry(spec.x, spec.y, spec.w, spec.h);
  if (spec.toolTip) widget->setToolTip(QString::fromUtf8(spec.toolTip));
  if (spec.options & kDisabled) widget->setEnabled(false);
  return widget;
}
