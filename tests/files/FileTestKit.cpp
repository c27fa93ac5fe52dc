/*
 * Collects the bare entry names of one folder, without descending into subfolders.
 */
#include "FileTestKit.h"

#include <algorithm>
#include <filesystem>

std::vector<std::string> FolderListing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no specified order, so comparisons need the sort.
  std::sort(names.begin(), names.end());
  return names;
}

