#pragma once
// The menu bars of the windows, from the app's menu tables.
#include <functional>
#include <map>

#include "app/main/MainLayout.h"

class QAction;
class QMenu;
class QMenuBar;

// Adds group's menu to bar: its items in the table's order, each separator
// shown (a menu's last one too). Choosing an item calls choose with its id;
// each item's action is kept in actions under its id.
QMenu* AddMenuGroup(QMenuBar* bar, const MenuGroup& group, std::map<int, QAction*>& actions,
                    const std::function<void(int)>& choose);
