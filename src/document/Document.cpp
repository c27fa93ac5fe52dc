/*
 * Builds fonts from Atari bytes, finds the code for blank map cells and sets up new documents.
 */
#include "document/Document.h"

Font FontOfBytes(const uint8_t* bytes) {
  Font font;
  for (int c = 0; c < kCharCount; ++c)
    for (int y = 0; y < 8; ++y) font[c].rows[y] = bytes[8 * c + y];
  return font;
}

BlankCode DefaultBlankCode(const Font& font) {
  for (int c = 0; c < kCharCount; ++c)
    if (font[c] == Glyph{}) return {uint8_t(c), true};
  return {0, false};
}

Document::Document() {
  // Zero is a valid character code, so empty cells need an explicit -1.
  for (SetCells& set : SetTable) set.fill(-1);
  for (auto& column : ViewMap) column.fill(-1);
}

Document Document::StartUp() {
  Document doc;
  doc.FontBank[1] = FontOfBytes(DefaultFont);
  return doc;
}
