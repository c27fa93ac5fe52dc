/*
 * Looks up menu items by id and flattens the menu tables into one shortcut list for MatchShortcut;
 * in both searches the first match wins.
 */
#include "app/core/Menus.h"

#include "app/core/Keys.h"

const MenuItem* FindMenuItem(std::span<const MenuGroup> menus, int id) {
  // Separators carry id -1, so a negative id must not find one.
  if (id < 0) return nullptr;
  for (const MenuGroup& menu : menus)
    for (const MenuItem& item : menu.items)
      if (item.id == id) return &item;
  return nullptr;
}

std::vector<Shortcut> ShortcutsOf(std::span<const MenuGroup> menus, std::span<const Shortcut> extra) {
  std::vector<Shortcut> list;
  for (const MenuGroup& menu : menus)
    for (const MenuItem& item : menu.items)
      if (item.key != 0) list.push_back({item.key, item.modifiers, item.id});
  list.insert(list.end(), extra.begin(), extra.end());
  return list;
}

int MatchShortcut(std::span<const Shortcut> shortcuts, int key, unsigned modifiers) {
  if (key == 0) return -1;
  for (const Shortcut& s : shortcuts)
    if (s.key == key && s.modifiers == modifiers) return s.menuId;
  // Shift is dropped just after an exact match fails: Ctrl+Shift+plus then finds Ctrl+plus. With
  // the bit gone, the second call cannot recurse again.
  if (key == kKeyPlus && (modifiers & kShift))
    return MatchShortcut(shortcuts, key, modifiers & ~unsigned(kShift));
  return -1;
}
