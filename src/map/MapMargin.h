#pragma once
// The row margin beside the map view: each row the view shows, at the view's
// zoom, with its font number and mode (H hi-res, M multicolour) in the
// Atari's own letters and, when it has its own colours, a swatch of its
// COLBK. Selected rows stand on a lighter ground; beyond the map is grey.
#include "color/Palette.h"
#include "document/AtariMap.h"
#include "document/Colors.h"
#include "pixels/PixelBuffer.h"

#include <vector>

constexpr int kMapMarginWidth = 48;
constexpr Pixel kMarginGround = MakePixel(32, 32, 32);
constexpr Pixel kMarginSelected = MakePixel(70, 90, 150);
constexpr Pixel kMarginText = MakePixel(230, 230, 230);
constexpr Pixel kMarginLine = MakePixel(96, 96, 96);
// Where the swatch lies in a row: from this x, this wide, a pixel in from the row's top and bottom.
constexpr int kMarginSwatchX = 30, kMarginSwatchWidth = 14;

struct MapMarginOptions {
  int zoom = 2;
  int firstRow = 0;
  // The rows marked selected, both included; none when last < first.
  int selectedFirst = 0, selectedLast = -1;
  // The palette of the swatches, the map view's; it must outlive the painting.
  const Palette* palette = &BuiltInPalette();
  bool operator==(const MapMarginOptions&) const = default;
};

// What one slot of the margin shows: everything its pixels depend on, so
// that a slot whose look is unchanged need not be painted again.
struct MarginRowLook {
  bool inMap = false, selected = false, ownColors = false;
  uint8_t font = 0;
  RowMode mode = RowMode::HiRes;
  Pixel swatch = 0;
  int size = 0;  // the slot's height in pixels
  bool operator==(const MarginRowLook&) const = default;
};

// The look of the slot-th slot from the margin's top.
MarginRowLook MarginLookOf(const AtariMap& map, const Colors& colors, const MapMarginOptions& o, int slot);
// The whole buffer (kMapMarginWidth wide, the view's height).
void PaintMapMargin(const AtariMap& map, const Colors& colors, const MapMarginOptions& o, PixelBuffer& buf);
// Only the slots whose look differs from painted, which then holds the new
// looks; false when every slot was already as it should be. An empty
// painted paints the whole buffer, as it must be after a resize.
bool RepaintMapMargin(const AtariMap& map, const Colors& colors, const MapMarginOptions& o,
                      std::vector<MarginRowLook>& painted, PixelBuffer& buf);
