/*
 * Turns fonts into bytes and back, glyph after glyph with each glyph's rows in order, so character
 * c sits at byte 8 * c.
 */
#include "files/Codecs.h"
#include "files/CodecParts.h"
#include "files/FileLayout.h"

void WriteFontRows(ByteWriter& out, const Font& font) {
  for (const Glyph& glyph : font) out.Append(glyph.rows);
}

Font ReadFontRows(ByteReader& in) {
  Font font;
  for (Glyph& glyph : font)
    for (uint8_t& row : glyph.rows) row = in.U8();
  return font;
}

Bytes EncodeFont(const Font& font) {
  ByteWriter out;
  WriteFontRows(out, font);
  return out.Take();
}

// Bytes after the 1024th have no place in a font and are never read.
Font DecodeFont(ByteSpan bytes) {
  ByteReader in(bytes);
  return ReadFontRows(in);
}

Bytes EncodeFontRange(const Font& font, int from, int to) {
  // A bad or reversed range gives no bytes; 33 to 58 gives 26 glyphs, 208 bytes.
  if (!IsCharCode(from) || !IsCharCode(to) || from > to) return {};
  ByteWriter out;
  for (int c = from; c <= to; ++c) out.Append(font[c].rows);
  return out.Take();
}
