/*
 * Stores typed values as text under string keys and reads them back. The readers of numbers,
 * booleans and window places return nullopt for text they cannot use, which leaves the default to
 * the caller. The recent projects take one numbered key each, newest first; a change reads the
 * whole list, edits it and writes it back through WriteRecent.
 */
#include "app/settings/Settings.h"

#include "document/Numbers.h"

#include <algorithm>
#include <charconv>

std::string MemorySettings::Get(const std::string& key) const {
  // A missing key reads as an empty string, just like a key stored empty.
  const auto it = values.find(key);
  return it == values.end() ? std::string() : it->second;
}

namespace {

std::optional<int> ParseInt(const std::string& text) { return ParseNumber(text, true); }

// The keys count from 1, the list from 0: index 0 is "recent/1".
std::string RecentKey(int i) { return "recent/" + std::to_string(i + 1); }

}  // namespace

std::optional<int> ReadInt(const Settings& settings, const std::string& key, int low, int high) {
  const std::optional<int> value = ParseInt(settings.Get(key));
  // Both limits are themselves allowed.
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

std::optional<bool> ReadBool(const Settings& settings, const std::string& key) {
  const std::string text = settings.Get(key);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

void WriteInt(Settings& settings, const std::string& key, int value) {
  settings.Set(key, std::to_string(value));
}

std::optional<WindowPlace> ReadWindowPlace(const Settings& settings, const std::string& key,
                                           int minWidth, int minHeight, int maxWidth,
                                           int maxHeight) {
  const std::string text = settings.Get(key);
  int numbers[4];
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The first three numbers end at a comma, the fourth at the end of the text. In
    // "10,20,300,200" the commas at 2, 5 and 9 cut off 10, 20 and 300, and the rest is 200. With
    // fewer than three commas there is no place.
    const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<int> n = ParseInt(text.substr(start, comma - start));
    if (!n) return std::nullopt;
    numbers[i] = *n;
    start = comma + 1;
  }
  const WindowPlace place{numbers[0], numbers[1], numbers[2], numbers[3]};
  // Only the size has limits here; x and y are returned as read.
  if (place.width < minWidth || place.width > maxWidth || place.height < minHeight ||
      place.height > maxHeight)
    return std::nullopt;
  return place;
}

void WriteWindowPlace(Settings& settings, const std::string& key, const WindowPlace& place) {
  // The order has to match the one ReadWindowPlace fills its numbers in.
  settings.Set(key, std::to_string(place.x) + "," + std::to_string(place.y) + "," +
                        std::to_string(place.width) + "," + std::to_string(place.height));
}

std::vector<std::string> RecentProjects(const Settings& settings) {
  std::vector<std::string> list;
  for (int i = 0; i < kRecentProjectCount; ++i) {
    const std::string path = settings.Get(RecentKey(i));
    // Empty entries are skipped, and of equal paths the first, newer one stays.
    if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end())
      list.push_back(path);
  }
  return list;
}

namespace {

void WriteRecent(Settings& settings, const std::vector<std::string>& list) {
  // Runs over all the keys, not just the list's length: a shorter list would otherwise leave old
  // paths behind to be read again.
  for (int i = 0; i < kRecentProjectCount; ++i) {
    if (i < int(list.size())) settings.Set(RecentKey(i), list[std::size_t(i)]);
    else settings.Remove(RecentKey(i));
  }
}

}  // namespace

void RememberProject(Settings& settings, const std::string& path) {
  std::vector<std::string> list = RecentProjects(settings);
  // Erased before it is inserted, so a known path moves to the front instead of appearing twice:
  // B, A, C becomes C, B, A when C is remembered.
  std::erase(list, path);
  list.insert(list.begin(), path);
  // A new path in a full list pushes out the oldest.
  if (list.size() > std::size_t(kRecentProjectCount)) list.resize(kRecentProjectCount);
  WriteRecent(settings, list);
}

void ForgetProject(Settings& settings, const std::string& path) {
  std::vector<std::string> list = RecentProjects(settings);
  // The paths after the erased one move up, so the keys written have no gap.
  std::erase(list, path);
  WriteRecent(settings, list);
}
