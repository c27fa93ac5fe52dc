#pragma once
// Fonts kept as raw bytes one after another, as other Atari font editors keep
// them: a two-font .fn2, or a binary export of fonts 1+2 (.dat) or of fonts
// 1+2+3+4. No header: the size tells how many fonts.
#include <cstddef>
#include <span>
#include <vector>

#include "files/Codecs.h"
#include "files/FileLayout.h"

constexpr std::size_t kRawFontsMaxBytes = 4 * kFontFileSize;

// True for the sizes of two or four fonts (one font is a font file of our own).
constexpr bool IsRawFontsSize(std::size_t size) {
  return size == 2 * kFontFileSize || size == 4 * kFontFileSize;
}

// The fonts, first to last; any other size than one, two or four fonts is
// refused with the reason (a file cut short must not pass as fonts).
Result<std::vector<Font>> DecodeRawFonts(ByteSpan bytes);
Bytes EncodeRawFonts(std::span<const Font> fonts);
