/*
 * Lists the map names and turns a change of the current row into a MapList event, while Show works
 * with signals blocked so that the app's own updates are not reported back.
 */
#include "MapListPanel.h"

#include <QSignalBlocker>

MapListPanel::MapListPanel(std::function<void(const Event&)> dispatch, QWidget* parent)
    : QListWidget(parent), dispatch_(std::move(dispatch)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setMaximumWidth(180);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means that no row is current.
    if (row >= 0) dispatch_(Event::Value(Gadget::MapList, row));
  });
}

void MapListPanel::Show(const std::vector<std::string>& names, int current) {
  const QSignalBlocker quiet(this);
  if (names != names_) {
    clear();
    for (const std::string& name : names) addItem(QString::fromStdString(name));
    names_ = names;
  }
  setCurrentRow(current);
}
