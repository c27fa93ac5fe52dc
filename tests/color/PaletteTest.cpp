#include <gtest/gtest.h>

#include "color/AtariPalette.h"
#include "color/Palette.h"

namespace {

// The built-in palette is the picker's table as it has always been, odd
// numbers included.
TEST(Palette, BuiltInIsThePickersTable) {
  for (int number = 0; number < 256; ++number)
    EXPECT_EQ(BuiltInPalette().Of(number), AtariColorOfNumber(number)) << number;
}

// The emulator's colours where the editor's differed most visibly: PF0 $18
// and $9C on a PAL Atari.
TEST(Palette, PalShowsTheEmulatorsColours) {
  EXPECT_EQ(PalPalette().Of(0x18), MakePixel(144, 97, 36));
  EXPECT_EQ(PalPalette().Of(0x9C), MakePixel(123, 190, 203));
  EXPECT_NE(BuiltInPalette().Of(0x18), PalPalette().Of(0x18));
}

TEST(Palette, AnOddNumberShowsAsTheEvenOneBelowIt) {
  for (const Palette* p : {&BuiltInPalette(), &PalPalette(), &NtscPalette()})
    for (int number = 0; number < 256; number += 2) EXPECT_EQ(p->Of(number + 1), p->Of(number)) << number;
}

// PAL and NTSC Ataris share the greys but not the hues, and no table is a
// copy of another.
TEST(Palette, PalAndNtscDifferInTheirHues) {
  for (int lum = 0; lum < 16; lum += 2) EXPECT_EQ(PalPalette().Of(lum), NtscPalette().Of(lum)) << lum;
  EXPECT_NE(PalPalette().Of(0x18), NtscPalette().Of(0x18));
  EXPECT_NE(PalPalette(), NtscPalette());
  EXPECT_NE(PalPalette(), BuiltInPalette());
  EXPECT_NE(NtscPalette(), BuiltInPalette());
}

}  // namespace
