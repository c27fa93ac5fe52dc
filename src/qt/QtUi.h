#pragma once
// The Ui of the running editor: shows what the model sets on the main window's
// gadgets and the view editor's, and asks its questions with Qt dialogs.
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "app/core/Ui.h"

class QWidget;
class MainWindow;
class ViewEditorWindow;
class MapEditorWindow;
class UsageWindow;
struct Editor;

class QtUi : public Ui {
 public:
  // window may be null: gadget calls then only reach the view editor's
  // gadgets, and dialogs open without a parent.
  explicit QtUi(MainWindow* window = nullptr) : window_(window) {}
  // The editor whose view editor window OpenViewWindow shows.
  void SetEditor(Editor* editor) { editor_ = editor; }

  void SetText(Gadget g, const std::string& text) override;
  void SetChecked(Gadget g, bool ticked) override;
  bool IsChecked(Gadget g) override;
  void SetBackground(Gadget g, Pixel color) override;
  void SetEnabled(Gadget g, bool enabled) override;
  void SetGeometry(Gadget g, int x, int y, int w, int h) override;
  void SetStatusText(int field, const std::string& text) override;
  std::string Text(Gadget g) override;
  void PutOnClipboard(const std::vector<uint8_t>& png, const std::string& text) override;
  SystemClipboard ClipboardHolds() override;
  void RunAnimationTimer(int msPerFrame) override;
  void SetZoom(int zoom) override;
  void CanvasPainted(Canvas c) override;

  MessageResult Message(const std::string& title, const std::string& text,
                        MessageButtons buttons) override;
  FileChoice OpenFile(const std::string& title, const std::string& filters) override;
  FileChoice SaveFile(const std::string& title, const std::string& filters) override;
  FileChoice SaveFileWithExtensions(const std::string& title, const std::string& filters,
                                    const std::vector<std::string>& extensions) override;

  void StartFileDialogAt(const std::string& folder, const std::string& name) override;

  void RunPalettePicker(PalettePicker& picker) override;
  void RunFontRangeDialog(FontRangeDialog& dialog) override;
  void RunTextExportDialog(TextExportDialog& dialog) override;
  void RunMapExportDialog(MapExportDialog& dialog) override;
  void RunAtariMapExportDialog(AtariMapExportDialog& dialog) override;
  void RunImageExportDialog(ImageExportDialog& dialog) override;
  void RunReduceDialog(ReduceDialog& dialog) override;

  void OpenViewWindow() override;
  void SetViewOnTop(bool onTop) override;
  // A gadget of this editor's view editor window, or nullptr while it is closed.
  QWidget* ViewGadget(Gadget g) const;

  std::string ToolkitVersion() override;
  void OpenMapWindow() override;
  void MapPainted() override;
  void ShowMapWindow(const MapWindowShown& shown) override;
  void SetMapStatus(const std::string& text) override;
  void ShowViewMapArea(int x, int y, int w, int h) override;
  void ShowRecoveryFailure(const std::string& text) override;
  void OpenUsageWindow() override;
  void ShowUsage(const UsageShown& shown) override;
  void SetMenuChecked(int menuId, bool ticked) override;
  // This editor's Usage window, or nullptr while it is closed.
  UsageWindow* UsageWindowShown() const;
  bool AskMapSize(const std::string& title, int& width, int& height) override;
  bool AskText(const std::string& title, const std::string& label, std::string& text) override;
  bool AskColourRamp(ColourRamp& ramp) override;  // ColourRampWindow.cpp
  // This editor's map editor window, or nullptr while it is closed.
  MapEditorWindow* MapWindow() const;

  Result<void> EmulatorInstalled() override;
  bool StartEmulator(const std::vector<std::string>& arguments) override;
  // The emulator's program, as FindEmulator looks for it from this
  // executable's folder; empty when none is found.
  static Result<std::string> EmulatorProgram();

  // Test hooks. While set, they answer instead of a dialog being shown, so
  // headless tests can script file dialogs and message boxes. Reset them to
  // nullptr when done. save is true for a save dialog; filters are given as
  // the model passes them ("Font (*.fnt)|*.fnt|All files (*.*)|*").
  static std::function<FileChoice(bool save, const std::string& title, const std::string& filters)>
      fileDialogHook;
  static std::function<MessageResult(const std::string& title, const std::string& text,
                                     MessageButtons buttons)>
      messageHook;
  static std::function<bool(const std::string& title, int& width, int& height)> mapSizeHook;
  static std::function<bool(const std::string& title, std::string& text)> textHook;
  // Answers the colour ramp's question in tests instead of the dialog.
  static std::function<bool(ColourRamp& ramp)> colourRampHook;

  // "Label|pattern|Label|pattern" as Qt name filters, each the caption the
  // user sees and then the patterns that match in parentheses, for a file
  // dialog that hides them (QFileDialog::HideNameFilterDetails): a caption
  // may name other patterns than those that match ("All files (*.*)" matches
  // names without a dot too). A label that names no pattern in parentheses
  // gets its patterns appended to be seen.
  static QString QtNameFilters(const std::string& filters);
  // The caption a Qt name filter shows in such a dialog.
  static QString ShownFilter(const QString& nameFilter);

 private:
  QWidget* GadgetWidget(Gadget g) const;
  QWidget* Parent() const;
  ViewEditorWindow* OpenView() const;
  FileChoice AskFile(bool save, const std::string& title, const std::string& filters,
                     const std::vector<std::string>& extensions = {});

  MainWindow* window_;
  // Where the next file dialog starts; used once.
  std::string startFolder_, startName_;
  Editor* editor_ = nullptr;
  // One view editor at a time; Qt clears this when the window is deleted.
  QPointer<ViewEditorWindow> view_;
  QPointer<MapEditorWindow> map_;
  QPointer<UsageWindow> usage_;
  std::string recoveryFailure_;  // shown on every window, the map window when it opens too
  // What the editor last put on the clipboard; Qt clears this when another
  // program's copy replaces it.
  QPointer<QMimeData> clipboardData_;
};
