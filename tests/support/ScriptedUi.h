#pragma once
// A Ui for tests: remembers what the handlers showed and answers their
// questions from scripted queues. Unscripted questions get the safe answer
// (SafeAnswer: what Escape gives).
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/core/Editor.h"
#include "app/core/Emulator.h"
#include "app/Dispatch.h"
#include "app/main/MainEvent.h"
#include "app/core/Ui.h"
#include "app/dialogs/ColourRamp.h"

class ScriptedUi : public Ui {
 public:
  ScriptedUi();

  struct MessageCall {
    std::string title, text;
    MessageButtons buttons;
  };
  struct FileCall {
    bool save;
    std::string title, filters;
    std::string folder = {}, name = {};  // where the dialog started
  };

  // Scripts.
  std::deque<MessageResult> messageAnswers;
  std::deque<FileChoice> fileAnswers;
  std::function<void(PalettePicker&)> onPalettePicker;
  std::function<void(FontRangeDialog&)> onFontRangeDialog;
  std::function<void(TextExportDialog&)> onTextExportDialog;
  std::function<void(ImageExportDialog&)> onImageExportDialog;
  // Unscripted, the map export dialog exports with what it opens with.
  std::function<void(MapExportDialog&)> onMapExportDialog;
  // Unscripted, the map editor's export dialog exports with what it opens with.
  std::function<void(AtariMapExportDialog&)> onAtariMapExportDialog;

  // Records.
  std::map<Gadget, std::string> texts;
  std::map<Gadget, bool> checks;
  std::map<Gadget, Pixel> backgrounds;
  std::map<Gadget, bool> enabled;
  std::map<Gadget, std::vector<int>> geometry;
  std::map<int, std::string> status;
  std::vector<Canvas> painted;
  std::vector<MessageCall> messages;
  std::vector<FileCall> fileDialogs;
  int viewWindowsOpened = 0;
  // The map window: how often it opened and was told to show anew, its
  // status text, and the sizes its size question answers (none: cancelled).
  int mapWindowsOpened = 0;
  int mapWindowShows = 0;  // the map window's gadgets told anew
  int mapPaints = 0;       // the map picture painted
  MapWindowShown mapShown;  // what its gadgets were last told
  std::string mapStatus;
  std::deque<std::pair<int, int>> mapSizeAnswers;
  std::vector<std::pair<int, int>> mapSizesAsked;
  bool viewOnTop = false;
  int dialogsRun = 0;
  int animationTimerMs = 0;  // 0: stopped
  std::vector<int> zooms;     // each zoom the window was told to show

  void SetText(Gadget g, const std::string& text) override { texts[g] = text; }
  void SetChecked(Gadget g, bool ticked) override { checks[g] = ticked; }
  bool IsChecked(Gadget g) override;
  void SetBackground(Gadget g, Pixel color) override { backgrounds[g] = color; }
  void SetEnabled(Gadget g, bool on) override { enabled[g] = on; }
  void SetGeometry(Gadget g, int x, int y, int w, int h) override { geometry[g] = {x, y, w, h}; }
  void SetStatusText(int field, const std::string& text) override { status[field] = text; }
  // A text field holds what the handlers or the test last put in texts.
  std::string Text(Gadget g) override {
    const auto it = texts.find(g);
    return it == texts.end() ? std::string() : it->second;
  }
  void RunAnimationTimer(int msPerFrame) override { animationTimerMs = msPerFrame; }
  void SetZoom(int zoom) override { zooms.push_back(zoom); }
  // The desktop's clipboard: what the editor put there is ours until a test
  // puts another program's picture there.
  SystemClipboard clipboard;
  std::string clipboardText;
  void PutOnClipboard(const std::vector<uint8_t>& png, const std::string& text) override {
    clipboard = {true, png};
    clipboardText = text;
  }
  SystemClipboard ClipboardHolds() override { return clipboard; }
  void CanvasPainted(Canvas c) override { painted.push_back(c); }
  MessageResult Message(const std::string& title, const std::string& text,
                        MessageButtons buttons) override;
  FileChoice OpenFile(const std::string& title, const std::string& filters) override;
  FileChoice SaveFile(const std::string& title, const std::string& filters) override;
  void StartFileDialogAt(const std::string& folder, const std::string& name) override {
    startFolder_ = folder;
    startName_ = name;
  }
  void RunPalettePicker(PalettePicker& picker) override;
  void RunFontRangeDialog(FontRangeDialog& dialog) override;
  void RunTextExportDialog(TextExportDialog& dialog) override;
  void RunImageExportDialog(ImageExportDialog& dialog) override;
  void RunMapExportDialog(MapExportDialog& dialog) override;
  void RunAtariMapExportDialog(AtariMapExportDialog& dialog) override;
  void OpenViewWindow() override { ++viewWindowsOpened; }
  void SetViewOnTop(bool onTop) override { viewOnTop = onTop; }
  void OpenMapWindow() override { ++mapWindowsOpened; }
  void MapPainted() override { ++mapPaints; }
  void ShowMapWindow(const MapWindowShown& shown) override {
    mapShown = shown;
    ++mapWindowShows;
  }
  void SetMapStatus(const std::string& text) override { mapStatus = text; }
  // The Usage window: how often it opened, what it was last told, how often.
  int usageWindowsOpened = 0;
  int usageShows = 0;
  UsageShown usageShown;
  void OpenUsageWindow() override { ++usageWindowsOpened; }
  void ShowUsage(const UsageShown& shown) override {
    usageShown = shown;
    ++usageShows;
  }
  // The recovery file's failure as last shown across the status bars ("": none).
  std::string recoveryFailure;
  void ShowRecoveryFailure(const std::string& text) override { recoveryFailure = text; }
  // Called with each message box before it is answered.
  std::function<void(const MessageCall&)> onMessage;
  // Checkable menu items of the main window, as last told.
  std::map<int, bool> menuChecks;
  void SetMenuChecked(int menuId, bool ticked) override { menuChecks[menuId] = ticked; }
  // Unscripted, the reduce dialog is cancelled.
  std::function<void(ReduceDialog&)> onReduceDialog;
  void RunReduceDialog(ReduceDialog& dialog) override {
    if (onReduceDialog) onReduceDialog(dialog);
  }
  bool AskMapSize(const std::string& title, int& width, int& height) override;
  // The text questions: what each started from, and the answers (none: cancelled).
  std::deque<std::string> textAnswers;
  std::vector<std::string> textsAsked;
  bool AskText(const std::string&, const std::string&, std::string& text) override {
    textsAsked.push_back(text);
    if (textAnswers.empty()) return false;
    text = textAnswers.front();
    textAnswers.pop_front();
    return true;
  }
  // The colour ramp: each question is kept, answered from rampAnswers (none: cancelled).
  std::deque<ColourRamp> rampAnswers;
  std::vector<ColourRamp> rampsAsked;
  bool AskColourRamp(ColourRamp& ramp) override;

  // The Atari emulator: whether it is found, what starting it answers, and
  // the arguments of every start.
  bool emulatorInstalled = false;
  bool emulatorStarts = true;
  std::vector<std::vector<std::string>> emulatorRuns;
  Result<void> EmulatorInstalled() override {
    if (emulatorInstalled) return {};
    return Fail(EmulatorMissingText(ChosenEmulator()));
  }
  bool StartEmulator(const std::vector<std::string>& arguments) override {
    emulatorRuns.push_back(arguments);
    return emulatorStarts;
  }

 private:
  std::string startFolder_, startName_;
};

// An editor right after start-up, with the swatches and canvases painted and
// a ScriptedUi of its own. doc and session name the editor's own values.
class FreshEditor {
 public:
  FreshEditor();
  ScriptedUi ui;
  Editor ed{ui};
  Document& doc = ed.doc;
  Session& session = ed.session;

  // Hands an event to the main window's, the view editor's or the map editor's handler.
  int Main(const Event& e) { return Dispatch(ed, AppWindow::Main, e); }
  int View(const Event& e);
  int Map(const Event& e);
  int Usage(const Event& e) { return Dispatch(ed, AppWindow::Usage, e); }
};

// Everything an event or a load may change: the document and the session.
struct Snapshot {
  explicit Snapshot(const FreshEditor& editor) : doc(editor.doc), session(editor.session) {}
  Document doc;
  Session session;
  bool operator==(const Snapshot&) const = default;
};
