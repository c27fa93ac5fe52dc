/*
 * Finds maps by name and checks whether a workspace can be saved. CheckWorkspace tests the number
 * of maps, then for each map its name's form and its uniqueness, and returns the first reason it
 * meets. CheckMapName walks the name one UTF-8 sequence at a time.
 */
#include "document/Workspace.h"

#include <cstdint>
#include <set>

namespace {

// The length of the UTF-8 sequence at text[at], or 0 when it is not one:
// cut short, overlong, a surrogate or past U+10FFFF.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return uint8_t(text[at + i]); };
  const uint8_t lead = byte(0);
  std::size_t length;
  uint32_t code;
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, so two-byte leads start at C2. The mask keeps the
  // lead's share of the code's bits.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07;
  else return 0;
  // Must come before the loop, which reads as far as text[at + length - 1].
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  // Indexed by length: the lowest code that needs that many bytes. E0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong.
  const uint32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

const NamedMap* Workspace::Find(std::string_view name) const {
  for (const NamedMap& m : maps)
    if (m.name == name) return &m;
  return nullptr;
}

Result<void> CheckMapName(std::string_view name) {
  if (name.empty() || name.size() > kMapNameMaxBytes)
    return Fail("a map's name is 1 to " + std::to_string(kMapNameMaxBytes) + " bytes, not " +
                std::to_string(name.size()));
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t length = Utf8SequenceAt(name, at);
    if (length == 0) return Fail("a map's name is UTF-8 text; byte " + std::to_string(at) + " is none");
    if (length == 1 && (uint8_t(name[at]) < 0x20 || name[at] == 0x7F))
      return Fail("a map's name has no control characters; byte " + std::to_string(at) + " is one");
    // Never 0 here, as that case returned above, so the walk always ends.
    at += length;
  }
  return {};
}

Result<void> CheckWorkspace(const Workspace& workspace) {
  if (workspace.maps.size() > std::size_t(kWorkspaceMaxMaps))
    return Fail("a workspace holds at most " + std::to_string(kWorkspaceMaxMaps) + " maps, not " +
                std::to_string(workspace.maps.size()));
  // Views into the workspace's own strings, which do not change during the check.
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < workspace.maps.size(); ++i) {
    const std::string& name = workspace.maps[i].name;
    if (const Result<void> fit = CheckMapName(name); !fit.Ok())
      return Fail("map " + std::to_string(i + 1) + ": " + fit.WhyNot());
    // insert reports false for a name already there. Names compare byte by byte, so two that
    // differ only in case can both stand.
    if (!names.insert(name).second)
      return Fail("two maps are named '" + name + "'; each map's name is its own");
  }
  return {};
}
