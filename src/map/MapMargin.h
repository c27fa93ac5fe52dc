#pragma once
// The row margin beside the map view: each row the view shows, at the view's
// zoom, with its font number and mode (H hi-res, M multicolour) in the
// Atari's own letters and, when it has its own colours, a swatch of its
// COLBK. Selected rows stand on a lighter ground; beyond the map is grey.
#include "document/AtariMap.h"
#include "document/Colors.h"
#include "pixels/PixelBuffer.h"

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
  bool operator==(const MapMarginOptions&) const = default;
};

// The whole buffer (kMapMarginWidth wide, the view's height).
void PaintMapMargin(const AtariMap& map, const Colors& colors, const MapMarginOptions& o, PixelBuffer& buf);
