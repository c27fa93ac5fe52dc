/*
 * Lays one label over a status bar to show a warning; the first non-empty text creates it, later
 * calls find it again by its object name, and an empty text only hides it.
 */
#include "RecoveryBar.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

namespace {

constexpr char kName[] = "recoveryFailure";

// Keeps the label as wide and high as its bar.
class FitToBar : public QObject {
 public:
  FitToBar(QLabel* label, QStatusBar* bar) : QObject(label), label_(label) { bar->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) label_->setGeometry(static_cast<QWidget*>(watched)->rect());
    // False lets the bar go on to handle the resize itself.
    return false;
  }

 private:
  QLabel* label_;
};

}  // namespace

void ShowRecoveryFailure(QStatusBar* bar, const QString& text) {
  auto* label = bar->findChild<QLabel*>(kName, Qt::FindDirectChildrenOnly);
  if (!label) {
    if (text.isEmpty()) return;
    label = new QLabel(bar);
    label->setObjectName(kName);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background: #ffd24d; color: black; padding-left: 4px;"));
    new FitToBar(label, bar);
  }
  if (text.isEmpty()) {
    label->hide();
    return;
  }
  label->setText(text);
  // The filter acts only on later resizes, so the label takes the bar's present size here.
  label->setGeometry(bar->rect());
  label->raise();
  label->show();
}
