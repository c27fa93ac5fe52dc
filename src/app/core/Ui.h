#pragma once
// What the handlers show and ask, without a toolkit. The Qt window implements
// it; tests script it. Everything runs on one thread.
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/Gadgets.h"
#include "app/core/MapState.h"
#include "app/core/UsageState.h"
#include "document/Result.h"
#include "pixels/PixelBuffer.h"

class PalettePicker;
class FontRangeDialog;
class TextExportDialog;
class ImageExportDialog;
class MapExportDialog;
class AtariMapExportDialog;
class ReduceDialog;
struct ColourRamp;

// Each set of buttons has a safe answer, the one Escape and the close box
// give: No, Cancel, Later and Keep throw nothing away.
//   Ok                   Ok
//   YesNo                Yes, No (Escape: No)
//   SaveDiscardCancel    Save (the default button), Discard, Cancel (Escape)
//   RecoverDiscardLater  Recover (the default button), Discard, Later (Escape)
//   KeepDiscard          Keep (the default button and Escape), Discard
enum class MessageButtons { Ok, YesNo, SaveDiscardCancel, RecoverDiscardLater, KeepDiscard };
enum class MessageResult { Ok, Yes, No, Save, Discard, Cancel, Recover, Later, Keep };

// What Escape or closing the box answers.
constexpr MessageResult SafeAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return MessageResult::Ok;
    case MessageButtons::YesNo: return MessageResult::No;
    case MessageButtons::SaveDiscardCancel: return MessageResult::Cancel;
    case MessageButtons::RecoverDiscardLater: return MessageResult::Later;
    case MessageButtons::KeepDiscard: return MessageResult::Keep;
  }
  return MessageResult::Ok;
}

// The outcome of a file dialog: an empty name means cancelled. filterIndex is
// the 0-based index of the filter selected when the dialog closed.
struct FileChoice {
  std::string name;
  int filterIndex = 0;
};

// What the desktop's clipboard holds: ours while it is still what the editor
// put there last; a picture (as PNG) when it holds one.
struct SystemClipboard {
  bool ours = false;
  std::vector<uint8_t> png;
};

class Ui {
 public:
  virtual ~Ui() = default;

  virtual void SetText(Gadget g, const std::string& text) = 0;
  virtual void SetChecked(Gadget g, bool ticked) = 0;   // raises no gadget event
  virtual bool IsChecked(Gadget g) = 0;
  virtual void SetBackground(Gadget g, Pixel color) = 0;
  virtual void SetEnabled(Gadget g, bool enabled) = 0;
  virtual void SetGeometry(Gadget g, int x, int y, int w, int h) = 0;
  virtual void SetStatusText(int field, const std::string& text) = 0;
  // What a text field holds now (the user types into it). A Ui without
  // fields holds nothing.
  virtual std::string Text(Gadget g) {
    (void)g;
    return {};
  }
  // The desktop's clipboard, shared with other programs: a picture and a
  // text put there together; what it holds. A Ui without one holds nothing.
  virtual void PutOnClipboard(const std::vector<uint8_t>& png, const std::string& text) {
    (void)png;
    (void)text;
  }
  virtual SystemClipboard ClipboardHolds() { return {}; }
  // Calls AnimTick every msPerFrame milliseconds from now on; 0 stops it.
  virtual void RunAnimationTimer(int msPerFrame) { (void)msPerFrame; }
  // The main window's drawing is shown zoom (1..4) times its size; the
  // handlers still see every position at 1x. A Ui without scale ignores it.
  virtual void SetZoom(int zoom) { (void)zoom; }
  // The app painted a canvas's buffer (the editor's, which the window shows): show it.
  virtual void CanvasPainted(Canvas c) = 0;

  virtual MessageResult Message(const std::string& title, const std::string& text,
                                MessageButtons buttons) = 0;
  // filters: "Label (*.ext)|*.ext|All files (*.*)|*".
  virtual FileChoice OpenFile(const std::string& title, const std::string& filters) = 0;
  virtual FileChoice SaveFile(const std::string& title, const std::string& filters) = 0;
  // A save dialog that gives the typed name the extension of the filter
  // chosen (extensions[i]: ".fnt", or "" for none) before it asks whether to
  // replace an existing file, so the question names the file that will be
  // written. A Ui without such a dialog asks SaveFile; the caller still adds
  // any extension missing.
  virtual FileChoice SaveFileWithExtensions(const std::string& title, const std::string& filters,
                                            const std::vector<std::string>& extensions) {
    (void)extensions;
    return SaveFile(title, filters);
  }

  // The next file dialog opens in folder (when not empty) with name offered
  // (for a save, when not empty). A Ui without a place to start ignores it.
  virtual void StartFileDialogAt(const std::string& folder, const std::string& name) {
    (void)folder;
    (void)name;
  }

  // Modal dialogs: each runs until its logic says it is closed.
  virtual void RunPalettePicker(PalettePicker& picker) = 0;
  virtual void RunFontRangeDialog(FontRangeDialog& dialog) = 0;
  virtual void RunTextExportDialog(TextExportDialog& dialog) = 0;
  virtual void RunImageExportDialog(ImageExportDialog& dialog) = 0;
  virtual void RunMapExportDialog(MapExportDialog& dialog) = 0;
  // The map editor's File > Export....
  virtual void RunAtariMapExportDialog(AtariMapExportDialog& dialog) = 0;

  // The modeless view editor window.
  virtual void OpenViewWindow() = 0;
  virtual void SetViewOnTop(bool onTop) = 0;

  // The toolkit's name and version at run time, for About; empty without one.
  virtual std::string ToolkitVersion() { return {}; }
  // The modeless map editor window. MapPainted: the app painted the editor's
  // map picture, or the row margin's picture beside it; show them. ShowMapWindow: its gadgets show this now (told
  // only when it differs from what they were last told). A Ui without the
  // window has none of it.
  virtual void OpenMapWindow() {}
  virtual void MapPainted() {}
  virtual void ShowMapWindow(const MapWindowShown& shown) { (void)shown; }
  virtual void SetMapStatus(const std::string& text) { (void)text; }
  // A failed write of the recovery file, said across the whole status bar of
  // every window with work in it until it is taken away (text empty).
  virtual void ShowRecoveryFailure(const std::string& text) { (void)text; }
  // The view editor's scroll area brings this part of its map canvas into view.
  virtual void ShowViewMapArea(int x, int y, int w, int h) { (void)x; (void)y; (void)w; (void)h; }
  // The modeless Usage window: opened, and told what it shows (only when
  // that differs from what it was last told).
  virtual void OpenUsageWindow() {}
  virtual void ShowUsage(const UsageShown& shown) { (void)shown; }
  // Characters > Reduce to N characters...: runs the dialog until it is
  // accepted or cancelled. Without one, nothing is reduced.
  virtual void RunReduceDialog(ReduceDialog& dialog) { (void)dialog; }
  // A checkable item of the main window's menus shows ticked or not.
  virtual void SetMenuChecked(int menuId, bool ticked) { (void)menuId; (void)ticked; }
  // Asks the register and the two colours of a colour ramp over map rows,
  // starting from ramp; false when cancelled.
  virtual bool AskColourRamp(ColourRamp& ramp) {
    (void)ramp;
    return false;
  }
  // Asks the size of a map in cells, starting from width x height; false
  // when cancelled. The answer may be any numbers: the caller checks them.
  virtual bool AskMapSize(const std::string& title, int& width, int& height) {
    (void)title; (void)width; (void)height;
    return false;
  }

  // Asks a line of text (a map's name), starting from text; false when
  // cancelled. The answer may be anything: the caller checks it.
  virtual bool AskText(const std::string& title, const std::string& label, std::string& text) {
    (void)title; (void)label; (void)text;
    return false;
  }

  // The Atari emulator (atari800), a program apart: whether it can be
  // found, or the reason (how to install it). A Ui without one has none.
  virtual Result<void> EmulatorInstalled() { return Fail("No Atari emulator can be run here."); }
  // Starts it with these arguments as a process of its own that the editor
  // never waits for; false when it could not be started.
  virtual bool StartEmulator(const std::vector<std::string>& arguments) {
    (void)arguments;
    return false;
  }
};

// A Ui that shows nothing and gives every question its cautious answer:
// file dialogs cancelled, the safe answer to every box. Headless users derive from it.
class QuietUi : public Ui {
 public:
  void SetText(Gadget, const std::string&) override {}
  void SetChecked(Gadget, bool) override {}
  bool IsChecked(Gadget) override { return false; }
  void SetBackground(Gadget, Pixel) override {}
  void SetEnabled(Gadget, bool) override {}
  void SetGeometry(Gadget, int, int, int, int) override {}
  void SetStatusText(int, const std::string&) override {}
  void CanvasPainted(Canvas) override {}
  MessageResult Message(const std::string&, const std::string&, MessageButtons b) override {
    return SafeAnswer(b);
  }
  FileChoice OpenFile(const std::string&, const std::string&) override { return {}; }
  FileChoice SaveFile(const std::string&, const std::string&) override { return {}; }
  void RunPalettePicker(PalettePicker&) override {}
  void RunFontRangeDialog(FontRangeDialog&) override {}
  void RunTextExportDialog(TextExportDialog&) override {}
  void RunImageExportDialog(ImageExportDialog&) override {}
  void RunMapExportDialog(MapExportDialog&) override {}
  void RunAtariMapExportDialog(AtariMapExportDialog&) override {}
  void OpenViewWindow() override {}
  void SetViewOnTop(bool) override {}
};
