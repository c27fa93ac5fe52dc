#pragma once
// The view editor's window: shows the map canvas, the buttons and the boxes,
// and hands every event to HandleViewEvent as plain values. The editor's QtUi
// opens it and knows it while it is open; it goes when its handler says so.
#include <QWidget>
#include <map>

#include "app/core/Events.h"

class QScrollArea;
struct Editor;

class ViewEditorWindow : public QWidget {
 public:
  ViewEditorWindow(QWidget* mainWindow, Editor& editor);

  QWidget* GadgetWidget(Gadget g) const;
  // Places a gadget; the map canvas's place is that of its scroll area.
  void PlaceGadget(Gadget g, int x, int y, int w, int h);
  void SetOnTop(bool onTop);
  // Scrolls the map canvas so that this part of it shows.
  void ShowMapArea(int x, int y, int w, int h);
  // Its handler said it is done: it is hidden and about to be deleted.
  bool Finished() const { return finished_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildGadgets();
  // The map canvas in its scroll area; returns the canvas.
  QWidget* BuildMapArea(Gadget g);
  // Hands the event on; when the handler says the window is done, it goes.
  void Dispatch(const Event& event);
  void Finish();

  Editor& editor_;
  std::map<Gadget, QWidget*> gadgets_;
  QScrollArea* mapArea_ = nullptr;
  bool finished_ = false;
};
