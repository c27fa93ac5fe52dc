/*
 * Runs a modal dialog over a ReduceDialog, which holds the budget, the texts and both pictures
 * while the widgets only show them. A change in the spin box goes to the logic first, and the
 * summary, the preview name and the picture sizes are then read back from it. Once the dialog has
 * closed, its result decides whether the logic is told Accept or Cancel.
 */
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "CanvasWidget.h"
#include "Dialogs.h"
#include "ModalDialog.h"
#include "app/main/ReduceDialog.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A picture of the dialog's in a scroll area under its caption.
CanvasWidget* AddPicture(QBoxLayout* layout, QDialog& dialog, const char* caption, const char* name,
                         const PixelBuffer& picture) {
  auto* column = new QVBoxLayout;
  column->addWidget(new QLabel(QString::fromUtf8(caption), &dialog));
  auto* scroll = new QScrollArea(&dialog);
  // The canvas gets the picture's address here and is not given another later, so the logic has to
  // keep its pictures in the same buffers when the budget changes.
  auto* canvas = new CanvasWidget(&picture);
  canvas->setObjectName(name);
  canvas->resize(picture.Width(), picture.Height());
  scroll->setWidget(canvas);
  scroll->setMinimumSize(280, 220);
  column->addWidget(scroll, 1);
  layout->addLayout(column, 1);
  return canvas;
}

}  // namespace

void RunReduceWindow(QWidget* mainWindow, ReduceDialog& logic) {
  QDialog dialog;
  PrepareModal(dialog, "reduce", ReduceDialog::kTitle, 760, 420);
  dialog.setMinimumSize(760, 420);
  dialog.setMaximumSize(16384, 16384);
  auto* layout = new QVBoxLayout(&dialog);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("At most"), &dialog));
  auto* budget = new QSpinBox(&dialog);
  budget->setObjectName("reduceBudget");
  budget->setRange(kReduceBudgetMin, kReduceBudgetMax);
  // The range is set first because a spin box clamps its value to it. The signal is connected
  // further down, so this first value does not go back to SetBudget.
  budget->setValue(logic.Budget());
  top->addWidget(budget);
  top->addWidget(new QLabel(QStringLiteral("characters of font %1").arg(logic.Font()), &dialog));
  top->addStretch(1);
  layout->addLayout(top);
  auto* summary = new QLabel(Q(logic.Summary()), &dialog);
  summary->setObjectName("reduceSummary");
  layout->addWidget(summary);
  auto* name = new QLabel(Q(logic.PreviewName()), &dialog);
  name->setObjectName("reducePreviewName");
  layout->addWidget(name);
  auto* pictures = new QHBoxLayout;
  CanvasWidget* before = AddPicture(pictures, dialog, "Before", "reduceBefore", logic.Before());
  CanvasWidget* after = AddPicture(pictures, dialog, "After", "reduceAfter", logic.After());
  layout->addLayout(pictures, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("Reduce"), &dialog);
  ok->setObjectName("reduceOk");
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName("reduceCancel");
  // Enter must not change the work: the default button is Cancel.
  cancel->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  QObject::connect(budget, &QSpinBox::valueChanged, &dialog, [&, summary, name, before, after](int n) {
    logic.SetBudget(n);
    // Read only after SetBudget, so that texts and pictures belong to the new budget.
    summary->setText(Q(logic.Summary()));
    name->setText(Q(logic.PreviewName()));
    // What the preview shows may be another map now, of another size.
    before->resize(logic.Before().Width(), logic.Before().Height());
    after->resize(logic.After().Width(), logic.After().Height());
    before->update();
    after->update();
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  RunModal(dialog, mainWindow, 40, 40);
  // Escape and the title bar's close button leave the result at Rejected, so they end in Cancel
  // just as the button does.
  if (dialog.result() == QDialog::Accepted) logic.Accept();
  else logic.Cancel();
}
