#pragma once
// A glyph as eight row bytes, bit 7 the leftmost pixel, as the font files hold it.
#include <array>
#include <cstdint>

#include "document/Document.h"

using Rows = std::array<uint8_t, 8>;

inline Rows GlyphRows(const Document& doc, int font, int code) { return doc.FontBank[font][code].rows; }

inline void SetGlyph(Document& doc, int font, int code, const Rows& rows) {
  doc.FontBank[font][code].rows = rows;
}
