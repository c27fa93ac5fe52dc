#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/Keys.h"
#include "app/MainLayout.h"

namespace {

TEST(MainLayout, GadgetsAreInCreationOrderAndClearOfTheStatusBar) {
  int row = 1;
  for (const GadgetSpec& g : MainGadgets()) {
    EXPECT_EQ(static_cast<int>(g.id), row) << g.text;
    EXPECT_LE(g.y + g.h, 590) << "row " << row;
    ++row;
  }
  EXPECT_EQ(row - 1, kMainGadgetCount);
}

TEST(MainLayout, MenusCarryEveryIdOnceAndTheFontMenuEndsWithASeparator) {
  std::set<int> ids;
  for (const MenuSpec& m : MainMenus())
    for (const MenuItem& item : m.items) {
      if (item.id >= 0) {
        EXPECT_TRUE(ids.insert(item.id).second) << item.id;
      }
    }
  EXPECT_EQ(ids.size(), 33u);
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 32);
  const MenuSpec& font = MainMenus()[1];
  EXPECT_STREQ(font.title, "Font");
  EXPECT_EQ(font.items.back().id, -1);
}

TEST(MainLayout, ShortcutsFireTheMenuIdsOfTheirItems) {
  for (const Shortcut& s : MainShortcuts()) {
    bool found = false;
    for (const MenuSpec& m : MainMenus())
      for (const MenuItem& item : m.items)
        if (item.id == s.menuId) found = std::string(item.text).find('\t') != std::string::npos;
    EXPECT_TRUE(found) << "menu id " << s.menuId << " shows its shortcut";
  }
}

// The shortcuts come from the menu items; these are the ones users know.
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
  ASSERT_EQ(shortcuts.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(shortcuts[i].key, expected[i].key) << i;
    EXPECT_EQ(shortcuts[i].modifiers, expected[i].modifiers) << i;
    EXPECT_EQ(shortcuts[i].menuId, expected[i].menuId) << i;
  }
}

}  // namespace
