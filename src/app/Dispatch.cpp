#include "app/Dispatch.h"

#include <vector>

#include "app/core/Keys.h"
#include "app/core/MapRepaint.h"
#include "app/core/Menus.h"
#include "app/core/Repaint.h"
#include "app/core/UsageCounts.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
#include "app/main/AtariCommands.h"
#include "app/main/MainEvent.h"
#include "app/main/MainLayout.h"
#include "app/map/MapCommands.h"
#include "app/map/MapEditor.h"
#include "app/usage/UsageWindow.h"
#include "app/view/ViewEditor.h"

namespace {

int Handle(Editor& ed, AppWindow window, const Event& event) {
  switch (window) {
    case AppWindow::Main: return HandleMainEvent(ed, event);
    case AppWindow::View:
      // The project's save and the view map's program are the main window's commands.
      if (event.kind == EventKind::Menu &&
          (event.menuId == kSaveProjectMenuId || event.menuId == kRunOnAtariMenuId))
        return HandleMainEvent(ed, event);
      return HandleViewEvent(ed, event);
    case AppWindow::Map: return HandleMapEvent(ed, event);
    case AppWindow::Usage: return HandleUsageEvent(ed, event);
  }
  return 1;
}

int RunMenuId(AppWindow window) { return window == AppWindow::Map ? kRunMapMenuId : kRunOnAtariMenuId; }

// The view editor edits the project's view map: the project's save, the one
// history and the view map's program are its shortcuts.
std::vector<Shortcut> ViewShortcuts() {
  std::vector<Shortcut> list;
  for (const Shortcut& s : MainShortcuts())
    if (s.menuId == kUndoMenuId || s.menuId == kRedoMenuId || s.menuId == kRunOnAtariMenuId ||
        s.menuId == kSaveProjectMenuId)
      list.push_back(s);
  return list;
}

}  // namespace

int ShortcutMenuId(AppWindow window, int key, unsigned modifiers) {
  static const std::vector<Shortcut> view = ViewShortcuts();
  static const std::vector<Shortcut> map = ShortcutsOf(MapMenus(), MapExtraShortcuts());
  switch (window) {
    case AppWindow::Main: return MatchShortcut(MainShortcuts(), key, modifiers);
    case AppWindow::View: return MatchShortcut(view, key, modifiers);
    case AppWindow::Map: return MatchShortcut(map, key, modifiers);
    case AppWindow::Usage: return -1;
  }
  return -1;
}

int Dispatch(Editor& ed, AppWindow window, const Event& event) {
  if (ed.dispatching) {
    // A window shown or resized by the handler: its size is needed at once;
    // the handler's own end paints it.
    if (event.kind == EventKind::Resize || event.kind == EventKind::Scroll) return Handle(ed, window, event);
    if (event.kind == EventKind::Menu && event.menuId == RunMenuId(window)) {
      if (window == AppWindow::Map) RunOpenMapOnAtari(ed);
      else RunOnAtari(ed);
    }
    return 1;
  }
  ed.dispatching = true;
  const int goOn = Handle(ed, window, event);
  FinishEvent(ed, event);
  ed.dispatching = false;
  return goOn;
}

bool DispatchKey(Editor& ed, AppWindow window, int key, unsigned modifiers, int character) {
  const int menuId = ShortcutMenuId(window, key, modifiers);
  if (menuId >= 0) {
    Dispatch(ed, window, Event::Menu(menuId));
    return true;
  }
  if (key != 0 || character != 0) Dispatch(ed, window, Event::KeyDown(key, character));
  return false;
}

void FinishEvent(Editor& ed, const Event& event) {
  NoteMapEdits(ed);
  if (ed.changes.MapChanged()) ++ed.mapEditor.revision;
  // Glyphs and colours (noted as everything) show in every map: no kept
  // picture holds after them.
  if (ed.changes.AnyGlyph() || ed.changes.whole.all()) ++ed.mapEditor.looks;
  NoteUsageChanges(ed);
  PaintChanges(ed);
  RecordChanges(ed, event);
  ShowModified(ed);
  ShowMapWindow(ed);
  ShowUsageWindow(ed);
}
