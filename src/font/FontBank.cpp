/*
 * Moves a font between FontBank, one value per pixel, and the packed bytes of the shared
 * ExportBuffer, which PackFont and LoadDefaultFont both overwrite.
 */
#include "font/FontBank.h"

#include <cstring>

#include "app/State.h"

void PackFont(int font) {
  if (font == -1) font = CurrentFont;
  std::memset(ExportBuffer, 0, 1024);
  for (int c = 0; c < kCharCount; ++c)
    for (int y = 0; y < 8; ++y) {
      uint8_t b = 0;
      // Column 0 lands in 0x80 and column 7 in 0x01; a pixel other than 1 counts as clear.
      for (int x = 0; x < 8; ++x)
        if (FontBank[font][c][x][y] == 1) b |= uint8_t(0x80 >> x);
      ExportBuffer[8 * c + y] = b;
    }
}

void UnpackFont(int font) {
  for (int c = 0; c < kCharCount; ++c)
    for (int y = 0; y < 8; ++y) {
      const uint8_t b = ExportBuffer[8 * c + y];
      for (int x = 0; x < 8; ++x) FontBank[font][c][x][y] = (b >> (7 - x)) & 1;
    }
}

void LoadDefaultFont() { std::memcpy(ExportBuffer, DefaultFont, 1024); }

int PairValue(int font, int code, int x, int y) {
  const auto& glyph = FontBank[font][code];
  return 2 * (glyph[x][y] == 1) + (glyph[x + 1][y] == 1);
}
