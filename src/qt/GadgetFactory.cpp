/*
 * Turns a row of the layout table into a Qt widget. MakeGadget has MakeWidget choose a maker by
 * the row's kind, then applies what all kinds share: object name, place, tool tip and disabled
 * state. Canvas gadgets are also matched to a buffer of the editor, which they show without
 * owning.
 */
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
#include "app/core/Editor.h"

namespace {

// Searched from the top by CanvasOfGadget; a canvas gadget without an entry here gets no buffer.
constexpr struct { Gadget gadget; Canvas canvas; } kCanvases[] = {
    {Gadget::FontStrip, Canvas::FontStrip},   {Gadget::SetThumb, Canvas::SetThumb},
    {Gadget::SetCanvas, Canvas::SetCanvas},   {Gadget::CharCanvas, Canvas::CharCanvas},
    {Gadget::CharPreview, Canvas::CharPreview}, {Gadget::LumSwatch, Canvas::LumSwatch},
    {Gadget::BakSwatch, Canvas::BakSwatch},   {Gadget::Pf0Swatch, Canvas::Pf0Swatch},
    {Gadget::Pf1Swatch, Canvas::Pf1Swatch},   {Gadget::Pf2Swatch, Canvas::Pf2Swatch},
    {Gadget::Pf3Swatch, Canvas::Pf3Swatch},   {Gadget::AnimCanvas, Canvas::AnimCanvas},
};

QWidget* MakeCanvas(const GadgetSpec& row, QWidget* parent, Editor& editor) {
  Canvas canvas;
  // The lookup fills canvas before it is read, and canvas stays unread when there is no match. The
  // widget then has a null buffer and paints plain black.
  const PixelBuffer* buffer =
      CanvasOfGadget(row.id, &canvas) ? &editor.CanvasBuffer(canvas) : nullptr;
  // The widget keeps the buffer's pointer, so the editor must outlive it.
  auto* widget = new CanvasWidget(buffer, row.options & kSunken, parent);
  widget->SetTakesFocus(row.options & kTakesFocus);
  return widget;
}

QWidget* MakeButton(const GadgetSpec& row, QWidget* parent) {
  const QString text = QString::fromUtf8(row.text);
  QPushButton* button = row.options & kWrap ? new WrapButton(text, parent)
                                             : new QPushButton(text, parent);
  // Keeps Enter from pressing a button merely because it has the focus.
  button->setAutoDefault(false);
  return button;
}

QWidget* MakeLabel(const GadgetSpec& row, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(row.text), parent);
  if (row.options & kSunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(row.options & kCentred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  // A negative background means none, so the label keeps its parent's look; 0 is black, a real
  // colour.
  if (row.background >= 0) {
    QPalette palette = label->palette();
    // This fromRgb ignores the alpha byte, so a plain 0xFF0000 gives opaque red.
    palette.setColor(QPalette::Window, QColor::fromRgb(QRgb(row.background)));
    label->setPalette(palette);
    // Without this the label would not paint its Window colour.
    label->setAutoFillBackground(true);
  }
  return label;
}

QWidget* MakeFrame(const GadgetSpec& row, QWidget* parent) {
  auto* frame = new QGroupBox(QString::fromUtf8(row.text), parent);
  // A frame only draws around the gadgets created before or after it.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  return frame;
}

QWidget* MakeTextField(const GadgetSpec& row, QWidget* parent) {
  auto* field = new QLineEdit(QString::fromUtf8(row.text), parent);
  // The star lets the field be emptied: "" and "12" pass, "1a" is refused as it is typed. The
  // field owns the validator.
  if (row.options & kDigitsOnly)
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
  return field;
}

QWidget* MakeWidget(const GadgetSpec& row, QWidget* parent, Editor& editor) {
  const QString text = QString::fromUtf8(row.text);
  // Each kind needs a case here, since MakeGadget uses the result without a null test.
  switch (row.kind) {
    case GadgetKind::Canvas: return MakeCanvas(row, parent, editor);
    case GadgetKind::Button: return MakeButton(row, parent);
    case GadgetKind::Label: return MakeLabel(row, parent);
    case GadgetKind::Frame: return MakeFrame(row, parent);
    case GadgetKind::CheckBox: {
      auto* box = new QCheckBox(text, parent);
      box->setChecked(row.options & kTicked);
      return box;
    }
    case GadgetKind::OptionButton: {
      auto* option = new QRadioButton(text, parent);
      option->setChecked(row.options & kSelected);
      return option;
    }
    case GadgetKind::TextField: return MakeTextField(row, parent);
  }
  return nullptr;
}

}  // namespace

// Writes *canvas only when it returns true; on false the caller's value is left as it was.
bool CanvasOfGadget(Gadget g, Canvas* canvas) {
  for (const auto& entry : kCanvases) {
    if (entry.gadget != g) continue;
    *canvas = entry.canvas;
    return true;
  }
  return false;
}

QWidget* MakeGadget(const GadgetSpec& row, QWidget* parent, Editor& editor) {
  QWidget* widget = MakeWidget(row, parent, editor);
  // The name comes from the gadget's number, so id 7 becomes "gadget7"; renumbering the enum
  // renames the widgets.
  widget->setObjectName(QStringLiteral("gadget%1").arg(static_cast<int>(row.id)));
  widget->setGeometry(row.x, row.y, row.w, row.h);
  if (row.toolTip) widget->setToolTip(QString::fromUtf8(row.toolTip));
  if (row.options & kDisabled) widget->setEnabled(false);
  return widget;
}
