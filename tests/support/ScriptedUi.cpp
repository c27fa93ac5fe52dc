/*
 * Stands in for the windows and dialogs, so that tests can drive the editor without a screen. Each
 * question is recorded first and then answered from a queue that the test filled, or with a
 * fallback when the queue is empty; dialogs that run as a whole are counted and handed to a hook.
 * FreshEditor puts a started editor on top and sends events to its view and map windows.
 */
#include "support/ScriptedUi.h"

#include <tuple>

#include "app/dialogs/AtariMapExportDialog.h"
#include "app/dialogs/MapExportDialog.h"

#include "app/main/MainEvent.h"
#include "app/map/MapEditor.h"
#include "app/view/ViewEditor.h"

ScriptedUi::ScriptedUi() {
  // Only these two begin checked; a gadget without an entry reads as unchecked.
  checks[Gadget::GridCheck] = true;
  checks[Gadget::DrawOnSetCheck] = true;
}

bool ScriptedUi::IsChecked(Gadget g) {
  // A search and not [], so that asking adds no entry to the map.
  auto it = checks.find(g);
  return it != checks.end() && it->second;
}

MessageResult ScriptedUi::Message(const std::string& title, const std::string& text,
                                  MessageButtons buttons) {
  messages.push_back({title, text, buttons});
  // Runs after the message is recorded and before the queue is read, so the hook can still queue
  // the answer to this very message.
  if (onMessage) onMessage(messages.back());
  if (!messageAnswers.empty()) {
    MessageResult r = messageAnswers.front();
    messageAnswers.pop_front();
    return r;
  }
  return SafeAnswer(buttons);
}

namespace {

FileChoice NextChoice(std::deque<FileChoice>& answers) {
  if (answers.empty()) return {};
  // Copied before pop_front destroys the queued one.
  FileChoice c = answers.front();
  answers.pop_front();
  return c;
}

}  // namespace

FileChoice ScriptedUi::OpenFile(const std::string& title, const std::string& filters) {
  fileDialogs.push_back({false, title, filters, startFolder_, startName_});
  // Cleared once recorded, so a start folder or name holds for one dialog and does not leak into
  // the next.
  startFolder_.clear();
  startName_.clear();
  return NextChoice(fileAnswers);
}

FileChoice ScriptedUi::SaveFile(const std::string& title, const std::string& filters) {
  fileDialogs.push_back({true, title, filters, startFolder_, startName_});
  startFolder_.clear();
  startName_.clear();
  return NextChoice(fileAnswers);
}

bool ScriptedUi::AskMapSize(const std::string&, int& width, int& height) {
  // Records the size offered, before an answer overwrites it. Without an answer the result is
  // false and width and height stay as they were.
  mapSizesAsked.push_back({width, height});
  if (mapSizeAnswers.empty()) return false;
  std::tie(width, height) = mapSizeAnswers.front();
  mapSizeAnswers.pop_front();
  return true;
}

bool ScriptedUi::AskColourRamp(ColourRamp& ramp) {
  rampsAsked.push_back(ramp);
  if (rampAnswers.empty()) return false;
  ramp = rampAnswers.front();
  rampAnswers.pop_front();
  return true;
}

void ScriptedUi::RunPalettePicker(PalettePicker& picker) {
  ++dialogsRun;
  if (onPalettePicker) onPalettePicker(picker);
}

void ScriptedUi::RunFontRangeDialog(FontRangeDialog& dialog) {
  ++dialogsRun;
  if (onFontRangeDialog) onFontRangeDialog(dialog);
}

void ScriptedUi::RunTextExportDialog(TextExportDialog& dialog) {
  ++dialogsRun;
  if (onTextExportDialog) onTextExportDialog(dialog);
}

void ScriptedUi::RunImageExportDialog(ImageExportDialog& dialog) {
  ++dialogsRun;
  if (onImageExportDialog) onImageExportDialog(dialog);
}

void ScriptedUi::RunMapExportDialog(MapExportDialog& dialog) {
  ++dialogsRun;
  if (onMapExportDialog) onMapExportDialog(dialog);
  else dialog.Export();
}

void ScriptedUi::RunAtariMapExportDialog(AtariMapExportDialog& dialog) {
  ++dialogsRun;
  if (onAtariMapExportDialog) onAtariMapExportDialog(dialog);
  else dialog.Export();
}

// The members are built before this body runs, so StartUp gets a complete editor.
FreshEditor::FreshEditor() { StartUp(ed); }

int FreshEditor::View(const Event& e) { return Dispatch(ed, AppWindow::View, e); }

int FreshEditor::Map(const Event& e) { return Dispatch(ed, AppWindow::Map, e); }
