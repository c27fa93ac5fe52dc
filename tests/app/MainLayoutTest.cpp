/*
 * Checks the static tables of the main window (gadgets, menus and shortcuts) for rules that hold
 * between them. Gadget ids must match table order, menu ids must be unique and without gaps, and
 * shortcuts and menu texts must agree. The menu id is the link between the tables, and the text
 * after the tab in an item shows its keys.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/core/Keys.h"
#include "app/main/MainLayout.h"

namespace {

TEST(MainLayout, GadgetsAreInCreationOrderAndClearOfTheStatusBar) {
  // Gadget ids start at 1, so the loop ends one past the last row and the count is row - 1.
  int row = 1;
  for (const GadgetSpec& g : MainGadgets()) {
    EXPECT_EQ(static_cast<int>(g.id), row) << g.text;
    EXPECT_LE(g.y + g.h, 590) << "row " << row;
    ++row;
  }
  EXPECT_EQ(row - 1, kMainGadgetCount);
}

TEST(MainLayout, MenusCarryEveryIdOnceAndTheFontMenuEndsWithItsImport) {
  std::set<int> ids;
  for (const MenuGroup& m : MainMenus())
    for (const MenuItem& item : m.items) {
      // Negative ids mark entries that are no command; they may repeat and are left out of the
      // set.
      if (item.id >= 0) {
        EXPECT_TRUE(ids.insert(item.id).second) << item.id;
      }
    }
  // Ids run from 0 without a gap; new items take the next.
  EXPECT_EQ(*ids.begin(), 0);
  // The set is sorted, so its last element is the highest id. Distinct ids from 0 to n number n +
  // 1, and any gap would make the set smaller.
  EXPECT_EQ(ids.size(), std::size_t(*ids.rbegin()) + 1);
  const MenuGroup& font = MainMenus()[1];
  EXPECT_STREQ(font.title, "Font");
  // Keeps size() - 2 below from wrapping round on a shorter menu.
  ASSERT_GE(font.items.size(), 2u);
  EXPECT_STREQ(font.items.back().text, "Import picture as font...");
  EXPECT_EQ(font.items[font.items.size() - 2].id, -1);
}

TEST(MainLayout, ShortcutsFireTheMenuIdsOfTheirItems) {
  for (const Shortcut& s : MainShortcuts()) {
    bool found = false;
    // Ids are unique across the menus, so at most one item decides the result.
    for (const MenuGroup& m : MainMenus())
      for (const MenuItem& item : m.items)
        if (item.id == s.menuId) found = std::string(item.text).find('\t') != std::string::npos;
    EXPECT_TRUE(found) << "menu id " << s.menuId << " shows its shortcut";
  }
}

// The shortcuts come from the menu items; these are the ones users know,
// whatever menus come after.
TEST(MainLayout, EveryShortcutReachesItsMenuItem) {
  const Shortcut expected[] = {
      {kKeyF5, kNoModifier, 1},      {kKeyZ, kCtrl, 11},           {kKeyY, kCtrl, 12},
      {kKeyR, kNoModifier, 13},      {kKeyH, kNoModifier, 14},     {kKeyV, kNoModifier, 15},
      {kKeyLeft, kShift, 16},        {kKeyRight, kShift, 17},      {kKeyUp, kShift, 18},
      {kKeyDown, kShift, 19},        {kKeyI, kNoModifier, 20},     {kKeyDelete, kNoModifier, 21},
      {kKeyC, kCtrl, 22},            {kKeyV, kCtrl, 23},           {kKeyPageDown, kNoModifier, 24},
      {kKeyPageUp, kNoModifier, 25},
  };
  const auto shortcuts = MainShortcuts();
  // More shortcuts may follow, but the first 16 must keep this order because they are compared by
  // index.
  ASSERT_GE(shortcuts.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(shortcuts[i].key, expected[i].key) << i;
    EXPECT_EQ(shortcuts[i].modifiers, expected[i].modifiers) << i;
    EXPECT_EQ(shortcuts[i].menuId, expected[i].menuId) << i;
  }
  for (const Shortcut& s : shortcuts)
    for (const Shortcut& other : shortcuts) {
      // Compares addresses to skip an entry's comparison with itself. Key and modifiers count
      // together, so V for menu 15 and Ctrl+V for menu 23 do not clash.
      if (&s != &other) {
        EXPECT_FALSE(s.key == other.key && s.modifiers == other.modifiers) << "menu " << s.menuId;
      }
    }
}

// The desktop's keys besides the items' own: each chooses its item and the
// item's text names it after its own key.
TEST(MainLayout, TheDesktopsKeysChooseTheirItemsAndShowInThem) {
  const struct { int key; unsigned modifiers; int menuId; const char* shown; } desktop[] = {
      {kKeyO, kCtrl, 0, "Ctrl+O"},           {kKeyS, kCtrl, 1, "Ctrl+S"},
      {kKeyS, kCtrl | kShift, 2, "Ctrl+Shift+S"}, {kKeyQ, kCtrl, 4, "Ctrl+Q"},
      {kKeyZ, kCtrl | kShift, 12, "Ctrl+Shift+Z"},
  };
  for (const auto& d : desktop) {
    SCOPED_TRACE(d.shown);
    // Stays -1 when no shortcut has this key and these modifiers, which matches no expected id.
    int chosen = -1;
    for (const Shortcut& s : MainShortcuts())
      if (s.key == d.key && s.modifiers == d.modifiers) chosen = s.menuId;
    EXPECT_EQ(chosen, d.menuId);
    const std::string text = FindMenuItem(d.menuId)->text;
    const std::size_t tab = text.find('\t');
    ASSERT_NE(tab, std::string::npos);
    // Searches from the tab on, so that a match in the caption does not count.
    EXPECT_NE(text.find(d.shown, tab), std::string::npos) << text;
  }
  // The exact texts also fix the order, the item's own key first, which the search above leaves
  // open.
  EXPECT_STREQ(FindMenuItem(1)->text, "Save\tF5, Ctrl+S");
  EXPECT_STREQ(FindMenuItem(12)->text, "Redo\tCtrl+Y, Ctrl+Shift+Z");
}

}  // namespace
