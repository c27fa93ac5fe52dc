#pragma once
// Characters > Merge duplicates and Compact font: the current font's characters
// given back across every map of the workspace, the view map and the sets,
// each one step of the history.
#include "app/core/Editor.h"

constexpr int kMergeDuplicatesMenuId = 42, kCompactFontMenuId = 43;

void MergeDuplicatesOfCurrentFont(Editor& ed);
void CompactCurrentFont(Editor& ed);
// View > Shade unused characters: the strip dims the characters of the
// current font that nothing uses, or stops.
void ShadeUnusedCharacters(Editor& ed);
