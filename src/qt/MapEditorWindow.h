#pragma once
// The map editor's window: the map's view with scroll bars, the row panel,
// the menus and the status bar. It decides nothing: every event goes to the
// app's Dispatch as plain values; it shows the picture the app painted and
// what the app tells its gadgets.
#include <QAbstractScrollArea>
#include <QMainWindow>
#include <array>
#include <functional>
#include <map>

#include "app/core/Events.h"
#include "app/core/MapState.h"
#include "pixels/PixelBuffer.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class MapPictureView;
struct Editor;

// The visible part of the map, painted whole at each repaint by the map's
// painter into a buffer the viewport's size: the map's size costs nothing.
class MapView : public QAbstractScrollArea {
 public:
  MapView(Editor& editor, std::function<void(const Event&)> dispatch, QWidget* parent);
  // The picture shown: the app's, in order, for tests.
  PixelBuffer Picture() const;
  MapPictureView* Margin() const { return margin_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // Keys go to the window, whose handler decides what they do.
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int, int) override {}

 private:
  void Report(CanvasEventType type, QMouseEvent* event);

  Editor& editor_;
  std::function<void(const Event&)> dispatch_;
  MapPictureView* margin_ = nullptr;
};

class MapEditorWindow : public QMainWindow {
 public:
  MapEditorWindow(QWidget* mainWindow, Editor& editor);

  // The gadgets show this: the scroll bars, the row panel, the ticks, the title.
  void Show(const MapWindowShown& shown);
  void SetStatus(const QString& text);
  QWidget* GadgetWidget(Gadget g) const;
  QAction* MenuAction(int menuId) const;
  MapView* View() const { return view_; }
  // The app painted the map's picture, the margin's or the palette's: they show it.
  void ShowPainted();
  // Its handler said it is done: it is hidden and about to be deleted.
  bool Finished() const { return finished_; }
  void Dispatch(const Event& event);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Escape pressed in root or any widget in it reaches the handler.
  void ForwardEscape(QWidget* root);
  void BuildMenus();
  QWidget* BuildPanel();
  void Finish();

  Editor& editor_;
  MapView* view_ = nullptr;
  MapPictureView* palette_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* file_ = nullptr;
  std::map<Gadget, QWidget*> gadgets_;
  std::map<int, QAction*> actions_;
  bool finished_ = false;
  bool syncing_ = false;
  std::array<uint8_t, kMapRegisterCount> registers_{};
  std::array<Pixel, kMapRegisterCount> registerColors_{};
  bool registersValid_ = false;
};
