// The row margin's swatch of a row's own COLBK, in the map view's palette.
#include <gtest/gtest.h>

#include "map/MapMargin.h"

namespace {

TEST(MapMargin, ASwatchIsTheRowsColbkInThePalette) {
  AtariMap map = AtariMap::Blank(1, 2);
  map.rows[0].ownColors = true;
  map.rows[0].registers[kColbk] = 0x18;
  const Colors colors;
  for (const PaletteChoice& choice : PaletteChoices()) {
    SCOPED_TRACE(choice.label);
    MapMarginOptions o;
    o.zoom = 2;
    o.palette = &choice.palette();
    EXPECT_EQ(MarginLookOf(map, colors, o, 0).swatch, choice.palette().Of(0x18));
    EXPECT_FALSE(MarginLookOf(map, colors, o, 1).ownColors);
    PixelBuffer buf(kMapMarginWidth, 32);
    PaintMapMargin(map, colors, o, buf);
    EXPECT_EQ(buf.Row(8)[kMarginSwatchX + kMarginSwatchWidth / 2], choice.palette().Of(0x18));
  }
}

}  // namespace
