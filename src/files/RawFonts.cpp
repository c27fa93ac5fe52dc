/*
 * Cuts a run of bytes into fonts of kFontFileSize each, and joins fonts back in the same order.
 */
#include "files/RawFonts.h"

#include <string>

Result<std::vector<Font>> DecodeRawFonts(ByteSpan bytes) {
  if (bytes.size() != kFontFileSize && !IsRawFontsSize(bytes.size()))
    return Fail("it holds " + std::to_string(bytes.size()) + " bytes, not the " +
                std::to_string(kFontFileSize) + " bytes of each of one, two or four fonts");
  std::vector<Font> fonts;
  // The check above leaves whole multiples of the font size, so no subspan reaches past the end.
  for (std::size_t at = 0; at < bytes.size(); at += kFontFileSize) fonts.push_back(DecodeFont(bytes.subspan(at, kFontFileSize)));
  return fonts;
}

Bytes EncodeRawFonts(std::span<const Font> fonts) {
  Bytes bytes;
  for (const Font& font : fonts) {
    const Bytes one = EncodeFont(font);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}
