#pragma once
// The Usage window: the list of a font's characters with their counts, their
// twins and where they are used, and buttons that step through the chosen
// one's uses. It decides nothing: its events go to the app's Dispatch, and it
// shows what the app tells it.
#include <QWidget>

#include "app/core/Events.h"
#include "app/core/UsageState.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
struct Editor;

class UsageWindow : public QWidget {
 public:
  UsageWindow(QWidget* mainWindow, Editor& editor);
  void Show(const UsageShown& shown);
  // Its handler said it is done: it is hidden and about to be deleted.
  bool Finished() const { return finished_; }
  void Dispatch(const Event& event);
  QTableWidget* Table() const { return table_; }
  QWidget* GadgetWidget(Gadget g) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Editor& editor_;
  QSpinBox* font_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* step_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  UsageShown shown_;
  bool told_ = false;
  bool finished_ = false;
  bool syncing_ = false;  // showing the app's values raises no events
};
