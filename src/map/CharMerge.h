#pragma once
// Getting characters of a font back: duplicates merged into their lowest
// twin, and the used characters moved to the lowest codes. Every reference
// is rewritten so that every map shows exactly what it showed: the cells of
// the maps' rows in that font (bit 7 kept), and, when the font is the one
// the view map and the sets show, their cells too.
#include <array>
#include <cstdint>
#include <span>

#include "document/AtariMap.h"
#include "document/Document.h"

// Where each code of a font goes: to[c] is c's new code.
using CodeMap = std::array<uint8_t, kCharCount>;

// Rewrites every reference to font by to. viewFont as for CountUsage.
void RemapReferences(Document& doc, std::span<AtariMap* const> maps, int font, int viewFont,
                     const CodeMap& to);

// Every character whose glyph equals a lower code's is merged into the
// lowest one and cleared. The number of characters freed: those that were
// used or drawn (an empty, unused twin was free already).
int MergeDuplicates(Document& doc, std::span<AtariMap* const> maps, int font, int viewFont);

// The characters in use move to the lowest codes, in their order, the
// unused ones after them in theirs: nothing is lost, only moved. Code 0 (the
// Atari's blank) and the codes keepFirst..keepLast stay where they are
// (keepFirst > keepLast: none). The number of characters that moved.
int CompactFont(Document& doc, std::span<AtariMap* const> maps, int font, int viewFont,
                int keepFirst = 1, int keepLast = 0);
