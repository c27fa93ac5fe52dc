#pragma once
// The editor's main window: the gadgets, menus, shortcuts and status bar of
// the layout tables. It decides nothing: every event goes to the app's Dispatch
// as plain values, and the model shows its results through the QtUi it owns.
#include <QMainWindow>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Editor.h"
#include "app/core/Events.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QScrollArea;
class QtSettings;
class QTimer;
class CanvasWidget;
class QtUi;
struct GadgetSpec;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kStatusHeight = 22;

  // Builds the window with the editor it shows and its QtUi; nothing is
  // painted until StartUp(Editor()).
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  ::Editor& Editor() { return *editor_; }
  QWidget* GadgetWidget(Gadget g) const;
  CanvasWidget* CanvasView(Canvas c) const;
  QLabel* StatusField(int field) const;
  QAction* MenuAction(int menuId) const;
  // A gadget of this editor's view editor window, or nullptr while it is closed.
  QWidget* ViewEditorGadget(Gadget g) const;
  // The gadgets' area between the menu and status bars, at the window's zoom;
  // it scrolls where the screen is too small for it.
  QWidget* GadgetArea() const { return area_; }
  QScrollArea* GadgetScroller() const { return scroll_; }

  // Shows the drawing zoom (1..4) times its size, gadgets, captions, canvases
  // and status bar alike, and fits the window to its screen again.
  void ApplyZoom(int zoom);
  int Zoom() const { return zoom_; }
  // Places a main gadget at x, y, w, h of the drawing at 1x.
  void PlaceGadget(Gadget g, int x, int y, int w, int h);

  // Hands one event to the handler, unless it is still busy with another;
  // closes the window and quits the application when the handler says the
  // program ends. Returns its answer.
  int Dispatch(const Event& event);

  // Remembers between runs in the user's settings file; in memory until
  // called, so that tests leave no files behind. Before StartUp.
  void StartSettings();

  // Writes the unsaved work to folder now and then (see Recovery.h); off
  // until called, so that tests leave no files behind.
  void StartRecovery(const std::string& folder);
  // Ticks "Anim SET" every msPerFrame milliseconds; 0 stops it.
  void RunAnimationTimer(int msPerFrame);
  // Opens files from outside the dialogs (the command line, a drop), unless
  // the handler is busy or done.
  void OpenFiles(const std::vector<std::string>& paths);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGadgets();
  void ConnectGadget(const GadgetSpec& row, QWidget* widget);
  void BuildStatusBar();
  void BuildMenus();
  void BuildRecentProjects(QMenu* project);
  bool ForwardKey(QObject* watched, QEvent* event);
  bool ShortcutOfDialog(const QWidget& widget, const QKeyEvent& key, int code);
  void CentreOnScreen();
  void FitOnScreen();
  QMargins FrameMargins() const;
  int MenuBarHeight() const;

  std::array<QWidget*, kMainGadgetCount + 1> gadgets_{};
  std::array<CanvasWidget*, kCanvasCount> canvasViews_{};  // the view map's is not here
  std::array<QLabel*, 3> statusFields_{};
  QScrollArea* scroll_ = nullptr;
  QWidget* area_ = nullptr;
  int zoom_ = 1;
  std::map<int, QAction*> menuActions_;
  std::unique_ptr<QtUi> ui_;
  std::unique_ptr<::Editor> editor_;
  std::unique_ptr<QtSettings> settings_;
  bool finished_ = false;
  bool inCloseEvent_ = false;
  bool centred_ = false;
  QTimer* recoveryTimer_ = nullptr;
  QTimer* animationTimer_ = nullptr;
};
