#pragma once
// A game's graphics in one value: the document (fonts, sets, colours, view
// map) and any number of named maps of the map editor, in the user's order.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "document/AtariMap.h"
#include "document/Document.h"
#include "document/Result.h"

constexpr int kWorkspaceMaxMaps = 256;
constexpr std::size_t kMapNameMaxBytes = 64;

struct NamedMap {
  std::string name;  // 1..64 bytes of UTF-8, unique in its workspace
  AtariMap map;

  bool operator==(const NamedMap&) const = default;
};

struct Workspace {
  Document doc;
  std::vector<NamedMap> maps;

  // The map of that name, or nullptr.
  const NamedMap* Find(std::string_view name) const;

  bool operator==(const Workspace&) const = default;
};

// Whether name can name a map: 1..64 bytes of well-formed UTF-8 without
// control characters. Fails with the reason.
Result<void> CheckMapName(std::string_view name);

// Whether the workspace can be saved as it is: at most 256 maps, each name
// fit to be one and used once. Fails with the reason, naming the map.
Result<void> CheckWorkspace(const Workspace& workspace);
