#include "MenuBuilder.h"

#include <QMenu>
#include <QMenuBar>

QMenu* AddMenuGroup(QMenuBar* bar, const MenuGroup& group, std::map<int, QAction*>& actions,
                    const std::function<void(int)>& choose) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(group.title));
  menu->setSeparatorsCollapsible(false);
  for (const MenuItem& item : group.items) {
    if (item.id < 0) {
      menu->addSeparator();
      continue;
    }
    // Text after the tab is shown right-aligned as the shortcut; the keys
    // themselves are matched by the windows.
    QAction* action = menu->addAction(QString::fromUtf8(item.text));
    action->setData(item.id);
    const int id = item.id;
    QObject::connect(action, &QAction::triggered, menu, [choose, id] { choose(id); });
    actions[id] = action;
  }
  return menu;
}
