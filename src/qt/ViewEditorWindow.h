#pragma once
// The view editor's window: shows the map canvas, the buttons and the boxes,
// and hands every event to HandleViewEvent as plain values.
#include <QWidget>
#include <map>

#include "app/Events.h"

struct Editor;

class ViewEditorWindow : public QWidget {
 public:
  ViewEditorWindow(QWidget* mainWindow, Editor& editor);
  ~ViewEditorWindow() override;

  QWidget* GadgetWidget(Gadget g) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildGadgets();
  // Hands the event on; when the handler says the window is done, it goes.
  void Dispatch(const Event& event);
  void Finish();

  Editor& editor_;
  std::map<Gadget, QWidget*> gadgets_;
  bool finished_ = false;
};
