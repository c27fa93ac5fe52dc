/*
 * Finds what to paint by comparing two whole documents, with fonts and sets numbered from 1.
 */
#include "app/core/Changes.h"

void NoteDocumentDiff(Changes& changes, const Document& before, const Document& after) {
  for (int f = 1; f <= kFontCount; ++f)
    for (int code = 0; code < kCharCount; ++code) {
      const Glyph& a = before.FontBank[f][code];
      const Glyph& b = after.FontBank[f][code];
      // Bit y stands for row y: glyphs that differ in rows 0 and 3 add up to the mask 0x09, one
      // bit at a time.
      for (int y = 0; y < 8; ++y)
        if (a.rows[y] != b.rows[y]) changes.Glyph(f, code, uint8_t(1 << y));
    }
  for (int set = 1; set <= kSetCount; ++set)
    if (before.SetTable[set] != after.SetTable[set]) changes.Set(set);
  if (!(before.colors == after.colors)) changes.Everything();
  for (int c = 0; c < kMapColumns; ++c)
    for (int r = 0; r < kMapRows; ++r)
      if (before.ViewMap[c][r] != after.ViewMap[c][r]) changes.MapCell(c, r);
}
