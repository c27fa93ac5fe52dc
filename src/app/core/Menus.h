#pragma once
// Menus and their shortcuts as tables: each window lists its menus, and the
// keys that choose their items are looked up in those same tables.
#include <span>
#include <vector>

struct Editor;

// Shortcut modifiers. Key codes are virtual key codes (see Keys.h);
// kOtherModifier stands for Alt, Meta and the like, which no shortcut uses.
// kAlt is set on mouse events only, where Alt + left button picks.
enum ShortcutModifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kOtherModifier = 4, kAlt = 8 };

// A menu item: its id, its text (\t before the shortcut's text), the
// window-wide shortcut that chooses it (key 0: none) and what it does
// (nullptr: nothing, or handled apart like Exit). Id -1 is a separator.
struct MenuItem {
  int id;
  const char* text;
  int key = 0;
  unsigned modifiers = kNoModifier;
  void (*action)(Editor&) = nullptr;
};
struct MenuGroup { const char* title; std::span<const MenuItem> items; };

struct Shortcut { int key; unsigned modifiers; int menuId; };

// The item of a menu id in menus; nullptr for an id none has.
const MenuItem* FindMenuItem(std::span<const MenuGroup> menus, int id);
// The shortcuts of the items of menus, in menu order, then extra.
std::vector<Shortcut> ShortcutsOf(std::span<const MenuGroup> menus,
                                  std::span<const Shortcut> extra = {});
// The menu id that key with modifiers fires, or -1. A key whose character
// needs Shift on some keyboards ("+" is Shift and "=" on many) matches with
// Shift held or not.
int MatchShortcut(std::span<const Shortcut> shortcuts, int key, unsigned modifiers);
