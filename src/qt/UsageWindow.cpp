/*
 * Shows a font's characters in a table with one row per code, and turns the user's actions into
 * events for the app. Control runs in a circle: a widget's signal goes through Dispatch to the
 * app's handler, and the app's values come back through Show. While Show sets the widgets,
 * Dispatch drops the signals this raises. When the handler answers 0, the window hides, takes no
 * more events and is deleted later.
 */
#include "UsageWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "WindowPlace.h"
#include "app/Dispatch.h"
#include "app/core/Current.h"
#include "app/usage/UsageWindow.h"

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The order has to match the header labels set in the constructor; kColumns is the number of
// columns.
enum Column { kCode, kCount, kInverse, kTwin, kWhere, kColumns };

void SetCell(QTableWidget* table, int row, int column, const QString& text) {
  QTableWidgetItem* item = table->item(row, column);
  // A cell gets its item the first time it is filled; later calls only change the text, and only
  // if it differs.
  if (!item) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (column != kWhere) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, column, item);
  }
  if (item->text() != text) item->setText(text);
}

}  // namespace

UsageWindow::UsageWindow(QWidget* mainWindow, Editor& editor) : QWidget(mainWindow, Qt::Window), editor_(editor) {
  setWindowTitle(Q(kUsageWindowTitle));
  resize(640, 520);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Font"), this));
  font_ = new QSpinBox(this);
  font_->setRange(1, kFontCount);
  // A new spin box holds 0, so setRange moves it to 1. Connecting afterwards keeps that change
  // from being dispatched as the user's choice.
  connect(font_, &QSpinBox::valueChanged, this, [this](int v) { Dispatch(Event::Value(Gadget::UsageFont, v)); });
  top->addWidget(font_);
  summary_ = new QLabel(this);
  top->addWidget(summary_, 1);
  layout->addLayout(top);
  table_ = new QTableWidget(kCharCount, kColumns, this);
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("Code"), QStringLiteral("Count"), QStringLiteral("Inverse"), QStringLiteral("Same glyph as"),
       QStringLiteral("Where")});
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setStretchLastSection(true);
  // The row number is the character code, so this column is filled once and Show leaves it alone.
  for (int c = 0; c < kCharCount; ++c) SetCell(table_, c, kCode, Q(CodeText(c)));
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    Dispatch(Event::Value(Gadget::UsageList, row));
  });
  connect(table_, &QTableWidget::cellDoubleClicked, this,
          [this](int, int) { Dispatch(Event::Press(Gadget::UsageNext)); });
  layout->addWidget(table_, 1);
  auto* bottom = new QHBoxLayout;
  step_ = new QLabel(this);
  bottom->addWidget(step_, 1);
  previous_ = new QPushButton(QStringLiteral("Previous use"), this);
  next_ = new QPushButton(QStringLiteral("Next use"), this);
  connect(previous_, &QPushButton::clicked, this, [this] { Dispatch(Event::Press(Gadget::UsagePrevious)); });
  connect(next_, &QPushButton::clicked, this, [this] { Dispatch(Event::Press(Gadget::UsageNext)); });
  bottom->addWidget(previous_);
  bottom->addWidget(next_);
  layout->addLayout(bottom);
  KeepWindowPlace(this, editor_, "usage/place", QSize(320, 240), QSize(16384, 16384));
}

QWidget* UsageWindow::GadgetWidget(Gadget g) const {
  switch (g) {
    case Gadget::UsageFont: return font_;
    case Gadget::UsageList: return table_;
    case Gadget::UsagePrevious: return previous_;
    case Gadget::UsageNext: return next_;
    default: return nullptr;
  }
}

void UsageWindow::Show(const UsageShown& shown) {
  // setValue and setCurrentCell raise the same signals as the user does; without this flag they
  // would be dispatched back to the app.
  syncing_ = true;
  font_->setValue(shown.font);
  summary_->setText(Q(shown.summary));
  for (int c = 0; c < kCharCount; ++c) {
    const UsageLine& line = shown.lines[std::size_t(c)];
    // Unchanged rows are skipped. Before the first Show, shown_ holds nothing the table displays,
    // so told_ makes that call fill every row.
    if (told_ && line == shown_.lines[std::size_t(c)]) continue;
    SetCell(table_, c, kCount, QString::number(line.count));
    SetCell(table_, c, kInverse, line.inverse ? QString::number(line.inverse) : QString());
    // Code 0 is a valid twin, so only a negative value leaves the cell empty: 0 shows CodeText(0),
    // -1 shows nothing.
    SetCell(table_, c, kTwin, line.duplicateOf >= 0 ? Q(CodeText(line.duplicateOf)) : QString());
    SetCell(table_, c, kWhere, Q(line.where));
  }
  if (shown.selected != table_->currentRow()) {
    if (shown.selected < 0) table_->clearSelection();
    else table_->setCurrentCell(shown.selected, kCode);
  }
  step_->setText(Q(shown.step));
  previous_->setEnabled(shown.canStep);
  next_->setEnabled(shown.canStep);
  shown_ = shown;
  told_ = true;
  syncing_ = false;
}

void UsageWindow::Dispatch(const Event& event) {
  if (finished_ || syncing_) return;
  if (::Dispatch(editor_, AppWindow::Usage, event) == 0) {
    finished_ = true;
    hide();
    // Not a plain delete, as this may run inside a signal of one of the window's own widgets.
    deleteLater();
  }
}

void UsageWindow::closeEvent(QCloseEvent* event) {
  // The handler decides; the window goes only when it says so.
  event->ignore();
  Dispatch(Event::Close());
}
