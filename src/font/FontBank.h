#pragma once
#include <cstdint>

// The built-in Atari OS character set, 1024 bytes in internal code order.
extern const uint8_t DefaultFont[1024];

// Packs font 1..10 (or -1 for the current font) into ExportBuffer:
// byte 8c + y is row y of character c, bit 7 the leftmost pixel.
void PackFont(int font);

// Replaces all 128 characters of font 1..10 with the contents of ExportBuffer.
void UnpackFont(int font);

// Copies DefaultFont into ExportBuffer; the caller unpacks it.
void LoadDefaultFont();

// Multicolour value 0..3 of the pixel pair starting at column x (x even):
// the left pixel is the high bit.
int PairValue(int font, int code, int x, int y);
