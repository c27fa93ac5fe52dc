#pragma once
// A map of the workspace as the map editor lists it: its name, its cells and
// file, and the view it was left with.
#include <string>
#include <utility>

#include "document/AtariMap.h"

struct ListedMap {
  ListedMap() = default;
  ListedMap(int id, std::string name, AtariMap map = {}, std::string path = {})
      : id(id), name(std::move(name)), map(std::move(map)), path(std::move(path)) {}

  int id = 1;  // the history's name for it: renames and moves keep it
  std::string name;
  AtariMap map;
  std::string path;
  int zoom = 2, firstColumn = 0, firstRow = 0;
};
