#pragma once
// The map editor's window: the map's view with scroll bars, the row panel,
// the menus and the status bar. It decides nothing: every event goes to
// HandleMapEvent as plain values, and Sync shows the editor's mapEditor.
#include <QAbstractScrollArea>
#include <QMainWindow>
#include <functional>
#include <map>

#include "app/Events.h"
#include "pixels/PixelBuffer.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
struct Editor;

// The visible part of the map, painted whole at each repaint by the map's
// painter into a buffer the viewport's size: the map's size costs nothing.
class MapView : public QAbstractScrollArea {
 public:
  MapView(Editor& editor, std::function<void(const Event&)> dispatch, QWidget* parent);
  // The last picture painted, for tests.
  const PixelBuffer& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void scrollContentsBy(int, int) override {}

 private:
  void Report(CanvasEventType type, QMouseEvent* event);

  Editor& editor_;
  std::function<void(const Event&)> dispatch_;
  PixelBuffer picture_;
};

class MapEditorWindow : public QMainWindow {
 public:
  MapEditorWindow(QWidget* mainWindow, Editor& editor);

  // Shows the editor's map state anew: the view, the scroll bars, the panel.
  void Sync();
  void SetStatus(const QString& text);
  QWidget* GadgetWidget(Gadget g) const;
  QAction* MenuAction(int menuId) const;
  MapView* View() const { return view_; }
  // Its handler said it is done: it is hidden and about to be deleted.
  bool Finished() const { return finished_; }
  void Dispatch(const Event& event);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus();
  QWidget* BuildPanel();
  void Finish();

  Editor& editor_;
  MapView* view_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* file_ = nullptr;
  std::map<Gadget, QWidget*> gadgets_;
  std::map<int, QAction*> actions_;
  bool finished_ = false;
  bool syncing_ = false;
};
