#pragma once
// The map window's list of the workspace's maps: it shows the names the app
// gives and reports the one the user picks; it decides nothing.
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/core/Events.h"

class MapListPanel : public QListWidget {
 public:
  MapListPanel(std::function<void(const Event&)> dispatch, QWidget* parent);
  // The names in order, the open map's selected; no event is raised.
  void Show(const std::vector<std::string>& names, int current);

 private:
  std::function<void(const Event&)> dispatch_;
  std::vector<std::string> names_;
};
