#pragma once
// The view editor's window: shows the map canvas, the buttons and the boxes,
// and hands every event to HandleViewEvent as plain values. The editor's QtUi
// opens it and knows it while it is open; it goes when its handler says so.
#include <QWidget>
#include <map>

#include "app/Events.h"

struct Editor;

class ViewEditorWindow : public QWidget {
 public:
  ViewEditorWindow(QWidget* mainWindow, Editor& editor);

  QWidget* GadgetWidget(Gadget g) const;
  void SetOnTop(bool onTop);
  // Its handler said it is done: it is hidden and about to be deleted.
  bool Finished() const { return finished_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildGadgets();
  void RestorePlace();
  void RememberPlace();
  // Hands the event on; when the handler says the window is done, it goes.
  void Dispatch(const Event& event);
  void Finish();

  Editor& editor_;
  std::map<Gadget, QWidget*> gadgets_;
  bool finished_ = false;
};
