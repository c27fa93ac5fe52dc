#pragma once
// Characters > Merge duplicates and Compact font: the current font's characters
// given back across every map of the workspace, the view map and the sets,
// each one step of the history.
#include <functional>
#include <span>

#include "app/core/Editor.h"

constexpr int kMergeDuplicatesMenuId = 42, kCompactFontMenuId = 43, kCompactKeepingMenuId = 47;

// Rewrites the current font's characters and every reference to them:
// op(doc, maps, font, viewFont) with every map of the list, the view map and
// the sets counted for the current font, as the editor shows them. The
// document's and every map's change is one step: the maps it rewrote are
// kept whole on both sides. What op returns.
using FontRewrite = std::function<int(Document&, std::span<AtariMap* const>, int font, int viewFont)>;
int RewriteCurrentFont(Editor& ed, const FontRewrite& op);

void MergeDuplicatesOfCurrentFont(Editor& ed);
void CompactCurrentFont(Editor& ed);
// Characters > Compact font keeping codes...: the same, with a range of
// codes asked for (the letters, 33..58, say) left where they are.
void CompactCurrentFontKeeping(Editor& ed);
// View > Shade unused characters: the strip dims the characters of the
// current font that nothing uses, or stops.
void ShadeUnusedCharacters(Editor& ed);
