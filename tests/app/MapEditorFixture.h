#pragma once
// The map editor window driven as a user drives it: the fixture of its tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/core/Events.h"
#include "app/history/Undo.h"
#include "app/map/MapEditor.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace map_editor_test {

using T = CanvasEventType;
constexpr int kOpenMapEditorMenuId = 38, kExitMenuId = 4;

// The centre of a cell at the start zoom (2: a cell is 16 pixels) and scroll.
inline int Centre(int index) { return 16 * index + 8; }

inline bool SamePicture(const PixelBuffer& a, const PixelBuffer& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Data(), a.Data() + std::size_t(a.Width()) * a.Height(), b.Data());
}

class MapEditorTest : public ::testing::Test {
 public:
  MapEditorTest() {
    editor.Main(Event::Press(Gadget::MapEditorButton));
    editor.session.CurrentChar = 65;
  }

  AtariMap& Map() { return editor.ed.mapEditor.map; }
  MapEditorState& State() { return editor.ed.mapEditor; }
  std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }

  Event Mouse(T type, int column, int row, int buttons, int modifiers = 0) {
    Event e = Event::Mouse(Gadget::MapCanvas, type, Centre(column), Centre(row), buttons);
    e.modifiers = modifiers;
    return e;
  }
  // Press at one cell, moves to the others, release at the last.
  void Drag(std::initializer_list<std::pair<int, int>> cells, int buttons, int modifiers = 0) {
    auto it = cells.begin();
    editor.Map(Mouse(T::Press, it->first, it->second, buttons, modifiers));
    for (++it; it != cells.end(); ++it) editor.Map(Mouse(T::Move, it->first, it->second, buttons, modifiers));
    const auto last = *(cells.end() - 1);
    editor.Map(Mouse(T::Release, last.first, last.second, 0, modifiers));
  }
  void Click(int column, int row, int buttons = kLeftButton, int modifiers = 0) {
    Drag({{column, row}}, buttons, modifiers);
  }
  void Menu(int id) { editor.Map(Event::Menu(id)); }
  void SaveAs(const std::string& name) {
    ui.fileAnswers.push_back({Path(name), 0});
    Menu(kSaveMapAsMenuId);
  }

  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  TempDir dir;
};

}  // namespace map_editor_test
