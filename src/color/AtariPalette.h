#pragma once
// The 128 colours of the Atari: 16 hues by the 8 even luminances. The picker
// draws its picture from this table and picks from that picture.
#include "pixels/PixelBuffer.h"

constexpr int kHueCount = 16;
constexpr int kLumSteps = 8;  // luminances 0, 2, ..., 14

// The colour of hue 0..15 and even luminance 0..14 (an odd one counts as the
// even one below it).
Pixel AtariColor(int hue, int luminance);

// The colour of an Atari colour number, hue x 16 + luminance.
Pixel AtariColorOfNumber(int number);

// The colour a register's value shows as: GTIA ignores bit 0, so N and N | 1
// are the same colour.
constexpr int ShownColorNumber(int value) { return value & 0xFE; }

// The colour number of the set pixels of a hi-res (ANTIC mode 2) character:
// GTIA takes the hue of COLPF2, the background they are drawn on, and only
// the luminance of COLPF1.
constexpr int HiResSetColorNumber(int colpf1, int colpf2) { return (colpf2 & 0xF0) | (colpf1 & 0x0F); }
